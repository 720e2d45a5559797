#pragma once
// The particles of one system and the rules that move them, apart from any object so
// they can be stepped on their own. Each step ages and moves the live particles
// (gravity pulls them in the world's -y), then gives off the new ones of that stretch of
// the cycle: the steady rate, the bursts whose time falls in it, and the particles for
// the distance the emitter moved. New particles are spread over the step, placed where
// the emitter was at their moment and already aged by the rest of the step, so a moving
// emitter leaves an even trail whatever the frame rate.
//
// Its own random stream, seeded once, makes every draw: the same seed and the same steps
// give the same particles.
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/render/Particle.h"
#include "platform/render/ParticleEmissionModule.h"
#include "platform/render/ParticleLifetimeModules.h"
#include "platform/render/ParticleMainModule.h"
#include "platform/render/ParticleShapeModule.h"

namespace platform {

class ParticleSimulation {
 public:
  ParticleMainModule main;
  ParticleEmissionModule emission;
  ParticleShapeModule shape;
  ColorOverLifetimeModule colorOverLifetime;
  SizeOverLifetimeModule sizeOverLifetime;

  void SetSeed(uint32_t seed) { m_random.seed(seed); }

  // Starts a new cycle from time 0, or resumes a paused system where it stood.
  void Play();
  // Stops giving off particles; the live ones finish their lives unless `clear`.
  void Stop(bool clear = false);
  // Freezes everything until the next Play.
  void Pause();
  // Removes every live particle.
  void Clear() { m_particles.clear(); }

  bool isPlaying() const { return m_playing && !m_paused; }
  bool isEmitting() const { return m_playing && m_emitting && !m_paused; }
  bool isPaused() const { return m_paused; }
  bool isStopped() const { return !m_playing && !m_paused; }
  // Playing, or stopped with particles still alive.
  bool IsAlive() const { return m_playing || !m_particles.empty(); }
  // Seconds into the current cycle.
  float time() const { return m_time; }

  // Advances `dt` seconds, the emitter (the system's space) now placed by `emitterToWorld`.
  void Step(float dt, const glm::mat4& emitterToWorld);
  // Gives off `count` particles at once, playing or not.
  void Emit(int count, const glm::mat4& emitterToWorld);

  const std::vector<Particle>& particles() const { return m_particles; }
  int particleCount() const { return static_cast<int>(m_particles.size()); }
  // Copies the live particles, oldest first, up to the buffer's size; answers the count.
  int GetParticles(std::span<Particle> out) const;
  // Replaces the live particles with the first `size` of `in` (those with no life left
  // are dropped, and no more than the maximum are kept).
  void SetParticles(std::span<const Particle> in, int size);

  // A particle's size and colour now, its lifetime changes applied.
  float CurrentSize(const Particle& p) const;
  Color CurrentColor(const Particle& p) const;

 private:
  float Draw();
  float Duration() const;
  // Gravity in the simulation space, before the gravity modifier.
  glm::vec3 Pull(const glm::mat4& emitterToWorld) const;
  void Age(float dt, const glm::mat4& emitterToWorld);
  // Emits for the cycle's time [from, to), which begins `offset` seconds into a step of `dt`.
  void EmitSpan(float from, float to, float offset, float dt, const glm::mat4& before, const glm::mat4& now);
  void EmitForDistance(float dt, const glm::mat4& before, const glm::mat4& now);
  // One new particle born `at` seconds into a step of `dt`, at cycle time `cycleTime`.
  void Spawn(float at, float dt, float cycleTime, const glm::mat4& before, const glm::mat4& now);

  std::mt19937 m_random{0u};
  std::vector<Particle> m_particles;
  std::vector<int> m_burstCycles;
  bool m_playing = false;
  bool m_emitting = false;
  bool m_paused = false;
  float m_time = 0.0f;
  float m_rateCarry = 0.0f;
  float m_distanceCarry = 0.0f;
  glm::mat4 m_lastEmitter{1.0f};
  bool m_hasLastEmitter = false;
};

}  // namespace platform
