#pragma once
// Keeps an object facing the main camera (a sprite card standing in a 3D view): each
// frame its forward axis turns to point at the camera.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class LookAt : public platform::Behaviour {
 public:
  // set by content, though the main camera takes its place when the object starts
  platform::Ref<platform::Transform> m_target;

  void Start() override;
  void Update() override;
};
