#pragma once
// Colour changing over a span 0..1: colour keys and alpha keys, blended linearly between
// neighbouring keys and held beyond the first and the last. With no keys it is white.
// Lines fade along their length with one, particles over their lifetime.
#include <vector>

#include "platform/core/Color.h"

namespace platform {

struct GradientColorKey {
  Color color = Color::White();
  float time = 0.0f;
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;
};

class Gradient {
 public:
  Gradient() = default;
  // Keys are kept in time order.
  Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  // From one colour to another, alpha included.
  static Gradient Between(Color from, Color to);

  const std::vector<GradientColorKey>& colorKeys() const { return m_colorKeys; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return m_alphaKeys; }
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

  Color Evaluate(float time) const;

 private:
  std::vector<GradientColorKey> m_colorKeys;
  std::vector<GradientAlphaKey> m_alphaKeys;
};

}  // namespace platform
