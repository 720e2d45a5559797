#include "data/SaveFileTool.h"

#include <ctime>
#include <filesystem>
#include <optional>

#include "data/PlayerPrefKey.h"
#include "data/SaveFile.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/FolderLock.h"
#include "platform/io/PlayerPrefs.h"

namespace {

using Result = SaveFileTool::Result;

Result Fail(std::string message) { return {false, std::move(message)}; }

// The bytes of a readable progress file, or the reason it is not one.
std::optional<std::string> ReadChecked(const std::string& path, SavedDatas& record, std::string& error) {
  std::string reason;
  std::optional<std::string> bytes = platform::AtomicFile::Read(path, &reason);
  if (!bytes) {
    error = path + ": cannot read: " + reason;
    return std::nullopt;
  }
  if (!SaveFile::Decode(*bytes, record, error)) {
    error = path + ": not a progress file of this game: " + error;
    return std::nullopt;
  }
  return bytes;
}

struct SettingKey {
  const char* name;
  const char* key;
  bool isFloat;
};

constexpr SettingKey kSettings[] = {
    {"SoundActive", PlayerPrefKey::SoundActive, false},
    {"VibrationActive", PlayerPrefKey::VibrationActive, false},
    {"MusicVolume", PlayerPrefKey::MusicVolume, true},
    {"SfxVolume", PlayerPrefKey::SfxVolume, true},
    {"EnableOENotifications", PlayerPrefKey::EnableOENotifications, false},
    {"FirstTimeOEPopup", PlayerPrefKey::FirstTimeOEPopup, false},
};

std::string SettingsText(const std::string& dataDir) {
  using platform::PlayerPrefs;
  // Looking changes nothing: a game may be running on this folder.
  PlayerPrefs::OpenReadOnly((std::filesystem::path(dataDir) / SaveFileTool::kPreferencesFile).string());
  std::string text = "settings:\n";
  for (const SettingKey& s : kSettings) {
    text += std::string("  ") + s.name + " = ";
    if (!PlayerPrefs::HasKey(s.key)) {
      text += "(not set)\n";
    } else {
      text += s.isFloat ? std::to_string(PlayerPrefs::GetFloat(s.key)) : std::to_string(PlayerPrefs::GetInt(s.key));
      text += "\n";
    }
  }
  PlayerPrefs::Close();
  return text;
}

}  // namespace

Result SaveFileTool::show(const std::string& dataDir) {
  const SaveFile file = SaveFile::InFolder(dataDir);
  if (!file.Exists()) return Fail(file.path() + ": no progress file");
  SavedDatas record;
  std::string error;
  if (!ReadChecked(file.path(), record, error)) return Fail(error);
  return {true, record.ToJson().dump(2) + "\n" + SettingsText(dataDir)};
}

Result SaveFileTool::exportTo(const std::string& dataDir, const std::string& file) {
  const SaveFile current = SaveFile::InFolder(dataDir);
  if (!current.Exists()) return Fail(current.path() + ": no progress file");
  SavedDatas record;
  std::string error;
  std::optional<std::string> bytes = ReadChecked(current.path(), record, error);
  if (!bytes) return Fail(error);
  if (!platform::AtomicFile::Write(file, *bytes)) return Fail(file + ": cannot write");
  return {true, "exported " + current.path() + " to " + file + "\n"};
}

Result SaveFileTool::importFrom(const std::string& dataDir, const std::string& file, uint32_t utcSeconds) {
  // A running game would save its own progress over the imported one.
  platform::FolderLock lock;
  std::string lockError;
  if (!lock.TryLock(dataDir, lockError)) return Fail(lockError + "; nothing was changed");
  SavedDatas record;
  std::string error;
  std::optional<std::string> bytes = ReadChecked(file, record, error);
  if (!bytes) return Fail(error + "; nothing was changed");
  const SaveFile current = SaveFile::InFolder(dataDir);
  std::string kept;
  if (current.Exists()) {
    kept = current.CopyAside("bak", utcSeconds);
    if (kept.empty()) return Fail(current.path() + ": cannot keep a copy of the current file; nothing was changed");
  }
  if (!platform::AtomicFile::Write(current.path(), *bytes)) {
    return Fail(current.path() + ": cannot write; the current file is unchanged");
  }
  std::string text = "imported " + file + " into " + current.path() + "\n";
  if (!kept.empty()) text += "the previous file is kept as " + kept + "\n";
  return {true, text};
}

Result SaveFileTool::importFrom(const std::string& dataDir, const std::string& file) {
  return importFrom(dataDir, file, static_cast<uint32_t>(std::time(nullptr)));
}
