#pragma once
// Keeps the lines in memory, for tests.
#include <mutex>
#include <vector>

#include "platform/io/JsonLineSink.h"

namespace platform {

class JsonLineRecorder : public JsonLineSink {
 public:
  void Write(const Json& line) override {
    std::lock_guard lock(m_mutex);
    m_lines.push_back(line);
  }
  std::vector<Json> Lines() const {
    std::lock_guard lock(m_mutex);
    return m_lines;
  }
  void Clear() {
    std::lock_guard lock(m_mutex);
    m_lines.clear();
  }

 private:
  mutable std::mutex m_mutex;
  std::vector<Json> m_lines;
};

}  // namespace platform
