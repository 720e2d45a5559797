#pragma once
// Copies an SDL surface of any format into RGBA pixels.
#include "platform/render/PixelBuffer.h"

struct SDL_Surface;

namespace platform {

class SdlPixels {
 public:
  // Empty when the surface cannot be converted. The surface stays the caller's.
  static PixelBuffer FromSurface(SDL_Surface* surface);
};

}  // namespace platform
