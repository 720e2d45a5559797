#include "ui/AutoScaleLoop.h"

#include "platform/core/Transform.h"
#include "ui/Interpolation.h"

namespace {
// How fast the scale heads back to rest, and for how long, once the loop is no longer wanted.
constexpr float kReturnRate = 8.0f;
constexpr float kReturnSeconds = 1.0f;
}  // namespace

void AutoScaleLoop::OnEnable() {
  if (!HasScales()) return;
  transform().SetLocalScale(scales[0]);
  if (loopOnEnable || active) StartLoop();
}

void AutoScaleLoop::StartLoop() {
  active = true;
  if (!isActiveAndEnabled() || !HasScales()) return;
  StopAllCoroutines();
  StartCoroutine(PulseSequence());
}

void AutoScaleLoop::StopLoop() { active = false; }

platform::Coroutine AutoScaleLoop::PulseSequence() {
  platform::Transform& tfm = transform();
  while (active) {
    tfm.SetLocalScale(Tarvel::Helpers::Lerp(scales[0], scales[1], Tarvel::Helpers::LoopingCurveFactor(curve, speed)));
    co_await platform::NextFrame{};
  }
  float t = kReturnSeconds;
  while (t > 0.0f) {
    tfm.SetLocalScale(Tarvel::Helpers::Lerp(tfm.localScale(), scales[0], kReturnRate * platform::Time::deltaTime()));
    t -= platform::Time::deltaTime();
    co_await platform::NextFrame{};
  }
  tfm.SetLocalScale(scales[0]);
}
