#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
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

using ParticleSystemTest = particletest::ParticleFixture;

}  // namespace

TEST_F(ParticleSystemTest, ItGivesOffItsRateEverySecond) {
  ParticleSystem& ps = Activate(MakeSystem());
  EXPECT_TRUE(ps.isPlaying());
  Step(8);
  EXPECT_EQ(ps.particleCount(), 8);
  Step(8);
  EXPECT_EQ(ps.particleCount(), 16);
  EXPECT_TRUE(ps.isEmitting());
}

TEST_F(ParticleSystemTest, ParticlesGoAtTheEndOfTheirLife) {
  ParticleSystem& ps = MakeSystem();
  ps.main().startLifetime = 0.5f;
  Activate(ps);
  Step(20);
  EXPECT_EQ(ps.particleCount(), 4);  // born in the last half second
  for (const Particle& p : Live(ps)) EXPECT_GT(p.remainingLifetime, 0.0f);
}

TEST_F(ParticleSystemTest, BurstsComeAtTheirTimesAndRepeatTheirCycles) {
  ParticleSystem& ps = MakeSystem();
  ps.main().loop = false;
  ps.emission().rateOverTime = 0.0f;
  ParticleBurst repeated(0.5f, 3);
  repeated.cycleCount = 2;
  repeated.repeatInterval = 0.25f;
  ps.emission().SetBursts({ParticleBurst(0.0f, 5), repeated});
  Activate(ps);
  Step();
  EXPECT_EQ(ps.particleCount(), 5);
  Step(4);
  EXPECT_EQ(ps.particleCount(), 8);
  Step(2);
  EXPECT_EQ(ps.particleCount(), 11);
  Step(8);
  EXPECT_EQ(ps.particleCount(), 11);
  // A cycle that does not repeat stops giving off, and plays on while its particles live.
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, ALoopingSystemBurstsAgainEachCycle) {
  ParticleSystem& ps = MakeSystem();
  ps.main().duration = 0.5f;
  ps.emission().rateOverTime = 0.0f;
  ps.emission().SetBursts({ParticleBurst(0.0f, 2)});
  Activate(ps);
  Step(8);
  EXPECT_EQ(ps.particleCount(), 4);
  Step();
  EXPECT_EQ(ps.particleCount(), 6);
}

TEST(ParticleBurstTest, ABurstOfARangeGivesOffANumberWithinIt) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    support::TestWorld run({.seed = seed});
    auto& ps = GameObject::Create("Coins").AddComponent<ParticleSystem>();
    ps.emission().rateOverTime = 0.0f;
    ps.emission().SetBursts({ParticleBurst(0.0f, 2, 4)});
    run.Step(1, kDt);
    EXPECT_GE(ps.particleCount(), 2);
    EXPECT_LE(ps.particleCount(), 4);
  }
}

TEST_F(ParticleSystemTest, NoMoreThanTheMaximumLiveAtOnce) {
  ParticleSystem& ps = MakeSystem();
  ps.emission().rateOverTime = 1000.0f;
  ps.main().maxParticles = 20;
  Activate(ps);
  Step(3);
  EXPECT_EQ(ps.particleCount(), 20);
}

TEST_F(ParticleSystemTest, StopEndsTheEmissionButTheLiveParticlesFinishTheirLives) {
  ParticleSystem& ps = MakeSystem();
  ps.main().startLifetime = 1.0f;
  Activate(ps);
  Step(8);
  ASSERT_EQ(ps.particleCount(), 8);
  ps.Stop();
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_TRUE(ps.IsAlive());
  Step();
  EXPECT_EQ(ps.particleCount(), 7);  // only the oldest went
  Step(7);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleSystemTest, StoppingAndClearingOrClearingRemovesEveryParticle) {
  ParticleSystem& ps = Activate(MakeSystem());
  Step(4);
  ps.Clear();
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_TRUE(ps.isPlaying());
  Step(2);
  EXPECT_EQ(ps.particleCount(), 2);
  ps.Stop(true, platform::ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_TRUE(ps.isStopped());
}

TEST_F(ParticleSystemTest, StopThenPlayStartsANewCycleBesideTheOldParticles) {
  ParticleSystem& ps = MakeSystem();
  ps.emission().rateOverTime = 0.0f;
  ps.emission().SetBursts({ParticleBurst(0.0f, 3)});
  Activate(ps);
  Step(4);
  ps.Stop();
  ps.Play();
  Step();
  EXPECT_EQ(ps.particleCount(), 6);
  EXPECT_FLOAT_EQ(ps.time(), 0.125f);
}

TEST_F(ParticleSystemTest, PauseFreezesEverythingUntilPlay) {
  ParticleSystem& ps = MakeSystem();
  ps.main().startSpeed = 2.0f;
  Activate(ps);
  Step(4);
  ps.Pause();
  EXPECT_TRUE(ps.isPaused());
  EXPECT_FALSE(ps.isPlaying());
  std::vector<Particle> before = Live(ps);
  Step(4);
  std::vector<Particle> after = Live(ps);
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i].position, before[i].position);
  ps.Play();
  Step();
  EXPECT_EQ(ps.particleCount(), 5);
  EXPECT_FLOAT_EQ(ps.time(), 0.625f);
}

TEST_F(ParticleSystemTest, ANonPlayingSystemWaitsForPlayAndDeactivatingClearsIt) {
  ParticleSystem& ps = MakeSystem();
  ps.main().playOnAwake = false;
  Activate(ps);
  Step(4);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isPlaying());
  ps.Play();
  Step(4);
  EXPECT_EQ(ps.particleCount(), 4);
  ps.gameObject().SetActive(false);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, ComingBackActiveRestartsASystemThatPlaysOnAwake) {
  ParticleSystem& ps = Activate(MakeSystem());
  Step(4);
  ps.gameObject().SetActive(false);
  Activate(ps);
  EXPECT_TRUE(ps.isPlaying());
  Step();
  EXPECT_EQ(ps.particleCount(), 1);
  EXPECT_FLOAT_EQ(ps.time(), 0.125f);
}

TEST_F(ParticleSystemTest, PlayAndStopReachTheChildSystemsUnlessToldNot) {
  ParticleSystem& parent = MakeSystem("Prison");
  parent.main().playOnAwake = false;
  ParticleSystem& child = MakeSystem("Stars", &parent.transform());
  child.main().playOnAwake = false;
  Activate(child);
  Activate(parent);
  parent.Play();
  EXPECT_TRUE(child.isPlaying());
  parent.Stop(false);
  EXPECT_TRUE(child.isPlaying());
  parent.Play(false);
  parent.Stop();
  EXPECT_FALSE(child.isPlaying());
}

TEST_F(ParticleSystemTest, TheNewestParticleIsReadLast) {
  ParticleSystem& ps = Activate(MakeSystem());
  Step(6);
  std::vector<Particle> live = Live(ps);
  ASSERT_EQ(live.size(), 6u);
  EXPECT_TRUE(std::is_sorted(live.begin(), live.end(), [](const Particle& a, const Particle& b) {
    return a.remainingLifetime < b.remainingLifetime;
  }));
  // A smaller buffer takes the oldest ones.
  std::vector<Particle> two(2);
  EXPECT_EQ(ps.GetParticles(two), 2);
  EXPECT_EQ(two[0].remainingLifetime, live[0].remainingLifetime);
}

TEST_F(ParticleSystemTest, ParticlesSetBackReplaceTheLiveOnesAndThoseWithNoLifeGo) {
  ParticleSystem& ps = Activate(MakeSystem());
  Step(3);
  std::vector<Particle> live = Live(ps);
  live[0].position = {5, 5, 0};
  live[1].remainingLifetime = 0.0f;
  ps.SetParticles(live);
  std::vector<Particle> now = Live(ps);
  ASSERT_EQ(now.size(), 2u);
  EXPECT_EQ(now[0].position, glm::vec3(5, 5, 0));
}

TEST(ParticleSetUpTest, ContentTurningPlayOnAwakeOffRightAfterAddingKeepsTheSystemStill) {
  support::TestWorld world;
  auto& ps = GameObject::Create("Badge").AddComponent<ParticleSystem>();
  ps.main().playOnAwake = false;
  world.Step(4, kDt);
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_EQ(ps.particleCount(), 0);
  ps.Play();
  world.Step(1, kDt);
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_EQ(ps.particleCount(), 1);  // ten a second by default
}
