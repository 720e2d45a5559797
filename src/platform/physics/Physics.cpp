#include "platform/physics/Physics.h"

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"

namespace platform {

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      int32_t layerMask) {
  float length = glm::length(direction);
  if (!(length > 1e-12f) || !(maxDistance >= 0)) return false;
  glm::vec3 unit = direction / length;
  bool found = false;
  RaycastHit candidate;
  for (const Collider* c : Collider::Active()) {
    if (!LayerMask(layerMask).Contains(c->gameObject().layer)) continue;
    if (c->Raycast(origin, unit, maxDistance, candidate) && (!found || candidate.distance < hit.distance)) {
      hit = candidate;
      found = true;
    }
  }
  return found;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int32_t layerMask) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask);
}

bool Physics::Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit, int32_t layerMask) {
  glm::vec3 along = end - start;
  return Raycast(start, along, hit, glm::length(along), layerMask);
}

bool Physics::Linecast(const glm::vec3& start, const glm::vec3& end, int32_t layerMask) {
  RaycastHit hit;
  return Linecast(start, end, hit, layerMask);
}

}  // namespace platform
