#pragma once
// How many particles a system gives off: a steady rate per second of its time, a rate
// per world unit its emitter travels, and bursts of a number of particles at set times
// of each cycle (repeated `cycleCount` times, `repeatInterval` apart; 0 cycles repeats
// for the whole cycle), each burst happening with its probability.
#include <vector>

#include "platform/render/MinMaxCurve.h"

namespace platform {

struct ParticleBurst {
  float time = 0.0f;
  int minCount = 30;
  int maxCount = 30;
  int cycleCount = 1;
  float repeatInterval = 0.01f;
  float probability = 1.0f;

  ParticleBurst() = default;
  ParticleBurst(float at, int count) : time(at), minCount(count), maxCount(count) {}
  ParticleBurst(float at, int min, int max) : time(at), minCount(min), maxCount(max) {}
};

struct ParticleEmissionModule {
  bool enabled = true;
  MinMaxCurve rateOverTime = 10.0f;
  MinMaxCurve rateOverDistance = 0.0f;
  std::vector<ParticleBurst> bursts;

  int burstCount() const { return static_cast<int>(bursts.size()); }
  void SetBursts(std::vector<ParticleBurst> list) { bursts = std::move(list); }
};

}  // namespace platform
