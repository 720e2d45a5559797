#pragma once
// A face picture cut into horizontal strips, as the mugshot and the witness show it: strip 0
// is the top band, each strip an equal share of the picture's height.
#include <memory>

#include "platform/render/Sprite.h"

class PictureStrips {
 public:
  // The band of `picture` that strip `strip` of `count` frames; a picture with no texture
  // is its own every strip.
  static std::shared_ptr<platform::Sprite> StripOf(const std::shared_ptr<platform::Sprite>& picture, int strip,
                                                   int count);
};
