#include "platform/io/JsonLinesFile.h"

#include "platform/core/Log.h"

namespace platform {

JsonLinesFile::JsonLinesFile(std::string path) : m_path(std::move(path)) {}

JsonLinesFile::~JsonLinesFile() {
  if (m_file) std::fclose(m_file);
}

void JsonLinesFile::Write(const Json& line) {
  // Texts from the game may not be valid UTF-8; they are written with replacement characters.
  std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace);
  text += '\n';
  bool failedNow = false;
  {
    std::lock_guard lock(m_mutex);
    if (!m_file && !m_failed) {
      m_file = std::fopen(m_path.c_str(), "a");
      m_failed = m_file == nullptr;
      failedNow = m_failed;
    }
    if (m_file) {
      std::fwrite(text.data(), 1, text.size(), m_file);
      std::fflush(m_file);
    }
  }
  // Logged once, outside the lock: a log sink may write here itself.
  if (failedNow) Log::Warning("cannot open " + m_path + "; its lines are dropped");
}

}  // namespace platform
