#include "platform/render/NullImageLoader.h"

#include "platform/core/Log.h"

namespace platform {

PixelBuffer NullImageLoader::Load(const std::string& path) {
  Log::Info("NullImageLoader: no picture decoder, " + path + " reads as empty");
  return {};
}

}  // namespace platform
