#pragma once
// A constant spin applied after every other per-frame update, so it adds to whatever the
// object's own animation set this frame: about the world's axes or the object's own.
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"

class Rotation : public platform::Behaviour {
 public:
  // set by content
  bool world = false;
  glm::vec3 rotation{0.0f};  // the spin is this times 70 degrees per second about each axis

  void LateUpdate() override;
};
