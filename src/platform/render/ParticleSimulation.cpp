#include "platform/render/ParticleSimulation.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

namespace platform {
namespace {

const glm::vec3 kGravity(0.0f, -9.81f, 0.0f);
constexpr float kShortestCycle = 1e-3f;
constexpr float kShortestRepeat = 1e-4f;
// Closer than this to the cycle's end counts as the end (float sums fall just short).
constexpr float kCycleEnd = 1e-6f;

// A particle's own draw in 0..1, the same each time it is asked.
float SeedDraw(uint32_t seed) { return static_cast<float>((seed * 2654435761u) >> 8) / 16777216.0f; }

// The emitter `fraction` of the way through a step: it moves in a straight line, and
// turns and scales as it stands at the step's end.
glm::mat4 EmitterAt(const glm::mat4& before, const glm::mat4& now, float fraction) {
  glm::mat4 m = now;
  m[3] = before[3] + (now[3] - before[3]) * fraction;
  return m;
}

}  // namespace

float ParticleSimulation::Draw() { return static_cast<float>(static_cast<double>(m_random()) / 4294967295.0); }

float ParticleSimulation::Duration() const { return std::max(main.duration, kShortestCycle); }

void ParticleSimulation::Play() {
  if (m_paused) {
    m_paused = false;
    if (m_playing) return;
  }
  if (m_playing) return;
  m_playing = true;
  m_emitting = true;
  m_time = 0.0f;
  m_rateCarry = 0.0f;
  m_distanceCarry = 0.0f;
  m_burstCycles.assign(emission.bursts.size(), 0);
  m_hasLastEmitter = false;
}

void ParticleSimulation::Stop(bool clear) {
  m_playing = false;
  m_emitting = false;
  m_paused = false;
  if (clear) Clear();
}

void ParticleSimulation::Pause() {
  if (m_playing || !m_particles.empty()) m_paused = true;
}

void ParticleSimulation::Step(float dt, const glm::mat4& emitterToWorld) {
  if (m_paused) {
    m_lastEmitter = emitterToWorld;  // moving while paused leaves no trail
    return;
  }
  dt = std::max(0.0f, dt) * std::max(0.0f, main.simulationSpeed);
  glm::mat4 before = m_hasLastEmitter ? m_lastEmitter : emitterToWorld;
  Age(dt, emitterToWorld);
  if (m_playing && m_emitting && dt > 0.0f) {
    EmitForDistance(dt, before, emitterToWorld);
    float left = dt;
    while (left > 0.0f && m_emitting) {
      float span = std::min(left, Duration() - m_time);
      EmitSpan(m_time, m_time + span, dt - left, dt, before, emitterToWorld);
      m_time += span;
      left -= span;
      if (m_time < Duration() - kCycleEnd) continue;
      if (main.loop) {
        m_time = 0.0f;
        m_burstCycles.assign(emission.bursts.size(), 0);
      } else {
        m_time = Duration();
        m_emitting = false;
      }
    }
  }
  m_lastEmitter = emitterToWorld;
  m_hasLastEmitter = true;
  // A cycle that does not repeat ends once its last particle has gone.
  if (m_playing && !m_emitting && m_particles.empty()) m_playing = false;
}

glm::vec3 ParticleSimulation::Pull(const glm::mat4& emitterToWorld) const {
  if (main.simulationSpace == ParticleSystemSimulationSpace::World) return kGravity;
  glm::mat3 axes(emitterToWorld);
  return glm::determinant(axes) != 0.0f ? glm::inverse(axes) * kGravity : kGravity;
}

void ParticleSimulation::Age(float dt, const glm::mat4& emitterToWorld) {
  if (dt <= 0.0f || m_particles.empty()) return;
  glm::vec3 pull = Pull(emitterToWorld);
  float cycle = m_time / Duration();
  for (Particle& p : m_particles) {
    p.remainingLifetime -= dt;
    p.velocity += pull * main.gravityModifier.Evaluate(cycle, SeedDraw(p.randomSeed)) * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(m_particles, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
}

void ParticleSimulation::EmitSpan(float from, float to, float offset, float dt, const glm::mat4& before,
                                  const glm::mat4& now) {
  if (!emission.enabled) return;
  float span = to - from;
  m_rateCarry += std::max(0.0f, emission.rateOverTime.Evaluate(from / Duration(), Draw())) * span;
  int steady = static_cast<int>(std::floor(m_rateCarry));
  m_rateCarry -= static_cast<float>(steady);
  for (int k = 1; k <= steady; ++k) {
    float into = span * static_cast<float>(k) / static_cast<float>(steady);
    Spawn(offset + into, dt, from + into, before, now);
  }
  m_burstCycles.resize(emission.bursts.size(), 0);
  for (size_t i = 0; i < emission.bursts.size(); ++i) {
    const ParticleBurst& burst = emission.bursts[i];
    int cycles = burst.cycleCount <= 0 ? INT_MAX : burst.cycleCount;
    while (m_burstCycles[i] < cycles) {
      float at = burst.time + static_cast<float>(m_burstCycles[i]) * std::max(burst.repeatInterval, kShortestRepeat);
      if (at >= to) break;
      ++m_burstCycles[i];
      if (at < from) continue;  // set before this cycle's time had passed it: missed
      if (burst.probability < 1.0f && Draw() >= burst.probability) continue;
      int low = std::min(burst.minCount, burst.maxCount);
      int high = std::max(burst.minCount, burst.maxCount);
      int count = std::min(high, low + static_cast<int>(Draw() * static_cast<float>(high - low + 1)));
      for (int k = 0; k < count; ++k) Spawn(offset + (at - from), dt, at, before, now);
    }
  }
}

void ParticleSimulation::EmitForDistance(float dt, const glm::mat4& before, const glm::mat4& now) {
  if (!emission.enabled || !m_hasLastEmitter) return;
  float moved = glm::distance(glm::vec3(before[3]), glm::vec3(now[3]));
  m_distanceCarry += std::max(0.0f, emission.rateOverDistance.Evaluate(m_time / Duration(), Draw())) * moved;
  int count = static_cast<int>(std::floor(m_distanceCarry));
  m_distanceCarry -= static_cast<float>(count);
  for (int k = 1; k <= count; ++k)
    Spawn(dt * static_cast<float>(k) / static_cast<float>(count), dt, m_time, before, now);
}

void ParticleSimulation::Emit(int count, const glm::mat4& emitterToWorld) {
  for (int k = 0; k < count; ++k) Spawn(0.0f, 0.0f, m_time, emitterToWorld, emitterToWorld);
}

void ParticleSimulation::Spawn(float at, float dt, float cycleTime, const glm::mat4& before, const glm::mat4& now) {
  if (static_cast<int>(m_particles.size()) >= main.maxParticles) return;
  float cycle = cycleTime / Duration();
  float age = std::max(0.0f, dt - at);
  Particle p;
  p.startLifetime = std::max(0.0f, main.startLifetime.Evaluate(cycle, Draw()));
  p.remainingLifetime = p.startLifetime - age;
  float speed = main.startSpeed.Evaluate(cycle, Draw());
  p.startSize = main.startSize.Evaluate(cycle, Draw());
  p.startColor = main.startColor.Evaluate(cycle, Draw());
  float a = Draw(), b = Draw(), c = Draw();
  p.randomSeed = static_cast<uint32_t>(m_random());
  if (p.remainingLifetime <= 0.0f) return;
  glm::vec3 point(0.0f);
  glm::vec3 direction(0.0f, 1.0f, 0.0f);
  if (shape.enabled) shape.Sample(a, b, c, point, direction);
  if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
    glm::mat4 emitter = EmitterAt(before, now, dt > 0.0f ? at / dt : 1.0f);
    point = glm::vec3(emitter * glm::vec4(point, 1.0f));
    glm::vec3 turned = glm::mat3(emitter) * direction;
    direction = glm::length(turned) > 0.0f ? glm::normalize(turned) : direction;
  }
  // Aged by the rest of the step the way Age moves the others.
  p.velocity = direction * speed + Pull(now) * main.gravityModifier.Evaluate(cycle, SeedDraw(p.randomSeed)) * age;
  p.position = point + p.velocity * age;
  m_particles.push_back(p);
}

int ParticleSimulation::GetParticles(std::span<Particle> out) const {
  size_t count = std::min(out.size(), m_particles.size());
  std::copy_n(m_particles.begin(), count, out.begin());
  return static_cast<int>(count);
}

void ParticleSimulation::SetParticles(std::span<const Particle> in, int size) {
  size_t count = std::min(in.size(), static_cast<size_t>(std::max(0, size)));
  m_particles.clear();
  for (size_t i = 0; i < count && static_cast<int>(m_particles.size()) < main.maxParticles; ++i) {
    if (in[i].remainingLifetime > 0.0f) m_particles.push_back(in[i]);
  }
}

float ParticleSimulation::CurrentSize(const Particle& p) const {
  if (!sizeOverLifetime.enabled) return p.startSize;
  return p.startSize * sizeOverLifetime.size.Evaluate(p.NormalizedAge(), SeedDraw(p.randomSeed));
}

Color ParticleSimulation::CurrentColor(const Particle& p) const {
  if (!colorOverLifetime.enabled) return p.startColor;
  return p.startColor * colorOverLifetime.color.Evaluate(p.NormalizedAge(), SeedDraw(p.randomSeed));
}

}  // namespace platform
