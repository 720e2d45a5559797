#pragma once
// A label that breathes: its alpha loops between two values by its curve while its tint
// stays the one it had when it started (an invitation to tap).
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class AutoAnimateTextAlpha : public platform::Behaviour {
 public:
  // set by content
  platform::Ref<platform::Text> text;
  std::vector<float> alphas;  // at least two: the blend runs from [0] to [1]
  platform::AnimationCurve curve;
  float speed = 1.0f;

  void Start() override;
  void Update() override;

 private:
  platform::Color currentColor;
};
