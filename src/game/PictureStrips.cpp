#include "game/PictureStrips.h"

#include "platform/core/Rect.h"

std::shared_ptr<platform::Sprite> PictureStrips::StripOf(const std::shared_ptr<platform::Sprite>& picture, int strip,
                                                         int count) {
  if (!picture || !picture->texture) return picture;
  const platform::Rect& whole = picture->rect;
  const float height = whole.height / static_cast<float>(count);
  // Sprite areas count rows from the bottom: the top strip is the highest band.
  const platform::Rect band{whole.x, whole.y + height * static_cast<float>(count - 1 - strip), whole.width, height};
  auto part = platform::Sprite::Create(picture->texture, band, {0.5f, 0.5f}, picture->pixelsPerUnit);
  part->name = picture->name;
  return part;
}
