#pragma once
// The picture reader with no decoder: every file reads as no picture, with a log line,
// so the game runs without pictures when no backend is there to decode them.
#include "platform/render/ImageLoader.h"

namespace platform {

class NullImageLoader : public ImageLoader {
 public:
  PixelBuffer Read(const std::string& path, std::string& problem) override;
};

}  // namespace platform
