#pragma once
// A box of `size` around `center`, in the object's own frame (so it turns and scales
// with the object).
#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
 public:
  // set by content
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};

  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace platform
