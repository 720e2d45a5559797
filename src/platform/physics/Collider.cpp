#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/core/StaticState.h"
#include "platform/core/Transform.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

std::vector<Collider*>& Collider::Registry() {
  static Static<std::vector<Collider*>> active;
  return active.get();
}

const std::vector<Collider*>& Collider::Active() { return Registry(); }

Collider::~Collider() { Leave(); }

void Collider::OnEnable() {
  auto& active = Registry();
  if (std::find(active.begin(), active.end(), this) == active.end()) active.push_back(this);
}

void Collider::OnDisable() { Leave(); }

void Collider::Leave() { std::erase(Registry(), this); }

void Collider::Hit(const glm::vec3& point, const glm::vec3& normal, float distance, RaycastHit& hit) const {
  hit.point = point;
  hit.normal = normal;
  hit.distance = distance;
  hit.collider = const_cast<Collider*>(this);
  hit.transform = &transform();
}

}  // namespace platform
