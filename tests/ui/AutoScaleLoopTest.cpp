#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/TestWorld.h"
#include "ui/AutoScaleLoop.h"

namespace {

class ScalePulse : public ::testing::Test {
 protected:
  ScalePulse() {
    world.Step();
    object = &platform::GameObject::Create("Coin");
    object->SetActive(false);
    pulse = &object->AddComponent<AutoScaleLoop>();
    pulse->scales = {glm::vec3(1.0f), glm::vec3(2.0f, 3.0f, 1.0f)};
    // Rises from 0 to 1 over ten seconds of curve time, then holds.
    pulse->curve = platform::AnimationCurve::Linear(0, 0, 10, 1);
    pulse->speed = 2.0f;
  }

  glm::vec3 scale() const { return object->transform().localScale(); }
  // Where the pulse stands at the game's running time.
  static float Factor() { return platform::Time::time() * 2.0f / 10.0f; }
  size_t sequences() { return world.engine().coroutines().RunningCount(); }

  support::TestWorld world;
  platform::GameObject* object = nullptr;
  AutoScaleLoop* pulse = nullptr;
};

TEST_F(ScalePulse, FollowsTheCurveOverTheGamesRunningTime) {
  object->SetActive(true);
  pulse->StartLoop();
  world.Step(30);
  const float f = Factor();
  ASSERT_GT(f, 0.05f);
  EXPECT_NEAR(scale().x, 1.0f + f, 1e-4f);
  EXPECT_NEAR(scale().y, 1.0f + 2.0f * f, 1e-4f);
  EXPECT_FLOAT_EQ(scale().z, 1.0f);
}

TEST_F(ScalePulse, StoppingEasesBackToRestWithinASecondThenSnaps) {
  object->SetActive(true);
  pulse->StartLoop();
  world.Step(60);
  pulse->StopLoop();
  world.Step(2);
  const glm::vec3 easing = scale();
  EXPECT_GT(easing.y, 1.0f);
  EXPECT_LT(easing.y, 1.0f + 2.0f * Factor());
  world.StepSeconds(1.1);
  EXPECT_EQ(scale(), glm::vec3(1.0f));
  EXPECT_EQ(sequences(), 0u);
  EXPECT_FALSE(pulse->looping());
}

TEST_F(ScalePulse, OnTheWayBackEachFrameCoversEightTimesItsDurationOfTheRemainingDistance) {
  object->SetActive(true);
  pulse->StartLoop();
  world.Step(60);
  pulse->StopLoop();
  float y = scale().y;
  ASSERT_GT(y, 1.2f);
  for (int frame = 1; frame <= 6; ++frame) {
    SCOPED_TRACE(frame);
    world.Step(1, 0.02);
    y += (1.0f - y) * 8.0f * platform::Time::deltaTime();
    EXPECT_NEAR(scale().y, y, 1e-4f);
  }
}

TEST_F(ScalePulse, LoopOnEnableStartsPulsingFromRestWheneverTheObjectIsShown) {
  pulse->loopOnEnable = true;
  object->transform().SetLocalScale(glm::vec3(5.0f));
  object->SetActive(true);
  EXPECT_TRUE(pulse->looping());
  world.Step(20);
  EXPECT_GT(scale().x, 1.0f);

  object->SetActive(false);
  object->transform().SetLocalScale(glm::vec3(5.0f));
  object->SetActive(true);
  EXPECT_EQ(sequences(), 1u);
  world.Step();
  EXPECT_NEAR(scale().x, 1.0f + Factor(), 1e-4f);
}

TEST_F(ScalePulse, ALoopWantedWhileHiddenStartsWhenTheObjectIsShown) {
  pulse->StartLoop();
  EXPECT_TRUE(pulse->looping());
  EXPECT_EQ(sequences(), 0u);
  object->SetActive(true);
  EXPECT_EQ(sequences(), 1u);
  world.Step(10);
  EXPECT_NEAR(scale().x, 1.0f + Factor(), 1e-4f);
}

TEST_F(ScalePulse, StartingAgainRestartsTheOnePulse) {
  object->SetActive(true);
  pulse->StartLoop();
  world.Step(5);
  pulse->StopLoop();
  pulse->StartLoop();
  EXPECT_EQ(sequences(), 1u);
  world.Step(30);
  EXPECT_NEAR(scale().x, 1.0f + Factor(), 1e-4f);  // pulsing, not easing back
}

}  // namespace
