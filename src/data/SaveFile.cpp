#include "data/SaveFile.h"

#include <filesystem>
#include <system_error>

#include "data/ObjectStreamFormat.h"
#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/JsonFieldReader.h"

namespace fs = std::filesystem;

SaveFile SaveFile::InFolder(const std::string& folder) {
  return SaveFile((fs::path(folder) / SavedDatas::FILENAME).string());
}

bool SaveFile::Exists() const {
  std::error_code ec;
  return fs::exists(m_path, ec);
}

std::string SaveFile::Encode(const SavedDatas& record) { return ObjectStreamFormat::Encode(record.ToJson().dump()); }

bool SaveFile::Decode(std::string_view bytes, SavedDatas& record, std::string& error) {
  std::string text;
  if (!ObjectStreamFormat::Decode(bytes, text, error)) return false;
  std::optional<platform::Json> json = JsonFieldReader::Parse(text, error);
  if (!json) {
    error = "the text is " + error;
    return false;
  }
  if (!record.FromJson(*json, error)) {
    error = "not a progress record: " + error;
    return false;
  }
  return true;
}

bool SaveFile::Read(SavedDatas& record, std::string& error) const {
  std::string reason;
  std::optional<std::string> bytes = platform::AtomicFile::Read(m_path, &reason);
  if (!bytes) {
    error = "cannot read the file: " + reason;
    return false;
  }
  return Decode(*bytes, record, error);
}

bool SaveFile::Write(const SavedDatas& record, std::string* error) const {
  return platform::AtomicFile::Write(m_path, Encode(record), error);
}

std::string SaveFile::MoveAside(const std::string& tag, uint32_t utcSeconds) const {
  std::string error;
  const std::string aside = platform::AtomicFile::MoveAside(m_path, tag, utcSeconds, &error);
  if (aside.empty()) platform::Log::Error("SaveFile: " + error);
  return aside;
}

std::string SaveFile::CopyAside(const std::string& tag, uint32_t utcSeconds) const {
  std::string error;
  const std::string aside = platform::AtomicFile::CopyAside(m_path, tag, utcSeconds, &error);
  if (aside.empty()) platform::Log::Error("SaveFile: " + error);
  return aside;
}
