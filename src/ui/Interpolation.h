#pragma once
// The interpolations the UI animations share: straight blends whose factor is held to
// 0..1 (a long frame never overshoots the target), and the factor of an animation that
// loops by its curve over the game's running time.
#include <algorithm>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Time.h"

namespace Tarvel::Helpers {

inline float Lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

inline glm::vec2 Lerp(glm::vec2 from, glm::vec2 to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

inline glm::vec3 Lerp(glm::vec3 from, glm::vec3 to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

// The curve at the scaled time since the game started, times `speed`: the curve's own wrap
// modes make the animation loop, ping-pong or hold.
inline float LoopingCurveFactor(const platform::AnimationCurve& curve, float speed) {
  return curve.Evaluate(platform::Time::time() * speed);
}

}  // namespace Tarvel::Helpers
