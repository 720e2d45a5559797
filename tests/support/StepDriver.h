#pragma once
// Runs the current step of a test's case every frame, as the level does.
#include "game/AMinigameManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace support {

class StepDriver : public platform::Behaviour {
 public:
  platform::Ref<AMinigameManager> step;
  void Update() override {
    if (step && step->gameObject().activeInHierarchy()) step->UpdateManager();
  }
};

}  // namespace support
