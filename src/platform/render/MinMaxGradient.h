#pragma once
// A particle colour that is one colour, a colour drawn between two, or a gradient over a
// span 0..1. Content writes a plain colour for the first: `main.startColor = Color::Green()`.
#include "platform/anim/Gradient.h"
#include "platform/core/Color.h"

namespace platform {

enum class MinMaxGradientMode { Color, TwoColors, Gradient };

struct MinMaxGradient {
  MinMaxGradientMode mode = MinMaxGradientMode::Color;
  platform::Color colorMin = platform::Color::White();
  platform::Color colorMax = platform::Color::White();  // the colour of a single colour
  platform::Gradient gradient;

  MinMaxGradient() = default;
  MinMaxGradient(platform::Color color) : colorMin(color), colorMax(color) {}
  MinMaxGradient(platform::Gradient g) : mode(MinMaxGradientMode::Gradient), gradient(std::move(g)) {}
  static MinMaxGradient Between(platform::Color min, platform::Color max) {
    MinMaxGradient g;
    g.mode = MinMaxGradientMode::TwoColors;
    g.colorMin = min;
    g.colorMax = max;
    return g;
  }

  platform::Color Evaluate(float time, float random) const {
    switch (mode) {
      case MinMaxGradientMode::TwoColors:
        return platform::Color::LerpUnclamped(colorMin, colorMax, random);
      case MinMaxGradientMode::Gradient:
        return gradient.Evaluate(time);
      case MinMaxGradientMode::Color:
        break;
    }
    return colorMax;
  }
  // The plain colour (a single colour's, the second of two, white for a gradient's start).
  platform::Color color() const { return mode == MinMaxGradientMode::Gradient ? gradient.Evaluate(0.0f) : colorMax; }
};

}  // namespace platform
