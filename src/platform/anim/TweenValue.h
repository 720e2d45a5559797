#pragma once
// The arithmetic a tween needs from the kind of value it moves: a blend that may overshoot (the
// back and elastic eases go past their ends), an offset added to a base (relative tweens,
// incremental loops), the difference between two values, and a difference scaled.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Color.h"

namespace platform {

template <class T>
struct TweenValue {
  static T Lerp(const T& from, const T& to, float t) { return from + (to - from) * t; }
  static T Plus(const T& base, const T& offset) { return base + offset; }
  static T Minus(const T& to, const T& from) { return to - from; }
  static T Times(const T& change, float k) { return change * k; }
};

template <>
struct TweenValue<Color> {
  static Color Lerp(const Color& from, const Color& to, float t) { return Color::LerpUnclamped(from, to, t); }
  static Color Plus(const Color& base, const Color& offset) { return base + offset; }
  static Color Minus(const Color& to, const Color& from) { return to - from; }
  static Color Times(const Color& change, float k) { return change * k; }
};

// Rotations compose instead of adding: an offset turns the base about the base's own axes.
template <>
struct TweenValue<glm::quat> {
  static glm::quat Lerp(const glm::quat& from, const glm::quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
  }
  static glm::quat Plus(const glm::quat& base, const glm::quat& offset) { return glm::normalize(base * offset); }
  static glm::quat Minus(const glm::quat& to, const glm::quat& from) { return glm::normalize(glm::inverse(from) * to); }
  static glm::quat Times(const glm::quat& change, float k) {
    return glm::normalize(glm::slerp(glm::quat(1.0f, 0.0f, 0.0f, 0.0f), change, k));
  }
};

}  // namespace platform
