#pragma once
// Queries of the 2D physics. A query sees every collider that takes part (triggers
// included) on the layers of its mask. Where several colliders lie under one point, the
// topmost answers first: the one nearest the camera (smallest world z), then, at equal
// depth, the one created last.
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/LayerMask.h"
#include "platform/physics/RaycastHit2D.h"

namespace platform {

class Physics2D {
 public:
  static constexpr int32_t DefaultRaycastLayers = LayerMask::kDefaultRaycastLayers;
  static constexpr int32_t AllLayers = LayerMask::kAllLayers;

  // The topmost collider at a world point, or none.
  static Collider2D* OverlapPoint(glm::vec2 point, int32_t layerMask = DefaultRaycastLayers);
  // Every collider at the point, topmost first.
  static std::vector<Collider2D*> OverlapPointAll(glm::vec2 point, int32_t layerMask = DefaultRaycastLayers);

  // The first collider along the ray. A collider that holds the origin is hit there, at
  // distance 0; so a ray of zero direction asks for the topmost collider at the origin.
  static RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction, float distance = INFINITY,
                              int32_t layerMask = DefaultRaycastLayers);

  static glm::vec2 gravity();
  static void SetGravity(glm::vec2 gravity);
};

}  // namespace platform
