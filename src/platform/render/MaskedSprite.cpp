#include "platform/render/MaskedSprite.h"

#include <cmath>

namespace platform {

Texture2D* MaskedSprite::Picture(const Sprite& sprite, const glm::mat4& model, SpriteMaskInteraction interaction,
                                 int sortingOrder) {
  if (!sprite.texture) return nullptr;
  Key key{&sprite, sprite.rect, model, interaction, {}};
  for (SpriteMask* mask : SpriteMask::activeMasks()) {
    if (!mask->AppliesTo(sortingOrder)) continue;
    key.masks.push_back({mask, mask->sprite.get(), mask->WorldToSpritePixels(), mask->alphaCutoff});
  }
  if (m_picture && key == m_key) return m_picture.get();
  m_key = std::move(key);
  Paint(sprite);
  return m_picture.get();
}

void MaskedSprite::Paint(const Sprite& sprite) {
  int w = std::max(1, static_cast<int>(std::lround(sprite.rect.width)));
  int h = std::max(1, static_cast<int>(std::lround(sprite.rect.height)));
  if (!m_picture || m_picture->width() != w || m_picture->height() != h) m_picture = std::make_shared<Texture2D>(w, h);
  glm::vec3 low = sprite.bounds().min();
  float unit = 1.0f / sprite.pixelsPerUnit;
  bool inside = m_key.interaction == SpriteMaskInteraction::VisibleInsideMask;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // The centre of this pixel, where the renderer places it in the world.
      glm::vec4 local(low.x + (static_cast<float>(x) + 0.5f) * unit, low.y + (static_cast<float>(y) + 0.5f) * unit, 0,
                      1);
      glm::vec4 world = m_key.model * local;
      bool covered = false;
      for (const MaskKey& mask : m_key.masks) {
        if (mask.mask->CoversSpritePixel(glm::vec2(mask.worldToPixels * world))) {
          covered = true;
          break;
        }
      }
      Color color = sprite.texture->GetPixel(static_cast<int>(sprite.rect.x) + x, static_cast<int>(sprite.rect.y) + y);
      if (covered != inside) color.a = 0.0f;
      m_picture->SetPixel(x, y, color);
    }
  }
  m_picture->Apply();
}

}  // namespace platform
