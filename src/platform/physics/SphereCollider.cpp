#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/Transform.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

bool SphereCollider::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                             RaycastHit& hit) const {
  glm::vec3 scale = glm::abs(transform().lossyScale());
  float r = radius * std::max({scale.x, scale.y, scale.z});
  if (!(r > 0)) return false;
  glm::vec3 c = transform().TransformPoint(center);
  glm::vec3 oc = origin - c;
  float b = glm::dot(oc, direction);
  float inside = glm::dot(oc, oc) - r * r;
  if (inside < 0) return false;  // the ray starts in the ball
  float disc = b * b - inside;
  if (disc < 0) return false;
  float t = -b - std::sqrt(disc);
  if (t < 0 || t > maxDistance) return false;
  glm::vec3 point = origin + direction * t;
  Hit(point, glm::normalize(point - c), t, hit);
  return true;
}

}  // namespace platform
