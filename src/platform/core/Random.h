#pragma once
// Seedable random numbers shared by the game (one stream, like the engine's).
#include <cstdint>

namespace platform {

class Random {
 public:
  static void InitState(uint32_t seed);
  // Uniform integer in [minInclusive, maxExclusive); answers minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform real in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // Uniform real in [0, 1].
  static float value();
};

}  // namespace platform
