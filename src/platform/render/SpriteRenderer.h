#pragma once
// Draws a sprite in its object's plane, at the sprite's own size in world units
// (pixels / pixels per unit) around its pivot, tinted by `color` and the material's
// colour, optionally mirrored about the pivot, and optionally shaped by the sprite masks.
#include <memory>

#include "platform/render/MaskedSprite.h"
#include "platform/render/MaterialRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteMask.h"

namespace platform {

class SpriteRenderer : public MaterialRenderer {
 public:
  // set by content
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

  // The sprite's area in the world; an empty box at the object's position with no sprite.
  Bounds bounds() const override;
  void Draw(RenderContext& context) override;
  Texture* drawnTexture() const override { return sprite ? sprite->texture.get() : nullptr; }

 private:
  // The object's placement with the flips applied.
  glm::mat4 SpriteModel() const;

  MaskedSprite m_masked;
};

}  // namespace platform
