#pragma once
// An image whose colour loops between two colours by its curve (a blinking hint, a
// glowing frame).
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

class AutoAnimateColor : public platform::Behaviour {
 public:
  // set by content
  platform::Ref<platform::Image> img;
  std::vector<platform::Color> colors;  // at least two: the blend runs from [0] to [1]
  platform::AnimationCurve curve;
  float speed = 1.0f;

  void Update() override;
};
