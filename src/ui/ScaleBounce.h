#pragma once
// A one-shot scale bounce (a counter landing, a badge appearing): the scale swells by the
// curve over one pass of progress and settles back to 1. Bouncing again starts over.
#include <glm/vec3.hpp>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Behaviour.h"

class ScaleBounce : public platform::Behaviour {
 public:
  // set by content
  platform::AnimationCurve curve;  // swell over progress 0..1
  float speed = 1.0f;              // progress per second
  float force = 1.0f;              // swell at a curve value of 1
  bool onlyY = false;              // stretch the height only

  void Bounce();

 private:
  platform::Coroutine BounceSequence();

  glm::vec3 newScale{1.0f};
};
