#include "platform/render/ImageResources.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/io/AssetPaths.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace platform {
namespace {

std::string LastPart(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::shared_ptr<Texture2D> ImageResources::LoadTexture(ImageLoader& loader, const std::string& path) {
  std::string file = AssetPaths::ResolvePicture(path);
  if (file.empty()) return nullptr;  // the resource store says what was missing
  int width = 0;
  int height = 0;
  if (loader.ReadSize(file, width, height)) {
    ImageLoader* images = &loader;
    auto texture = std::make_shared<Texture2D>(width, height, [images, file](std::string& problem) {
      PixelBuffer pixels = images->Read(file, problem);
      if (pixels.empty()) problem = file + (problem.empty() ? "" : ": " + problem);
      return pixels;
    });
    texture->name = LastPart(path);
    return texture;
  }
  std::string problem;
  PixelBuffer pixels = loader.Read(file, problem);
  if (pixels.empty()) {
    Log::Warning("ImageResources: the picture '" + file + "' could not be read" +
                 (problem.empty() ? "" : ": " + problem));
    return nullptr;
  }
  auto texture = std::make_shared<Texture2D>(std::move(pixels));
  texture->name = LastPart(path);
  return texture;
}

void ImageResources::Install(ImageLoader& loader) {
  ImageLoader* images = &loader;
  Resources::AddLoader<Texture2D>([images](const std::string& path) { return LoadTexture(*images, path); });
  Resources::AddLoader<Sprite>([images](const std::string& path) -> std::shared_ptr<Sprite> {
    // A sprite shares its texture with a texture loaded from the same path.
    std::shared_ptr<Texture2D> texture;
    if (Resources::Exists<Texture2D>(path)) {
      texture = Resources::Load<Texture2D>(path);
    } else {
      texture = LoadTexture(*images, path);
      if (texture) Resources::Register<Texture2D>(path, texture);
    }
    if (!texture) return nullptr;
    auto sprite = Sprite::FromTexture(texture);
    sprite->name = texture->name;
    return sprite;
  });
}

}  // namespace platform
