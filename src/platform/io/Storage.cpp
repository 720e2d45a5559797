#include "platform/io/Storage.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "platform/core/Log.h"

namespace platform {
namespace {

struct StorageState {
  std::mutex mutex;
  std::string folder;  // empty until chosen or first used
};

StorageState& State() {
  static StorageState state;
  return state;
}

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

bool CreateFolder(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error || !std::filesystem::is_directory(path)) {
    Log::Error("Storage: cannot create the private folder " + path + ": " +
               (error ? error.message() : std::string("not a folder")));
    return false;
  }
  return true;
}

}  // namespace

std::string Storage::DefaultPrivateFolder() {
  const std::filesystem::path dataHome = Variable("XDG_DATA_HOME");
  if (!dataHome.empty() && dataHome.is_absolute()) return (dataHome / "detective").string();
  const std::filesystem::path home = Variable("HOME");
  if (!home.empty()) return (home / ".local" / "share" / "detective").string();
  // No home at all (a bare service account): keep the files beside the program's working folder.
  std::error_code error;
  return (std::filesystem::current_path(error) / "detective-data").string();
}

bool Storage::SetPrivateFolder(const std::string& path) {
  std::lock_guard lock(State().mutex);
  // A folder that cannot be made leaves the one in use as it was.
  if (!path.empty() && !CreateFolder(path)) return false;
  State().folder = path;
  return true;
}

std::string Storage::PrivateFolder() {
  std::lock_guard lock(State().mutex);
  StorageState& s = State();
  if (s.folder.empty()) {
    s.folder = DefaultPrivateFolder();
    CreateFolder(s.folder);
  }
  return s.folder;
}

std::string Storage::PathInPrivateFolder(const std::string& name) {
  return (std::filesystem::path(PrivateFolder()) / name).string();
}

}  // namespace platform
