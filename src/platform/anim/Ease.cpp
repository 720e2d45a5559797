#include "platform/anim/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <tweeny/easing.h>

namespace platform {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

struct ElasticShape {
  float amplitude;
  float period;
  float shift;  // where the sine starts so that the curve meets 0 and 1 at its ends
};

ElasticShape ShapeElastic(float amplitude, float period, float defaultPeriod) {
  const float p = period > 0.0f ? period : defaultPeriod;
  if (amplitude <= 1.0f) return {1.0f, p, p / 4.0f};
  return {amplitude, p, p / kTwoPi * std::asin(1.0f / amplitude)};
}

float InElastic(float t, const ElasticShape& shape) {
  const float u = t - 1.0f;
  return -(shape.amplitude * std::pow(2.0f, 10.0f * u) * std::sin((u - shape.shift) * kTwoPi / shape.period));
}

float OutElastic(float t, const ElasticShape& shape) {
  return shape.amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - shape.shift) * kTwoPi / shape.period) + 1.0f;
}

float InOutElastic(float t, const ElasticShape& shape) {
  const float u = 2.0f * t - 1.0f;
  const float wave = std::sin((u - shape.shift) * kTwoPi / shape.period);
  if (u < 0.0f) return -0.5f * shape.amplitude * std::pow(2.0f, 10.0f * u) * wave;
  return 0.5f * shape.amplitude * std::pow(2.0f, -10.0f * u) * wave + 1.0f;
}

template <class Easing>
float Run(const Easing& easing, float t) {
  return easing.run(t, 0.0f, 1.0f);
}

// The equations of the eases other than the elastic ones.
float Equation(Ease ease, float t) {
  using E = tweeny::easing;
  switch (ease) {
    case Ease::Linear:
      return Run(E::linear, t);
    case Ease::InSine:
      return Run(E::sinusoidalIn, t);
    case Ease::OutSine:
      return Run(E::sinusoidalOut, t);
    case Ease::InOutSine:
      return Run(E::sinusoidalInOut, t);
    case Ease::InQuad:
      return Run(E::quadraticIn, t);
    case Ease::OutQuad:
      return Run(E::quadraticOut, t);
    case Ease::InOutQuad:
      return Run(E::quadraticInOut, t);
    case Ease::InCubic:
      return Run(E::cubicIn, t);
    case Ease::OutCubic:
      return Run(E::cubicOut, t);
    case Ease::InOutCubic:
      return Run(E::cubicInOut, t);
    case Ease::InQuart:
      return Run(E::quarticIn, t);
    case Ease::OutQuart:
      return Run(E::quarticOut, t);
    case Ease::InOutQuart:
      return Run(E::quarticInOut, t);
    case Ease::InQuint:
      return Run(E::quinticIn, t);
    case Ease::OutQuint:
      return Run(E::quinticOut, t);
    case Ease::InOutQuint:
      return Run(E::quinticInOut, t);
    case Ease::InExpo:
      return Run(E::exponentialIn, t);
    case Ease::OutExpo:
      return Run(E::exponentialOut, t);
    case Ease::InOutExpo:
      return Run(E::exponentialInOut, t);
    case Ease::InCirc:
      return Run(E::circularIn, t);
    case Ease::OutCirc:
      return Run(E::circularOut, t);
    case Ease::InOutCirc:
      return Run(E::circularInOut, t);
    case Ease::InBack:
      return Run(E::backIn, t);
    case Ease::OutBack:
      return Run(E::backOut, t);
    case Ease::InOutBack:
      return Run(E::backInOut, t);
    case Ease::InBounce:
      return Run(E::bounceIn, t);
    case Ease::OutBounce:
      return Run(E::bounceOut, t);
    case Ease::InOutBounce:
      return Run(E::bounceInOut, t);
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
      break;
  }
  return t;
}

}  // namespace

float EaseValue(Ease ease, float t) { return EaseValue(ease, t, 1.0f, 0.0f); }

float EaseValue(Ease ease, float t, float amplitude, float period) {
  // The exponential equations only come near their ends (2^-10 short); a tween must start and
  // land exactly, so both ends are fixed for every ease.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::InElastic:
      return InElastic(t, ShapeElastic(amplitude, period, 0.3f));
    case Ease::OutElastic:
      return OutElastic(t, ShapeElastic(amplitude, period, 0.3f));
    case Ease::InOutElastic:
      return InOutElastic(t, ShapeElastic(amplitude, period, 0.45f));
    default:
      return Equation(ease, t);
  }
}

float Punch(float t, int vibrato, float elasticity) {
  const float time = std::clamp(t, 0.0f, 1.0f);
  const float swings = static_cast<float>(std::max(vibrato, 1));
  float wave = std::sin(kTwoPi * swings * time);
  if (wave < 0.0f) wave *= std::clamp(elasticity, 0.0f, 1.0f);
  return (1.0f - time) * wave;
}

}  // namespace platform
