#pragma once
// One live particle, as a particle system hands it out and takes it back: where it is
// and how fast it goes (in the system's simulation space), how long it has left of the
// life it started with, and its size and colour at birth.
#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/core/Color.h"

namespace platform {

struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  float remainingLifetime = 0.0f;
  float startLifetime = 0.0f;
  float startSize = 1.0f;
  Color startColor = Color::White();
  // A draw kept for the particle's life, so settings drawn between two values stay put.
  uint32_t randomSeed = 0;

  // 0 at birth, 1 at the end of its life.
  float NormalizedAge() const {
    if (startLifetime <= 0.0f) return 1.0f;
    float age = 1.0f - remainingLifetime / startLifetime;
    return age < 0.0f ? 0.0f : (age > 1.0f ? 1.0f : age);
  }
};

}  // namespace platform
