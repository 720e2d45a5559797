#include "data/SaveFile.h"

#include <filesystem>
#include <system_error>

#include "data/ObjectStreamFormat.h"
#include "platform/io/AtomicFile.h"
#include "platform/core/Log.h"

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
  platform::Json json = platform::Json::parse(text, nullptr, false);
  if (json.is_discarded()) {
    error = "the text is not JSON";
    return false;
  }
  if (!record.FromJson(json, error)) {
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

bool SaveFile::Write(const SavedDatas& record) const { return platform::AtomicFile::Write(m_path, Encode(record)); }

std::string SaveFile::FreeAsideName(const std::string& tag, uint32_t utcSeconds) const {
  const std::string base = m_path + "." + tag + "-" + std::to_string(utcSeconds);
  std::string name = base;
  std::error_code ec;
  for (int n = 2; fs::exists(name, ec); ++n) name = base + "-" + std::to_string(n);
  return name;
}

std::string SaveFile::MoveAside(const std::string& tag, uint32_t utcSeconds) const {
  const std::string aside = FreeAsideName(tag, utcSeconds);
  std::error_code ec;
  fs::rename(m_path, aside, ec);
  if (ec) {
    platform::Log::Error("SaveFile: cannot move " + m_path + " to " + aside + ": " + ec.message());
    return {};
  }
  return aside;
}

std::string SaveFile::CopyAside(const std::string& tag, uint32_t utcSeconds) const {
  std::string reason;
  std::optional<std::string> bytes = platform::AtomicFile::Read(m_path, &reason);
  if (!bytes) {
    platform::Log::Error("SaveFile: cannot read " + m_path + ": " + reason);
    return {};
  }
  const std::string aside = FreeAsideName(tag, utcSeconds);
  return platform::AtomicFile::Write(aside, *bytes) ? aside : std::string();
}
