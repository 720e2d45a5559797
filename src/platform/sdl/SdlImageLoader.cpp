#include "platform/sdl/SdlImageLoader.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Log.h"
#include "platform/render/PngHeader.h"
#include "platform/sdl/SdlPixels.h"

namespace platform {

bool SdlImageLoader::ReadSize(const std::string& path, int& width, int& height) {
  return PngHeader::ReadSize(path, width, height);
}

PixelBuffer SdlImageLoader::Load(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    Log::Warning("SdlImageLoader: cannot load " + path + ": " + IMG_GetError());
    return {};
  }
  PixelBuffer pixels = SdlPixels::FromSurface(loaded);
  SDL_FreeSurface(loaded);
  if (pixels.empty()) Log::Warning("SdlImageLoader: cannot convert " + path + ": " + SDL_GetError());
  return pixels;
}

bool SdlImageLoader::SavePng(const std::string& path, const PixelBuffer& pixels) {
  if (pixels.empty()) {
    Log::Error("SdlImageLoader: no picture to save as " + path);
    return false;
  }
  // SDL only reads the bytes here; the surface borrows them.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), pixels.width(), pixels.height(), 32,
                                         static_cast<int>(pixels.pitch()), SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error("SdlImageLoader: cannot save " + path + ": " + SDL_GetError());
    return false;
  }
  bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!saved) Log::Error("SdlImageLoader: cannot save " + path + ": " + IMG_GetError());
  return saved;
}

}  // namespace platform
