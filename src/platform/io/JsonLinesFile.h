#pragma once
// Appends one JSON document per line to a file (the JSON Lines format). Each line reaches
// the file whole, so a crash loses at most the line being written.
#include <cstdio>
#include <mutex>
#include <string>

#include "platform/io/JsonLineSink.h"

namespace platform {

class JsonLinesFile : public JsonLineSink {
 public:
  explicit JsonLinesFile(std::string path);
  ~JsonLinesFile() override;
  JsonLinesFile(const JsonLinesFile&) = delete;
  JsonLinesFile& operator=(const JsonLinesFile&) = delete;

  void Write(const Json& line) override;
  const std::string& Path() const { return m_path; }

 private:
  std::string m_path;
  std::mutex m_mutex;
  std::FILE* m_file = nullptr;
  bool m_failed = false;
};

}  // namespace platform
