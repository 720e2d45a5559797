#pragma once
// A circle collider of `radius` around `offset`; a stretched object keeps it round, sized
// by the larger of its scales.
#include "platform/physics/Collider2D.h"

namespace platform {

class CircleCollider2D : public Collider2D {
 public:
  // set by content
  float radius = 0.5f;

  void BuildShapes(glm::vec2 scale, ShapeSink& sink) const override;
  void AppendShapeKey(std::vector<float>& key) const override;
};

}  // namespace platform
