#pragma once
// A one-shot horizontal shake of a UI rectangle (the wallet refusing a purchase): the x
// offset follows the curve over one pass of progress, then the rectangle rests again.
#include <glm/vec2.hpp>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

class ShakeRectTfm : public platform::Behaviour {
 public:
  // set by content
  platform::Ref<platform::RectTransform> rect;
  platform::AnimationCurve shakeXCurve;  // horizontal offset factor over progress 0..1
  float force = 1.0f;                    // offset in canvas units at a factor of 1
  float speed = 1.0f;                    // progress per second

  // A shake already running starts over from its beginning.
  void Shake();

  // Progress of the running shake; 0 while idle.
  float progress() const { return t; }

  void Awake() override;
  void OnEnable() override;

 private:
  platform::Coroutine ShakeSequence();

  float t = 0.0f;
  glm::vec2 newPos{0.0f};
  glm::vec2 startLocalPos{0.0f};
};
