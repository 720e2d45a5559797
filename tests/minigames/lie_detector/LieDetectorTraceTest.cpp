// The polygraphs' traces on the game clock: both green at their own amplitude for the first
// half second, then the liar's red spike for 0.8 s in every 2.8 s (thicker while red) against
// the innocent's small bump every 1.45 s, kept to the timetable however the frames fall; and
// the pen turned at the trace's newest particle.
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/core/Object.h"
#include "tests/minigames/lie_detector/LieDetectorFixture.h"

namespace lietest {
namespace {

class LieDetectorTraceTest : public LieDetectorFixture {
 protected:
  // Runs frames until `seconds` after the step started.
  void RunTo(double seconds) {
    while (Now() + kFrame * 0.5 < seconds) Run(1);
  }
};

TEST_F(LieDetectorTraceTest, BothTracesStartGreenAtTheirOwnAmplitudeForHalfASecond) {
  Start(true);
  MarkStart();
  for (int i : {0, 1}) {
    EXPECT_TRUE(green(i)) << i;
    EXPECT_FLOAT_EQ(amplitude(i), content::LieDetectorStep::kTraceAmplitude) << i;
  }
  RunTo(0.48);
  for (int i : {0, 1}) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(green(i));
    EXPECT_FLOAT_EQ(amplitude(i), content::LieDetectorStep::kTraceAmplitude);
    ASSERT_GT(trace(i).particleCount(), 0);
    std::vector<platform::Particle> drawn(static_cast<size_t>(trace(i).particleCount()));
    trace(i).GetParticles(drawn);
    for (const platform::Particle& p : drawn) EXPECT_EQ(p.startColor, LieDetectorBehaviour::kGreen);
  }
  RunTo(0.52);
  for (int i : {0, 1}) EXPECT_FLOAT_EQ(amplitude(i), 0.04f) << i;
}

TEST_F(LieDetectorTraceTest, EachTraceFollowsItsRhythm) {
  struct Moment {
    double at;
    float liar, innocent;  // amplitudes
    bool liarRed;
  };
  const Moment moments[] = {
      {0.3, 0.03f, 0.03f, false}, {0.6, 0.04f, 0.04f, false}, {1.0, 0.04f, 0.04f, false}, {2.05, 0.04f, 0.08f, false},
      {2.3, 0.04f, 0.04f, false}, {2.9, 0.2f, 0.04f, true},   {3.5, 0.02f, 0.08f, false}, {3.7, 0.02f, 0.04f, false},
      {5.0, 0.02f, 0.08f, false}, {5.7, 0.2f, 0.04f, true},   {6.2, 0.02f, 0.04f, false}, {6.45, 0.02f, 0.08f, false},
  };
  Start(false);  // the liar is the second one
  MarkStart();
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.at);
    RunTo(m.at);
    EXPECT_FLOAT_EQ(amplitude(1), m.liar);
    EXPECT_FLOAT_EQ(amplitude(0), m.innocent);
    EXPECT_EQ(red(1), m.liarRed);
    EXPECT_TRUE(green(0)) << "the innocent's trace never turns red";
  }
}

// The frames are a little longer than a sixtieth: a rhythm that waited its stretches one
// after the other would start each one late by part of a frame and drift off the timetable.
TEST_F(LieDetectorTraceTest, TheLiarIsRedForPointEightSecondsInEveryTwoPointEightAfterItsFirstTwoAndAHalf) {
  Start(true);
  MarkStart();
  constexpr double kFrameTime = 1.0 / 55.0;
  const float calmSize = trace(0).main().startSize.constant();
  std::vector<double> onsets, ends;
  bool wasRed = red(0);
  while (Now() < 30.0) {
    world().world().Step(1, kFrameTime);
    if (red(0) != wasRed) (red(0) ? onsets : ends).push_back(Now());
    wasRed = red(0);
    if (red(0)) {
      EXPECT_FLOAT_EQ(amplitude(0), 0.2f);
      EXPECT_GT(trace(0).main().startSize.constant(), calmSize * 1.4f) << "the spike is drawn thicker";
    } else {
      EXPECT_FLOAT_EQ(trace(0).main().startSize.constant(), calmSize);
    }
  }
  ASSERT_EQ(onsets.size(), 10u);
  for (size_t k = 0; k < onsets.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(onsets[k], 2.5 + 2.8 * static_cast<double>(k), kFrameTime);
    ASSERT_LT(k, ends.size());
    EXPECT_NEAR(ends[k], onsets[k] + 0.8, kFrameTime);
  }
}

TEST_F(LieDetectorTraceTest, ThePenLooksAtTheNewestParticleOfItsTrace) {
  Start(true);
  Run(200);  // into the first spike
  for (int i : {0, 1}) {
    SCOPED_TRACE(i);
    LieDetectorBehaviour& polygraph = detector(i);
    // No new particle from here on, and a frame of exactly one physics step.
    trace(i).Stop(false, platform::ParticleSystemStopBehavior::StopEmitting);
    world().world().Step(1, 0.02);
    std::vector<platform::Particle> drawn(static_cast<size_t>(trace(i).particleCount()));
    trace(i).GetParticles(drawn);
    const glm::vec3 needle = polygraph.m_needle->position();
    const glm::vec3 aim = drawn.back().position + needle + glm::vec3(polygraph.m_offset.x, polygraph.m_offset.y, 0.0f);
    // The particles moved on after the physics step: back by the newest one's last stretch.
    const glm::vec3 seen = aim - drawn.back().velocity * 0.02f;
    EXPECT_NEAR(glm::distance(polygraph.m_posToFollow, seen), 0.0f, 1e-3f);
    const glm::vec3 forward = polygraph.m_needle->rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(glm::dot(forward, glm::normalize(polygraph.m_posToFollow - needle)), 1.0f, 1e-4f);
    // The aim point is the head of the trace: at the emitter, within the swing.
    const glm::vec3 emitter = trace(i).transform().position();
    EXPECT_NEAR(polygraph.m_posToFollow.x, emitter.x, 0.05f);
    EXPECT_LE(std::abs(polygraph.m_posToFollow.y - emitter.y),
              amplitude(i) * content::LieDetectorStep::kTraceRadius + 0.05f);
  }
}

TEST_F(LieDetectorTraceTest, WithNoParticleLeftThePenStaysWhereItWas) {
  Start(true);
  Run(30);
  LieDetectorBehaviour& polygraph = detector(0);
  trace(0).Stop(true, platform::ParticleSystemStopBehavior::StopEmittingAndClear);
  const glm::vec3 aim = polygraph.m_posToFollow;
  const glm::quat turn = polygraph.m_needle->rotation();
  Run(10);
  EXPECT_EQ(polygraph.m_posToFollow, aim);
  EXPECT_EQ(polygraph.m_needle->rotation(), turn);
}

}  // namespace
}  // namespace lietest
