#include "platform/anim/TweenerBase.h"

#include <algorithm>

namespace platform {

void TweenerBase::SetEase(Ease ease, float amplitude, float period) {
  m_ease = ease;
  m_amplitude = amplitude;
  m_period = period;
  m_curve.reset();
}

void TweenerBase::SetEaseCurve(const AnimationCurve& curve) { m_curve = std::make_shared<AnimationCurve>(curve); }

float TweenerBase::Fraction(int loop, double time) const {
  // A pass of no length is over as soon as it begins (a yoyo's way back is at its start).
  float t = duration() > 0.0f ? static_cast<float>(std::clamp(time / duration(), 0.0, 1.0))
                              : (IsReversedPass(loop) ? 0.0f : 1.0f);
  if (m_shape) return m_shape(t);
  if (m_curve) return m_curve->Evaluate(t);
  return EaseValue(m_ease, t, m_amplitude, m_period);
}

}  // namespace platform
