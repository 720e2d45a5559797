#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "support/TestWorld.h"
#include "ui/ScaleBounce.h"

namespace {

class ScaleBouncing : public ::testing::Test {
 protected:
  ScaleBouncing() {
    world.Step();
    object = &platform::GameObject::Create("Counter");
    bounce = &object->AddComponent<ScaleBounce>();
    // Swells to its top half-way, back by the end.
    bounce->curve = platform::AnimationCurve({{0, 0, 2, 2}, {0.5f, 1}, {1, 0, -2, -2}});
    bounce->speed = 2.0f;  // half a second
    bounce->force = 0.5f;
  }

  glm::vec3 scale() const { return object->transform().localScale(); }
  size_t sequences() { return world.engine().coroutines().RunningCount(); }

  support::TestWorld world;
  platform::GameObject* object = nullptr;
  ScaleBounce* bounce = nullptr;
};

TEST_F(ScaleBouncing, SwellsByTheCurveTimesTheForceAndSettlesAtOne) {
  bounce->Bounce();
  EXPECT_EQ(scale(), glm::vec3(1.0f));  // the curve starts at 0
  world.Step(15);                       // progress 0.5: the top
  EXPECT_NEAR(scale().x, 1.5f, 1e-3f);
  EXPECT_NEAR(scale().y, 1.5f, 1e-3f);
  EXPECT_NEAR(scale().z, 1.5f, 1e-3f);
  world.Step(16);
  EXPECT_EQ(scale(), glm::vec3(1.0f));
  EXPECT_EQ(sequences(), 0u);
}

TEST_F(ScaleBouncing, OnlyYStretchesTheHeightAlone) {
  bounce->onlyY = true;
  bounce->Bounce();
  world.Step(15);
  EXPECT_NEAR(scale().y, 1.5f, 1e-3f);
  EXPECT_EQ(scale().x, 1.0f);
  EXPECT_EQ(scale().z, 1.0f);
}

TEST_F(ScaleBouncing, BouncingDuringABounceRestartsFromTheStart) {
  bounce->Bounce();
  world.Step(10);
  ASSERT_GT(scale().x, 1.2f);
  bounce->Bounce();
  EXPECT_EQ(scale(), glm::vec3(1.0f));
  EXPECT_EQ(sequences(), 1u);
  world.Step(15);
  EXPECT_NEAR(scale().x, 1.5f, 1e-3f);  // a full bounce from the restart
}

TEST_F(ScaleBouncing, AHiddenObjectIgnoresIt) {
  object->SetActive(false);
  bounce->Bounce();
  EXPECT_EQ(sequences(), 0u);
  EXPECT_FALSE(world.logs().Contains(platform::LogLevel::Error, "Coroutine"));
}

}  // namespace
