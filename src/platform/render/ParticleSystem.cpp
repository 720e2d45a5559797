#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Texture2D.h"

namespace platform {
namespace {

// The look of a particle when the material gives none: a round dot fading to its rim.
Texture2D* SoftDot() {
  static const std::shared_ptr<Texture2D> dot = [] {
    constexpr int kSide = 32;
    auto texture = std::make_shared<Texture2D>(kSide, kSide);
    texture->name = "Default-Particle";
    float centre = (kSide - 1) * 0.5f;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        float d = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre) / (kSide * 0.5f);
        float fade = std::clamp(1.0f - d, 0.0f, 1.0f);
        texture->SetPixel(x, y, Color(1, 1, 1, fade * fade * (3.0f - 2.0f * fade)));
      }
    }
    return texture;
  }();
  return dot.get();
}

}  // namespace

template <class Action>
void ParticleSystem::ForSystems(bool withChildren, Action action) {
  auto apply = [&action](ParticleSystem& s) {
    s.m_playedOnAwake = false;
    action(s);
  };
  if (!withChildren) {
    apply(*this);
    return;
  }
  for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true)) apply(*system);
}

void ParticleSystem::Play(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& s) { s.m_simulation.Play(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  bool clear = behavior == ParticleSystemStopBehavior::StopEmittingAndClear;
  ForSystems(withChildren, [clear](ParticleSystem& s) { s.m_simulation.Stop(clear); });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& s) { s.m_simulation.Pause(); });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& s) { s.m_simulation.Clear(); });
}

void ParticleSystem::Emit(int count) {
  SeedOnce();
  m_simulation.Emit(count, transform().localToWorldMatrix());
}

void ParticleSystem::SeedOnce() {
  if (m_seeded) return;
  m_seeded = true;
  uint32_t seed =
      useAutoRandomSeed ? static_cast<uint32_t>(Random::Range(0, std::numeric_limits<int>::max())) : randomSeed;
  m_simulation.SetSeed(seed);
}

void ParticleSystem::OnEnable() {
  if (!main().playOnAwake) return;
  m_simulation.Play();
  m_playedOnAwake = true;
}

void ParticleSystem::OnDisable() {
  m_simulation.Stop(true);
  m_playedOnAwake = false;
}

void ParticleSystem::LateUpdate() {
  // Content sets a system up right after adding it, already enabled.
  if (m_playedOnAwake && !main().playOnAwake) m_simulation.Stop(true);
  m_playedOnAwake = false;
  SeedOnce();
  float dt = main().useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  m_simulation.Step(dt, transform().localToWorldMatrix());
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& p, const glm::mat4& model) const {
  if (main().simulationSpace == ParticleSystemSimulationSpace::World) return p.position;
  return glm::vec3(model * glm::vec4(p.position, 1.0f));
}

float ParticleSystem::SizeScale() const { return std::abs(transform().lossyScale().x); }

Bounds ParticleSystem::bounds() const {
  const auto& particles = m_simulation.particles();
  if (particles.empty()) return Renderer::bounds();
  glm::mat4 model = transform().localToWorldMatrix();
  Bounds box{WorldPosition(particles.front(), model), glm::vec3(0.0f)};
  float largest = 0.0f;
  for (const Particle& p : particles) {
    box.Encapsulate(WorldPosition(p, model));
    largest = std::max(largest, m_simulation.CurrentSize(p));
  }
  float side = largest * SizeScale();
  box.size += glm::vec3(side, side, side);
  return box;
}

void ParticleSystem::Draw(RenderContext& context) {
  const auto& particles = m_simulation.particles();
  if (particles.empty()) return;
  glm::vec3 right(1, 0, 0), up(0, 1, 0);
  if (const Camera* camera = context.camera()) {
    right = camera->transform().right();
    up = camera->transform().up();
  }
  glm::mat4 model = transform().localToWorldMatrix();
  float scale = SizeScale();
  m_vertices.clear();
  m_indices.clear();
  for (const Particle& p : particles) {
    glm::vec3 centre = WorldPosition(p, model);
    float half = m_simulation.CurrentSize(p) * scale * 0.5f;
    Color color = m_simulation.CurrentColor(p);
    auto first = static_cast<uint32_t>(m_vertices.size());
    m_vertices.push_back({centre + (-right - up) * half, color, {0, 0}});
    m_vertices.push_back({centre + (-right + up) * half, color, {0, 1}});
    m_vertices.push_back({centre + (right + up) * half, color, {1, 1}});
    m_vertices.push_back({centre + (right - up) * half, color, {1, 0}});
    m_indices.insert(m_indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
  }
  Texture* look = drawnMaterial().mainTexture() ? nullptr : SoftDot();
  DrawThroughMaterial(context, look, m_vertices, m_indices, glm::mat4(1.0f));
}

}  // namespace platform
