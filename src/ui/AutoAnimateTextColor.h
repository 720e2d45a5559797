#pragma once
// A label whose colour loops between two colours by its curve.
#include <vector>

#include "platform/AnimationCurve.h"
#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/Ref.h"
#include "platform/Text.h"

class AutoAnimateTextColor : public platform::Behaviour {
 public:
  // set by content
  platform::Ref<platform::Text> text;
  std::vector<platform::Color> colors;  // at least two: the blend runs from [0] to [1]
  platform::AnimationCurve curve;
  float speed = 1.0f;

  void Update() override;
};
