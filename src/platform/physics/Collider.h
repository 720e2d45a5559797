#pragma once
// A 3D shape on an object for ray and line tests (there is no 3D simulation). It follows
// its transform: position, rotation and scale. While active and enabled it is in the
// list that Physics queries.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"

namespace platform {

struct RaycastHit;

class Collider : public Behaviour {
 public:
  ~Collider() override;

  // set by content
  bool isTrigger = false;

  // The nearest point within maxDistance where the ray (a unit direction) enters the
  // shape. A ray that starts inside the shape does not hit it.
  virtual bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                       RaycastHit& hit) const = 0;

  void OnEnable() override;
  void OnDisable() override;

  // The colliders that take part, in the order they were enabled.
  static const std::vector<Collider*>& Active();

 protected:
  Collider() = default;
  // Fills the hit for a point of this collider.
  void Hit(const glm::vec3& point, const glm::vec3& normal, float distance, RaycastHit& hit) const;

 private:
  static std::vector<Collider*>& Registry();
  void Leave();
};

}  // namespace platform
