#include "platform/sdl/SdlPixels.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

PixelBuffer SdlPixels::FromSurface(SDL_Surface* surface) {
  if (!surface) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return {};
  PixelBuffer pixels(rgba->w, rgba->h);
  if (!pixels.empty() && SDL_LockSurface(rgba) == 0) {
    for (int y = 0; y < rgba->h; ++y) {
      const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
      std::copy(row, row + pixels.pitch(), pixels.data() + y * pixels.pitch());
    }
    SDL_UnlockSurface(rgba);
  }
  SDL_FreeSurface(rgba);
  return pixels;
}

}  // namespace platform
