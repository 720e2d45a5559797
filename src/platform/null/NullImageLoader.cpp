#include "platform/null/NullImageLoader.h"

#include "platform/Log.h"

namespace platform {

PixelBuffer NullImageLoader::Load(const std::string& path) {
  Log::Info("NullImageLoader: no picture decoder, " + path + " reads as empty");
  return {};
}

}  // namespace platform
