#pragma once
// A tween that moves one value: how its elapsed fraction is shaped (an ease, a curve, or a fixed
// shape such as a punch) and whether it goes to its end value or comes from it.
#include <functional>
#include <memory>

#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Ease.h"
#include "platform/anim/TweenCore.h"

namespace platform {

class TweenerBase : public TweenCore {
 public:
  // The usual default of tweens: fast at first, slowing into the end value.
  static constexpr Ease kDefaultEase = Ease::OutQuad;

  void SetEase(Ease ease, float amplitude = 0.0f, float period = 0.0f);
  void SetEaseCurve(const AnimationCurve& curve);
  // A shape of its own (punches): the fraction of the change at fraction t of the pass.
  void SetShape(std::function<float(float)> shape) { m_shape = std::move(shape); }
  bool relative = false;

  // Turns the tween around: the value jumps at once to the one given (added to the current
  // value when `isRelative`) and the tween goes back to where the value was.
  virtual void From(bool isRelative) = 0;

 protected:
  // The shaped fraction of the change at local time `time` of pass `loop`.
  float Fraction(int loop, double time) const;

 private:
  Ease m_ease = kDefaultEase;
  float m_amplitude = 0.0f;
  float m_period = 0.0f;
  std::shared_ptr<AnimationCurve> m_curve;
  std::function<float(float)> m_shape;
};

}  // namespace platform
