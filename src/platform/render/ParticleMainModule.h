#pragma once
// The main settings of a particle system: how long one cycle lasts and whether it
// repeats, what each particle starts with (life, speed, size, colour), how much gravity
// pulls it, how many may live at once, and the space it moves in: the system's own
// (particles go along when the emitter moves) or the world (they stay behind, a trail).
#include "platform/render/MinMaxCurve.h"
#include "platform/render/MinMaxGradient.h"

namespace platform {

enum class ParticleSystemSimulationSpace { Local, World };

struct ParticleMainModule {
  float duration = 5.0f;
  bool loop = true;
  MinMaxCurve startLifetime = 5.0f;
  MinMaxCurve startSpeed = 5.0f;
  MinMaxCurve startSize = 1.0f;
  MinMaxGradient startColor = Color::White();
  MinMaxCurve gravityModifier = 0.0f;
  ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
  float simulationSpeed = 1.0f;
  // Runs on real time, so it keeps playing while the game clock is stopped.
  bool useUnscaledTime = false;
  bool playOnAwake = true;
  int maxParticles = 1000;
};

}  // namespace platform
