#pragma once
// A handle to a tween of one value (see Tweens::To and the transform shortcuts).
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Ease.h"
#include "platform/anim/TweenOptions.h"
#include "platform/anim/TweenerBase.h"

namespace platform {

class Tweener : public TweenOptions<Tweener> {
 public:
  Tweener() = default;
  explicit Tweener(std::shared_ptr<TweenCore> core) : TweenOptions(std::move(core)) {}

  // The ease of the change (OutQuad unless set). For the elastic eases, `amplitude` is the
  // height of the overshoot and `period` the length of a swing (see Ease.h).
  Tweener SetEase(Ease ease, float amplitude = 0.0f, float period = 0.0f);
  // The change follows the curve over 0..1 instead.
  Tweener SetEase(const AnimationCurve& curve);
  // The end value is an offset from the value found when the tween starts.
  Tweener SetRelative(bool relative = true);
  // Turns it into a tween from the given value back to the current one: the value jumps to the
  // given one at once.
  Tweener From(bool relative = false);

 private:
  TweenerBase* leaf() const;
};

}  // namespace platform
