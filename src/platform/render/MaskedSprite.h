#pragma once
// The picture a masked sprite renderer shows: its sprite's pixels, transparent wherever
// the active sprite masks hide it. It is worked out on the CPU, one test per pixel of
// the sprite, and kept until the sprite, its placement, the masks, their placement or
// their cut-offs change, so a still scene costs nothing more than an unmasked one.
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/render/SpriteMask.h"
#include "platform/render/Texture2D.h"

namespace platform {

class MaskedSprite {
 public:
  // The picture for `sprite` placed by `model` (flips included), covering the sprite's
  // area whole; none when the sprite has no picture.
  Texture2D* Picture(const Sprite& sprite, const glm::mat4& model, SpriteMaskInteraction interaction, int sortingOrder);

 private:
  struct MaskKey {
    const SpriteMask* mask = nullptr;
    const Sprite* sprite = nullptr;
    glm::mat4 worldToPixels{1.0f};
    float cutoff = 0.0f;
    bool operator==(const MaskKey&) const = default;
  };
  struct Key {
    const Sprite* sprite = nullptr;
    Rect rect;
    glm::mat4 model{1.0f};
    SpriteMaskInteraction interaction = SpriteMaskInteraction::None;
    std::vector<MaskKey> masks;
    bool operator==(const Key&) const = default;
  };

  void Paint(const Sprite& sprite);

  Key m_key;
  std::shared_ptr<Texture2D> m_picture;
};

}  // namespace platform
