#pragma once
// A particle setting that is a number, a number drawn between two, or a curve over a
// span 0..1 (the system's duration or a particle's life) scaled by a multiplier.
// Content writes a plain number for the first: `main.startSpeed = 2.0f`.
#include "platform/anim/AnimationCurve.h"

namespace platform {

enum class MinMaxCurveMode { Constant, TwoConstants, Curve };

struct MinMaxCurve {
  MinMaxCurveMode mode = MinMaxCurveMode::Constant;
  float constantMin = 0.0f;
  float constantMax = 0.0f;  // the value of a constant
  AnimationCurve curve;
  float curveMultiplier = 1.0f;

  MinMaxCurve() = default;
  MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}
  static MinMaxCurve Between(float min, float max) {
    MinMaxCurve c;
    c.mode = MinMaxCurveMode::TwoConstants;
    c.constantMin = min;
    c.constantMax = max;
    return c;
  }
  static MinMaxCurve FromCurve(AnimationCurve curve, float multiplier = 1.0f) {
    MinMaxCurve c;
    c.mode = MinMaxCurveMode::Curve;
    c.curve = std::move(curve);
    c.curveMultiplier = multiplier;
    return c;
  }

  // The value at `time` (0..1) for a draw `random` (0..1) of the two-constant form.
  float Evaluate(float time, float random) const {
    switch (mode) {
      case MinMaxCurveMode::TwoConstants:
        return constantMin + (constantMax - constantMin) * random;
      case MinMaxCurveMode::Curve:
        return curve.Evaluate(time) * curveMultiplier;
      case MinMaxCurveMode::Constant:
        break;
    }
    return constantMax;
  }
  // The plain value (a constant's, the larger of two, the multiplier of a curve).
  float constant() const { return mode == MinMaxCurveMode::Curve ? curveMultiplier : constantMax; }
};

}  // namespace platform
