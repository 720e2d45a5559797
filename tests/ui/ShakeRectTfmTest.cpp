#include <gtest/gtest.h>

#include "UiObjects.h"
#include "support/TestWorld.h"
#include "ui/ShakeRectTfm.h"

using uitest::RectOf;

namespace {

class RectShake : public ::testing::Test {
 protected:
  RectShake() {
    world.Step();
    object = &uitest::MakeUiObject("Wallet");
    object->SetActive(false);
    RectOf(*object).SetAnchoredPosition({50, 20});
    shake = &object->AddComponent<ShakeRectTfm>();
    shake->rect = &RectOf(*object);
    // Out to the right, back through the middle, out to the left, home.
    shake->shakeXCurve = platform::AnimationCurve({{0, 0, 4, 4}, {0.25f, 1}, {0.75f, -1}, {1, 0, 4, 4}});
    shake->force = 10.0f;
    shake->speed = 2.0f;  // half a second
    object->SetActive(true);
  }

  glm::vec2 position() const { return RectOf(*object).anchoredPosition(); }
  size_t sequences() { return world.engine().coroutines().RunningCount(); }

  support::TestWorld world;
  platform::GameObject* object = nullptr;
  ShakeRectTfm* shake = nullptr;
};

TEST_F(RectShake, MovesOnlyTheXByTheCurveTimesTheForceThenComesHome) {
  shake->Shake();
  // The first step is taken at once: progress is one frame times the speed.
  EXPECT_NEAR(shake->progress(), 2.0f / 60.0f, 1e-5f);
  EXPECT_NEAR(position().x, 50.0f + shake->shakeXCurve.Evaluate(2.0f / 60.0f) * 10.0f, 1e-4f);
  world.Step(7);  // progress 0.2667, near the right extreme
  EXPECT_GT(position().x, 58.0f);
  EXPECT_FLOAT_EQ(position().y, 20.0f);
  world.Step(15);  // progress 0.7667, near the left extreme
  EXPECT_LT(position().x, 42.0f);
  world.Step(10);
  EXPECT_FLOAT_EQ(shake->progress(), 0.0f);
  EXPECT_EQ(sequences(), 0u);
  EXPECT_EQ(position(), glm::vec2(50, 20));
}

TEST_F(RectShake, ShakingDuringAShakeRestartsItsProgressWithoutASecondSequence) {
  shake->Shake();
  world.Step(20);
  shake->Shake();
  EXPECT_FLOAT_EQ(shake->progress(), 0.0f);
  EXPECT_EQ(sequences(), 1u);
  world.Step();
  EXPECT_NEAR(shake->progress(), 2.0f / 60.0f, 1e-5f);
  // A full half second from the restart, not from the first call.
  world.Step(20);
  EXPECT_GT(shake->progress(), 0.0f);
  world.Step(10);
  EXPECT_EQ(sequences(), 0u);
}

TEST_F(RectShake, AHiddenObjectDoesNotShake) {
  object->SetActive(false);
  shake->Shake();
  EXPECT_EQ(sequences(), 0u);
  EXPECT_FLOAT_EQ(shake->progress(), 0.0f);
  EXPECT_FALSE(world.logs().Contains(platform::LogLevel::Error, "Coroutine"));
}

TEST_F(RectShake, ShowingTheObjectAgainPutsItBackAtRest) {
  shake->Shake();
  world.Step(7);
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(position(), glm::vec2(50, 20));
  EXPECT_FLOAT_EQ(shake->progress(), 0.0f);
  shake->Shake();  // a new shake can start
  EXPECT_EQ(sequences(), 1u);
}

}  // namespace
