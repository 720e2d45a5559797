#include "platform/physics/BoxCollider.h"

#include <cmath>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "platform/core/Transform.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

bool BoxCollider::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                          RaycastHit& hit) const {
  glm::mat4 toWorld = transform().localToWorldMatrix();
  if (std::abs(glm::determinant(glm::mat3(toWorld))) < 1e-12f) return false;  // squashed flat
  // In the box's own frame the box is axis-aligned; an affine map keeps the ray's
  // parameter, so t stays the distance along the world ray.
  glm::mat4 toLocal = glm::inverse(toWorld);
  glm::vec3 o = glm::vec3(toLocal * glm::vec4(origin, 1.0f));
  glm::vec3 d = glm::mat3(toLocal) * direction;
  glm::vec3 half = glm::abs(size) * 0.5f;
  float tNear = -INFINITY;
  float tFar = INFINITY;
  int faceAxis = -1;
  float faceSign = 0;
  for (int i = 0; i < 3; ++i) {
    float lo = center[i] - half[i];
    float hi = center[i] + half[i];
    if (std::abs(d[i]) < 1e-12f) {
      if (o[i] < lo || o[i] > hi) return false;
      continue;
    }
    float t1 = (lo - o[i]) / d[i];
    float t2 = (hi - o[i]) / d[i];
    float enter = std::min(t1, t2);
    if (enter > tNear) {
      tNear = enter;
      faceAxis = i;
      faceSign = d[i] > 0 ? -1.0f : 1.0f;
    }
    tFar = std::min(tFar, std::max(t1, t2));
  }
  if (faceAxis < 0 || tNear < 0 || tNear > tFar || tNear > maxDistance) return false;
  glm::vec3 localNormal(0.0f);
  localNormal[faceAxis] = faceSign;
  glm::vec3 normal = glm::normalize(glm::transpose(glm::mat3(toLocal)) * localNormal);
  Hit(origin + direction * tNear, normal, tNear, hit);
  return true;
}

}  // namespace platform
