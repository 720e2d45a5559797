#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "ParticleFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/TestWorld.h"

using particletest::kDt;
using particletest::Live;
using platform::Color;
using platform::GameObject;
using platform::Particle;
using platform::ParticleBurst;
using platform::ParticleSystem;
using platform::ParticleSystemSimulationSpace;

namespace {

using ParticleMotionTest = particletest::ParticleFixture;

}  // namespace
TEST_F(ParticleMotionTest, WorldParticlesStayBehindAMovingEmitterAndLocalOnesGoAlong) {
  for (auto space : {ParticleSystemSimulationSpace::Local, ParticleSystemSimulationSpace::World}) {
    ParticleSystem& ps = MakeSystem(space == ParticleSystemSimulationSpace::World ? "Trail" : "Halo");
    ps.main().simulationSpace = space;
    ps.emission().rateOverTime = 0.0f;
    ps.emission().SetBursts({ParticleBurst(0.0f, 1)});
    Activate(ps);
    Step();
    ps.transform().SetPosition({3, 0, 0});
    Step();
    float x = ps.bounds().center.x;
    EXPECT_FLOAT_EQ(x, space == ParticleSystemSimulationSpace::World ? 0.0f : 3.0f);
  }
}

TEST_F(ParticleMotionTest, AMovingEmitterGivesOffItsRatePerUnitOfDistanceAlongItsPath) {
  ParticleSystem& ps = MakeSystem();
  ps.main().simulationSpace = ParticleSystemSimulationSpace::World;
  ps.emission().rateOverTime = 0.0f;
  ps.emission().rateOverDistance = 5.0f;
  Activate(ps);
  Step();
  EXPECT_EQ(ps.particleCount(), 0);
  for (int i = 1; i <= 8; ++i) {
    ps.transform().SetPosition({0.25f * static_cast<float>(i), 0, 0});
    Step();
  }
  EXPECT_EQ(ps.particleCount(), 10);
  std::vector<Particle> live = Live(ps);
  std::vector<float> xs;
  for (const Particle& p : live) xs.push_back(p.position.x);
  EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()));
  EXPECT_GT(xs.front(), 0.0f);
  EXPECT_LE(xs.back(), 2.0f);
  EXPECT_GT(xs.back() - xs.front(), 1.5f);  // spread along the way, not heaped at the frames' ends
}

TEST_F(ParticleMotionTest, GravityPullsParticlesDown) {
  ParticleSystem& ps = MakeSystem();
  ps.main().gravityModifier = 1.0f;
  ps.emission().rateOverTime = 0.0f;
  ps.emission().SetBursts({ParticleBurst(0.0f, 1)});
  Activate(ps);
  Step(8);
  ASSERT_EQ(ps.particleCount(), 1);
  EXPECT_NEAR(Live(ps)[0].velocity.y, -9.81f, 1e-4f);
  EXPECT_LT(Live(ps)[0].position.y, -4.0f);
}

TEST_F(ParticleMotionTest, AnEdgeScaledAlongXSpreadsTheParticlesAsWideAsItsScale) {
  ParticleSystem& ps = MakeSystem();
  ps.shape().enabled = true;
  ps.shape().shapeType = platform::ParticleSystemShapeType::Edge;
  ps.shape().radius = 1.0f;
  ps.emission().rateOverTime = 400.0f;
  for (float amplitude : {0.04f, 0.2f}) {
    SCOPED_TRACE(amplitude);
    ps.Clear();
    ps.shape().scale = {amplitude, 1, 1};
    Activate(ps);
    Step();
    float widest = 0.0f;
    for (const Particle& p : Live(ps)) widest = std::max(widest, std::abs(p.position.x));
    EXPECT_LE(widest, amplitude);
    EXPECT_GT(widest, amplitude * 0.8f);
  }
}

TEST_F(ParticleMotionTest, AStoppedGameClockFreezesItUnlessItRunsOnRealTime) {
  ParticleSystem& scaled = Activate(MakeSystem("Scaled"));
  ParticleSystem& unscaled = MakeSystem("Unscaled");
  unscaled.main().useUnscaledTime = true;
  Activate(unscaled);
  platform::Time::SetTimeScale(0.0f);
  Step(8);
  EXPECT_EQ(scaled.particleCount(), 0);
  EXPECT_EQ(unscaled.particleCount(), 8);
}

namespace {

// Ten frames of a spray with every setting drawn between two values, on a game seeded
// with `seed`; `fixedSeed` fixes the system's own.
std::vector<Particle> Spray(uint32_t seed, std::optional<uint32_t> fixedSeed = std::nullopt) {
  support::TestWorld run({.seed = seed});
  auto& ps = GameObject::Create("Spray").AddComponent<ParticleSystem>();
  if (fixedSeed) {
    ps.useAutoRandomSeed = false;
    ps.randomSeed = *fixedSeed;
  }
  ps.main().startSpeed = platform::MinMaxCurve::Between(1.0f, 3.0f);
  ps.main().startSize = platform::MinMaxCurve::Between(0.1f, 0.3f);
  ps.main().startColor = platform::MinMaxGradient::Between(Color::Red(), Color::Blue());
  ps.shape().shapeType = platform::ParticleSystemShapeType::Circle;
  ps.emission().rateOverTime = 50.0f;
  run.Step(10, kDt);
  return Live(ps);
}

bool Same(const std::vector<Particle>& a, const std::vector<Particle>& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const Particle& p, const Particle& q) {
           return p.position == q.position && p.velocity == q.velocity && p.startSize == q.startSize &&
                  p.startColor == q.startColor && p.remainingLifetime == q.remainingLifetime;
         });
}

}  // namespace

TEST(ParticleDeterminismTest, TheSameSeedGivesTheSameParticles) {
  std::vector<Particle> first = Spray(7);
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(Same(first, Spray(7)));
  EXPECT_FALSE(Same(first, Spray(8)));
}

TEST(ParticleDeterminismTest, AFixedSeedGivesTheSameParticlesWhateverTheGamesSeed) {
  EXPECT_TRUE(Same(Spray(1, 42u), Spray(2, 42u)));
  EXPECT_FALSE(Same(Spray(1, 42u), Spray(1, 43u)));
}
