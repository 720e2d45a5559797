#pragma once
// A running engine stepped in frames of an eighth of a second, with a helper that makes
// a particle system of plain settings, so counts and positions come out exact.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "support/TestWorld.h"

namespace particletest {

// Frames of an eighth of a second: eight a second, exactly, whatever the sums.
constexpr double kDt = 0.125;

class ParticleFixture : public testing::Test {
 protected:
  // A looping system of one-second cycles giving off, at its origin, 8 still particles
  // a second that live 10 s; it starts when `Activate` is called.
  platform::ParticleSystem& MakeSystem(const std::string& name = "Sparks", platform::Transform* parent = nullptr) {
    auto& go = platform::GameObject::Create(name, parent);
    go.SetActive(false);
    auto& ps = go.AddComponent<platform::ParticleSystem>();
    ps.main().duration = 1.0f;
    ps.main().startLifetime = 10.0f;
    ps.main().startSpeed = 0.0f;
    ps.emission().rateOverTime = 8.0f;
    ps.shape().enabled = false;
    return ps;
  }
  static platform::ParticleSystem& Activate(platform::ParticleSystem& ps) {
    ps.gameObject().SetActive(true);
    return ps;
  }
  void Step(int frames = 1) { world.Step(frames, kDt); }

  support::TestWorld world;
};

inline std::vector<platform::Particle> Live(const platform::ParticleSystem& ps) {
  std::vector<platform::Particle> buffer(static_cast<size_t>(ps.main().maxParticles));
  buffer.resize(static_cast<size_t>(ps.GetParticles(buffer)));
  return buffer;
}

}  // namespace particletest
