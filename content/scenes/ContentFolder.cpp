#include "content/scenes/ContentFolder.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/io/AssetPaths.h"

namespace fs = std::filesystem;

namespace content {
namespace {

bool IsDirectory(const fs::path& path) {
  std::error_code error;
  return !path.empty() && fs::is_directory(path, error);
}

}  // namespace

std::string ContentFolder::Path() {
  std::vector<fs::path> candidates;
#ifdef DETECTIVE_CONTENT_DIR
  candidates.emplace_back(DETECTIVE_CONTENT_DIR);
#endif
  // This file lives in <content>/scenes/.
  candidates.push_back(fs::path(__FILE__).parent_path().parent_path());
  const std::string assets = platform::AssetPaths::Root();
  if (!assets.empty()) candidates.push_back(fs::path(assets).parent_path());
  for (const fs::path& candidate : candidates) {
    if (IsDirectory(candidate / "config") || IsDirectory(candidate / "localization")) return candidate.string();
  }
  platform::Log::Error("ContentFolder - no content folder found: the game runs on its built-in defaults");
  return {};
}

}  // namespace content
