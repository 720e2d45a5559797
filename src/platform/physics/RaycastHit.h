#pragma once
// What a 3D ray or line test hit.
#include <glm/vec3.hpp>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

namespace platform {

struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0;
  Ref<Collider> collider;
  Ref<Transform> transform;
};

}  // namespace platform
