#pragma once
// Ray and line tests against the 3D colliders that are active and enabled (triggers
// included), on the layers of the mask: the nearest hit answers.
#include <cmath>
#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/core/LayerMask.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class Physics {
 public:
  static constexpr int32_t DefaultRaycastLayers = LayerMask::kDefaultRaycastLayers;
  static constexpr int32_t AllLayers = LayerMask::kAllLayers;

  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                      float maxDistance = INFINITY, int32_t layerMask = DefaultRaycastLayers);
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = INFINITY,
                      int32_t layerMask = DefaultRaycastLayers);
  // Whether any collider lies across the segment from start to end.
  static bool Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit,
                       int32_t layerMask = DefaultRaycastLayers);
  static bool Linecast(const glm::vec3& start, const glm::vec3& end, int32_t layerMask = DefaultRaycastLayers);
};

}  // namespace platform
