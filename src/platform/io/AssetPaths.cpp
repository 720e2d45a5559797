#include "platform/io/AssetPaths.h"

#include <filesystem>
#include <mutex>
#include <system_error>

#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

struct RootState {
  std::mutex mutex;
  bool searched = false;
  std::string root;
};

RootState& State() {
  static RootState state;
  return state;
}

bool IsDirectory(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

bool IsFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// "/a/b/" and "/a/b" name the same folder; keep the second form so that its parent is "/a".
std::string WithoutTrailingSeparator(const std::string& path) {
  fs::path p = fs::path(path).lexically_normal();
  if (!p.has_filename() && p.has_parent_path() && p != p.root_path()) p = p.parent_path();
  return p.string();
}

// A resource path stays inside the root: relative, and no part climbs out of it.
bool StaysInside(const fs::path& relative) {
  if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
  for (const fs::path& part : relative) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

std::string AssetPaths::ExecutableDir() {
  std::error_code error;
  fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error || exe.empty()) return {};
  return exe.parent_path().string();
}

std::string AssetPaths::FindRootFrom(const std::string& exeDir) {
  if (exeDir.empty()) return {};
  const fs::path dir(exeDir);
  for (const fs::path& candidate : {dir / ".." / "assets", dir / ".." / "share" / "detective" / "assets"}) {
    if (IsDirectory(candidate)) return WithoutTrailingSeparator(candidate.string());
  }
  return {};
}

std::string AssetPaths::Root() {
  RootState& s = State();
  std::lock_guard lock(s.mutex);
  if (!s.searched) {
    s.searched = true;
    const std::string exeDir = ExecutableDir();
    s.root = FindRootFrom(exeDir);
    if (s.root.empty()) {
      Log::Warning("AssetPaths - no assets folder beside the program in '" + exeDir +
                   "': pictures and sounds will be empty");
    }
  }
  return s.root;
}

void AssetPaths::SetRoot(const std::string& path) {
  RootState& s = State();
  std::lock_guard lock(s.mutex);
  s.searched = !path.empty();
  s.root = path.empty() ? std::string() : WithoutTrailingSeparator(path);
  if (!path.empty() && !IsDirectory(path)) {
    Log::Warning("AssetPaths - the assets folder '" + path + "' does not exist");
  }
}

std::string AssetPaths::Resolve(std::string_view relative) {
  const fs::path rel{std::string(relative)};
  if (!StaysInside(rel)) return {};
  const std::string root = Root();
  if (root.empty()) return {};
  const fs::path full = fs::path(root) / rel;
  return IsFile(full) ? full.string() : std::string();
}

std::string AssetPaths::ResolvePicture(std::string_view resourcePath) {
  return Resolve(std::string(resourcePath) + ".png");
}

std::string AssetPaths::ResolveClip(std::string_view resourcePath) {
  return Resolve(std::string(resourcePath) + ".wav");
}

std::string AssetPaths::FontPath() {
  const std::string root = Root();
  if (!root.empty()) {
    const fs::path bundled = fs::path(root).parent_path() / kFontFile;
    if (IsFile(bundled)) return bundled.string();
  }
  return kSystemFont;
}

}  // namespace platform
