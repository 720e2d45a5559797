#pragma once
// Pictures of the SDL2 backend: PNG files read with libpng (which may run on several
// threads at once), any other kind through SDL2_image one at a time; and PNG files
// written for screenshots.
#include "platform/render/ImageLoader.h"

namespace platform {

class SdlImageLoader : public ImageLoader {
 public:
  PixelBuffer Read(const std::string& path, std::string& problem) override;
  bool ReadSize(const std::string& path, int& width, int& height) override;
  // False, with a log line, when the picture is empty or the file cannot be written.
  static bool SavePng(const std::string& path, const PixelBuffer& pixels);
};

}  // namespace platform
