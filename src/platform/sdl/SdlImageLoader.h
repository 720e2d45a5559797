#pragma once
// Pictures on SDL2_image: PNG files in, and PNG files out for screenshots.
#include "platform/render/ImageLoader.h"

namespace platform {

class SdlImageLoader : public ImageLoader {
 public:
  PixelBuffer Load(const std::string& path) override;
  bool ReadSize(const std::string& path, int& width, int& height) override;
  // False, with a log line, when the picture is empty or the file cannot be written.
  static bool SavePng(const std::string& path, const PixelBuffer& pixels);
};

}  // namespace platform
