#pragma once
// Where the game's generated pictures, sounds and its font live on disk.
// The assets folder is found next to the running program: <exe dir>/../assets in
// the build tree, <exe dir>/../share/detective/assets after an install to any prefix.
#include <string>
#include <string_view>

namespace platform {

class AssetPaths {
 public:
  // The assets folder in use; empty (after one log line) when none was found.
  static std::string Root();
  // Uses this folder from now on; an empty path goes back to the search beside the program.
  static void SetRoot(const std::string& path);

  // Full path of an existing file under the root, or empty. Paths that leave the
  // root (absolute, or with a ".." part) are refused.
  static std::string Resolve(std::string_view relative);
  // A picture or a clip by its resource path ("vilain-7", "click").
  static std::string ResolvePicture(std::string_view resourcePath);
  static std::string ResolveClip(std::string_view resourcePath);

  // The font shipped beside the assets folder, else the system's copy of it.
  static std::string FontPath();

  // The first of the two candidate folders that exists for a program in exeDir, or empty.
  static std::string FindRootFrom(const std::string& exeDir);
  // The folder of the running program, or empty when the system does not say.
  static std::string ExecutableDir();

  static constexpr const char* kFontFile = "wqy-microhei.ttc";
  static constexpr const char* kSystemFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
};

}  // namespace platform
