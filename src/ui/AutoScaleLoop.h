#pragma once
// A looping scale pulse (a reward button inviting a press, a coin icon while the wallet
// rolls): the scale follows the curve between the rest scale and the pulse extreme while
// the loop is wanted, then eases back to rest.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Behaviour.h"

class AutoScaleLoop : public platform::Behaviour {
 public:
  // set by content
  bool loopOnEnable = false;
  std::vector<glm::vec3> scales;   // [0] the rest scale, [1] the pulse extreme
  platform::AnimationCurve curve;  // 0..1 blends scales[0] to scales[1]
  float speed = 1.0f;

  void StartLoop();
  // The pulse notices it and returns to rest.
  void StopLoop();

  // Whether the loop is wanted.
  bool looping() const { return active; }

  void OnEnable() override;

 private:
  platform::Coroutine PulseSequence();
  bool HasScales() const { return scales.size() >= 2; }

  bool active = false;
};
