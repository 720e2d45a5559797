#pragma once
// What a 2D query hit: reads as false when it hit nothing.
#include <glm/vec2.hpp>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"

namespace platform {

struct RaycastHit2D {
  Ref<Collider2D> collider;
  Ref<Transform> transform;
  glm::vec2 point{0.0f};
  glm::vec2 normal{0.0f};
  float distance = 0;
  float fraction = 0;  // of the cast's length

  explicit operator bool() const { return static_cast<bool>(collider); }
};

}  // namespace platform
