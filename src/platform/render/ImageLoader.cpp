#include "platform/render/ImageLoader.h"

#include "platform/core/Log.h"

namespace platform {

PixelBuffer ImageLoader::Load(const std::string& path) {
  std::string problem;
  PixelBuffer pixels = Read(path, problem);
  if (pixels.empty()) Log::Warning("ImageLoader: cannot read " + path + (problem.empty() ? "" : ": " + problem));
  return pixels;
}

bool ImageLoader::ReadSize(const std::string&, int&, int&) { return false; }

}  // namespace platform
