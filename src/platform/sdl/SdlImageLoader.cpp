#include "platform/sdl/SdlImageLoader.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/PngHeader.h"
#include "platform/sdl/SdlPixels.h"

namespace platform {
namespace {

// SDL2_image keeps shared state of its own: one picture at a time through it.
std::mutex g_sdlImageReads;

// Whether the file starts as a PNG picture does; the file is then back at its start.
bool StartsAsPng(std::FILE* file) {
  png_byte signature[8];
  const bool png = std::fread(signature, 1, sizeof signature, file) == sizeof signature &&
                   png_sig_cmp(signature, 0, sizeof signature) == 0;
  std::rewind(file);
  return png;
}

// libpng's own reader, straight into RGBA rows with straight alpha: it keeps no state
// between pictures, so pictures are read side by side.
PixelBuffer ReadPng(std::FILE* file, std::string& problem) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_stdio(&image, file)) {
    problem = image.message;
    return {};
  }
  if (image.width < 1 || image.height < 1 || image.width > PixelBuffer::kMaxSide ||
      image.height > PixelBuffer::kMaxSide) {
    problem = "a picture of " + std::to_string(image.width) + " x " + std::to_string(image.height) + " pixels";
    png_image_free(&image);
    return {};
  }
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
    problem = image.message;
    png_image_free(&image);
    return {};
  }
  return PixelBuffer(static_cast<int>(image.width), static_cast<int>(image.height), std::move(rgba));
}

PixelBuffer ReadThroughSdlImage(const std::string& path, std::string& problem) {
  std::lock_guard lock(g_sdlImageReads);
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    problem = IMG_GetError();
    return {};
  }
  PixelBuffer pixels = SdlPixels::FromSurface(loaded);
  SDL_FreeSurface(loaded);
  if (pixels.empty()) problem = SDL_GetError();
  return pixels;
}

}  // namespace

PixelBuffer SdlImageLoader::Read(const std::string& path, std::string& problem) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    problem = std::error_code(errno, std::generic_category()).message();
    return {};
  }
  const bool png = StartsAsPng(file);
  PixelBuffer pixels = png ? ReadPng(file, problem) : PixelBuffer();
  std::fclose(file);
  return png ? std::move(pixels) : ReadThroughSdlImage(path, problem);
}

bool SdlImageLoader::ReadSize(const std::string& path, int& width, int& height) {
  return PngHeader::ReadSize(path, width, height);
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
  bool saved = false;
  {
    std::lock_guard lock(g_sdlImageReads);
    saved = IMG_SavePNG(surface, path.c_str()) == 0;
  }
  SDL_FreeSurface(surface);
  if (!saved) Log::Error("SdlImageLoader: cannot save " + path + ": " + IMG_GetError());
  return saved;
}

}  // namespace platform
