#pragma once
// A label whose colour loops between two colours by its curve.
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class AutoAnimateTextColor : public platform::Behaviour {
 public:
  // set by content
  platform::Ref<platform::Text> text;
  std::vector<platform::Color> colors;  // at least two: the blend runs from [0] to [1]
  platform::AnimationCurve curve;
  float speed = 1.0f;

  void Update() override;
};
