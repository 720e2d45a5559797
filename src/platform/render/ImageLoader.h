#pragma once
// Reads a picture file (PNG) into RGBA pixels.
#include <string>

#include "platform/render/PixelBuffer.h"

namespace platform {

class ImageLoader {
 public:
  virtual ~ImageLoader() = default;
  // The file's pixels; empty for a missing or unreadable file, with what went wrong in
  // `problem`. It may run on several threads at once (pictures are read side by side), so
  // it logs nothing and touches nothing of the game's.
  virtual PixelBuffer Read(const std::string& path, std::string& problem) = 0;
  // The same on the main thread, with a log line for a file it cannot read.
  PixelBuffer Load(const std::string& path);
  // The picture's size read from its file's header, leaving the pixels for later; false when
  // this reader cannot tell, and the pixels are then read at once.
  virtual bool ReadSize(const std::string& path, int& width, int& height);
};

}  // namespace platform
