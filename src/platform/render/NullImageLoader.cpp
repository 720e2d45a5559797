#include "platform/render/NullImageLoader.h"

namespace platform {

PixelBuffer NullImageLoader::Read(const std::string&, std::string& problem) {
  problem = "no picture decoder";
  return {};
}

}  // namespace platform
