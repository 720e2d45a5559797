#pragma once
// A rectangle collider: `size` wide and high around `offset`, in the object's frame.
#include "platform/physics/Collider2D.h"

namespace platform {

class BoxCollider2D : public Collider2D {
 public:
  // set by content
  glm::vec2 size{1.0f, 1.0f};

  void BuildShapes(glm::vec2 scale, ShapeSink& sink) const override;
  void AppendShapeKey(std::vector<float>& key) const override;
};

}  // namespace platform
