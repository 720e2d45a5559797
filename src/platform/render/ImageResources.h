#pragma once
// Lets Resources load the game's pictures by path: Resources::Load<Texture2D>("vilain-7")
// or <Sprite> reads "vilain-7.png" of the asset folder through the image loader. A
// picture that is missing or unreadable loads as nothing, with a log line; the game
// goes on without it.
#include <memory>
#include <string>

namespace platform {

class ImageLoader;
class Texture2D;

class ImageResources {
 public:
  // Adds the two loaders to the running engine's resources.
  static void Install(ImageLoader& loader);
  // The picture at this resource path, or none.
  static std::shared_ptr<Texture2D> LoadTexture(ImageLoader& loader, const std::string& path);
};

}  // namespace platform
