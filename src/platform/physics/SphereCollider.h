#pragma once
// A ball of `radius` around `center`, in the object's own frame; a stretched object keeps
// it round, sized by the largest of its scales.
#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public Collider {
 public:
  // set by content
  glm::vec3 center{0.0f};
  float radius = 0.5f;

  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace platform
