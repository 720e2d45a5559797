#include "platform/core/Random.h"

#include <algorithm>
#include <mutex>
#include <random>

namespace platform {
namespace {

// One stream for the whole game. Until InitState is called it starts from the system's
// entropy, so two runs differ; after InitState(seed) the same seed always gives the same
// sequence of draws. The draws below are built from the raw 32-bit output of mt19937 (whose
// output the language fixes) rather than from the library's distributions (whose algorithms
// differ between standard libraries), so a seed replays the same on every platform.
struct RandomState {
  std::mutex mutex;
  std::mt19937 engine{std::random_device{}()};
};

RandomState& State() {
  static RandomState state;
  return state;
}

uint32_t Draw() {
  RandomState& s = State();
  std::lock_guard lock(s.mutex);
  return static_cast<uint32_t>(s.engine());
}

// Uniform integer in [0, span) without the bias of a plain modulo: draws below the
// threshold would make the low values more likely, so they are drawn again.
uint32_t Below(uint32_t span) {
  const uint32_t threshold = static_cast<uint32_t>(-span) % span;
  uint32_t r = Draw();
  while (r < threshold) r = Draw();
  return r % span;
}

}  // namespace

void Random::InitState(uint32_t seed) {
  RandomState& s = State();
  std::lock_guard lock(s.mutex);
  s.engine.seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const int64_t span = static_cast<int64_t>(maxExclusive) - minInclusive;
  return static_cast<int>(minInclusive + static_cast<int64_t>(Below(static_cast<uint32_t>(span))));
}

float Random::Range(float minInclusive, float maxInclusive) {
  const float r = minInclusive + (maxInclusive - minInclusive) * value();
  // Rounding of the product may step just past an end; keep the promise of the range.
  return std::clamp(r, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

float Random::value() { return static_cast<float>(static_cast<double>(Draw()) / 4294967295.0); }

}  // namespace platform
