#pragma once
// A constant spin (a loading ring, a rotating badge): each frame the rotation turns on by
// the speed about each axis, in the parent's space or the world's.
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class Autorotate : public platform::Behaviour {
 public:
  // set by content
  glm::vec3 rotationSpeed{0.0f};  // degrees per second about each axis
  bool localSpace = false;

  void Awake() override;
  void Update() override;

 private:
  platform::Ref<platform::Transform> Trans;
};
