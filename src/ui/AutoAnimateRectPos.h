#pragma once
// A UI rectangle whose anchored position loops between two positions by its curve (a
// pointing hand swiping, an arrow bobbing).
#include <vector>

#include <glm/vec2.hpp>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

class AutoAnimateRectPos : public platform::Behaviour {
 public:
  // set by content
  platform::Ref<platform::RectTransform> rect;
  std::vector<glm::vec2> poses;  // at least two: the blend runs from [0] to [1]
  platform::AnimationCurve curve;
  float speed = 1.0f;

  void Update() override;
};
