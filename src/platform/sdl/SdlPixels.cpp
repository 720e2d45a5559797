#include "platform/sdl/SdlPixels.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace platform {
namespace {

// The pixels of an RGBA32 or RGB24 surface (made opaque), row after row without the
// surface's row padding.
PixelBuffer CopyRows(SDL_Surface* surface, bool hasAlpha) {
  const int w = surface->w;
  const int h = surface->h;
  if (w < 1 || h < 1 || w > PixelBuffer::kMaxSide || h > PixelBuffer::kMaxSide) return PixelBuffer(w, h);  // says why
  if (SDL_LockSurface(surface) != 0) return {};
  std::vector<uint8_t> bytes(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  uint8_t* out = bytes.data();
  for (int y = 0; y < h; ++y) {
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
    if (hasAlpha) {
      std::copy(row, row + static_cast<size_t>(w) * 4, out);
      out += static_cast<size_t>(w) * 4;
      continue;
    }
    for (int x = 0; x < w; ++x, row += 3, out += 4) {
      out[0] = row[0];
      out[1] = row[1];
      out[2] = row[2];
      out[3] = 255;
    }
  }
  SDL_UnlockSurface(surface);
  return PixelBuffer(w, h, std::move(bytes));
}

}  // namespace

PixelBuffer SdlPixels::FromSurface(SDL_Surface* surface) {
  if (!surface) return {};
  // Pictures load in one of these two orders (with and without transparency): they are
  // copied once, not converted into a second surface first (the general conversion costs
  // milliseconds on a full-screen background).
  const Uint32 format = surface->format->format;
  if (format == SDL_PIXELFORMAT_RGBA32) return CopyRows(surface, true);
  if (format == SDL_PIXELFORMAT_RGB24) return CopyRows(surface, false);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return {};
  PixelBuffer pixels = CopyRows(rgba, true);
  SDL_FreeSurface(rgba);
  return pixels;
}

}  // namespace platform
