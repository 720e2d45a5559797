#pragma once
// Reads a picture file (PNG) into RGBA pixels.
#include <string>

#include "platform/render/PixelBuffer.h"

namespace platform {

class ImageLoader {
 public:
  virtual ~ImageLoader() = default;
  // The file's pixels; empty, with a log line, for a missing or unreadable file.
  virtual PixelBuffer Load(const std::string& path) = 0;
  // The picture's size read from its file's header, leaving the pixels for later; false when
  // this reader cannot tell, and the pixels are then read at once.
  virtual bool ReadSize(const std::string& path, int& width, int& height);
};

}  // namespace platform
