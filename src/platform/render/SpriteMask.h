#pragma once
// A sprite that shapes what other sprites show instead of being drawn: where its
// sprite's alpha is above `alphaCutoff` it lets through the sprite renderers that are
// visible inside masks and hides those visible outside them (a round gauge is a mask
// whose alpha runs round the circle, and a cut-off of 1 - p shows the part p of it).
// Every active mask counts, together; with a custom range a mask only acts on renderers
// whose sorting order lies above `backSortingOrder` and up to `frontSortingOrder`.
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Bounds.h"
#include "platform/core/StaticState.h"
#include "platform/render/Sprite.h"

namespace platform {

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteMask : public Behaviour {
 public:
  // set by content
  std::shared_ptr<Sprite> sprite;
  float alphaCutoff = 0.2f;
  bool isCustomRangeActive = false;
  int frontSortingOrder = 0;
  int backSortingOrder = 0;

  // The enabled masks of active objects, in the order they were enabled.
  static std::vector<SpriteMask*> activeMasks();

  bool AppliesTo(int sortingOrder) const;
  // Whether the mask lets things through at this world point.
  bool Covers(const glm::vec3& world) const;
  // The same for a point already taken into its sprite's pixels (see WorldToSpritePixels).
  bool CoversSpritePixel(glm::vec2 pixel) const;
  // Takes world points to the sprite's pixels, counted from its area's bottom-left corner.
  glm::mat4 WorldToSpritePixels() const;
  Bounds bounds() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline Static<std::vector<SpriteMask*>> s_enabled{};
};

}  // namespace platform
