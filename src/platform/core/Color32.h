#pragma once
// A colour as the screen stores it: four bytes, red first, straight alpha. Pixel buffers,
// textures and triangle vertices use it.
#include <cmath>
#include <cstdint>

#include "platform/core/Color.h"

namespace platform {

struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
      : r(red), g(green), b(blue), a(alpha) {}

  // Channels outside 0..1 are clamped, then rounded to the nearest step.
  static Color32 From(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  constexpr bool operator==(const Color32&) const = default;

 private:
  static uint8_t ToByte(float v) {
    if (!(v > 0.0f)) return 0;  // NaN included
    if (v >= 1.0f) return 255;
    return static_cast<uint8_t>(std::lround(v * 255.0f));
  }
};

}  // namespace platform
