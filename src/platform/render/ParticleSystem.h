#pragma once
// A particle effect on an object: coins bursting from a button, powder under a brush,
// a polygraph's trace. Its settings come in modules (main, emission, shape, colour and
// size over lifetime) that content and game code change through the references given
// here. It advances in LateUpdate, after every Update of the frame, by the frame's game
// time (real time with `main().useUnscaledTime`), and is drawn as camera-facing squares
// of its particles' sizes showing its material's main texture (a soft round dot when
// the material has none), oldest first.
//
// Play, Stop, Pause and Clear act on the particle systems of the children too unless
// told otherwise. A system playing on awake starts when its object becomes active (and
// stops again before its first step if content turned `playOnAwake` off meanwhile, with
// nobody having played or stopped it); deactivating the object stops it and clears its
// particles. Its random stream is seeded before its first particle, from the game's
// seeded stream (or with `randomSeed` when content fixes it), so the same game seed
// gives the same picture.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/MaterialRenderer.h"
#include "platform/render/ParticleSimulation.h"

namespace platform {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem : public MaterialRenderer {
 public:
  // set by content
  bool useAutoRandomSeed = true;
  uint32_t randomSeed = 0;

  ParticleMainModule& main() { return m_simulation.main; }
  const ParticleMainModule& main() const { return m_simulation.main; }
  ParticleEmissionModule& emission() { return m_simulation.emission; }
  const ParticleEmissionModule& emission() const { return m_simulation.emission; }
  ParticleShapeModule& shape() { return m_simulation.shape; }
  const ParticleShapeModule& shape() const { return m_simulation.shape; }
  ColorOverLifetimeModule& colorOverLifetime() { return m_simulation.colorOverLifetime; }
  SizeOverLifetimeModule& sizeOverLifetime() { return m_simulation.sizeOverLifetime; }

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Gives off `count` particles now, playing or not.
  void Emit(int count);

  bool isPlaying() const { return m_simulation.isPlaying(); }
  bool isEmitting() const { return m_simulation.isEmitting(); }
  bool isPaused() const { return m_simulation.isPaused(); }
  bool isStopped() const { return m_simulation.isStopped(); }
  bool IsAlive() const { return m_simulation.IsAlive(); }
  float time() const { return m_simulation.time(); }
  int particleCount() const { return m_simulation.particleCount(); }

  // Live particles, oldest first, in the simulation space (see ParticleSimulation).
  int GetParticles(std::span<Particle> out) const { return m_simulation.GetParticles(out); }
  void SetParticles(std::span<const Particle> particles) {
    SetParticles(particles, static_cast<int>(particles.size()));
  }
  void SetParticles(std::span<const Particle> particles, int size) { m_simulation.SetParticles(particles, size); }
  const ParticleSimulation& simulation() const { return m_simulation; }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  Bounds bounds() const override;
  void Draw(RenderContext& context) override;

 private:
  void SeedOnce();
  // This system, then those of its children, inactive ones included.
  template <class Action>
  void ForSystems(bool withChildren, Action action);
  // Where a particle is in the world.
  glm::vec3 WorldPosition(const Particle& p, const glm::mat4& model) const;
  float SizeScale() const;

  ParticleSimulation m_simulation;
  bool m_seeded = false;
  bool m_playedOnAwake = false;  // by the engine, and nobody has told it otherwise since
  std::vector<MeshVertex> m_vertices;
  std::vector<uint32_t> m_indices;
};

}  // namespace platform
