#include <gtest/gtest.h>

#include <cmath>

#include "UiObjects.h"
#include "support/TestWorld.h"
#include "ui/RectTransformPositionsLerp.h"

using uitest::RectOf;

namespace {

class PositionGlide : public ::testing::Test {
 protected:
  PositionGlide() {
    world.Step();  // a frame has passed, so the frame time is one step
    auto& object = uitest::MakeUiObject("Bar");
    glide = &object.AddComponent<RectTransformPositionsLerp>();
    glide->m_rect = &RectOf(object);
    glide->m_poses = {{0, 0}, {100, 0}, {0, -300}};
  }

  glm::vec2 position() const { return glide->m_rect->anchoredPosition(); }
  size_t sequences() { return world.engine().coroutines().RunningCount(); }

  support::TestWorld world;
  RectTransformPositionsLerp* glide = nullptr;
};

TEST_F(PositionGlide, CoversThreeTimesTheFrameTimeOfTheRemainingWayEachFrame) {
  glide->SetPos(1, false);
  // The first step is taken at once, then one per frame: a twentieth of what remains at 60 fps.
  EXPECT_NEAR(position().x, 100.0f * (1.0f - 0.95f), 1e-3f);
  world.Step(9);
  EXPECT_NEAR(position().x, 100.0f * (1.0f - std::pow(0.95f, 10.0f)), 1e-2f);
  EXPECT_TRUE(glide->isInLerp());
}

TEST_F(PositionGlide, SnapsOntoTheTargetOnceCloserThanTheArrivalDistance) {
  glide->SetPos(1, false);
  ASSERT_TRUE(world.StepUntil([&] { return !glide->isInLerp(); }, 600));
  EXPECT_EQ(position(), glm::vec2(100, 0));
  EXPECT_EQ(sequences(), 0u);
  world.Step(5);
  EXPECT_EQ(position(), glm::vec2(100, 0));
}

TEST_F(PositionGlide, TheSameIndexTwiceStartsOneMoveOnly) {
  glide->SetPos(1, false);
  world.Step(3);
  const glm::vec2 before = position();
  glide->SetPos(1, false);
  EXPECT_EQ(sequences(), 1u);
  EXPECT_EQ(position(), before);  // no second step was taken
}

TEST_F(PositionGlide, ANewIndexDuringAMoveRetargetsTheRunningOne) {
  glide->SetPos(1, false);
  world.Step(5);
  glide->SetPos(2, false);
  EXPECT_EQ(sequences(), 1u);
  ASSERT_TRUE(world.StepUntil([&] { return !glide->isInLerp(); }, 600));
  EXPECT_EQ(position(), glm::vec2(0, -300));
  EXPECT_EQ(glide->currentIndex(), 2);
}

TEST_F(PositionGlide, AnInstantCallDuringAMoveStopsItAndPlacesTheRectangle) {
  glide->SetPos(1, false);
  world.Step(5);
  glide->SetPos(2, true);
  EXPECT_EQ(position(), glm::vec2(0, -300));
  EXPECT_FALSE(glide->isInLerp());
  EXPECT_EQ(sequences(), 0u);
  world.Step(10);
  EXPECT_EQ(position(), glm::vec2(0, -300));
}

TEST_F(PositionGlide, AnInstantCallToTheCurrentIndexStillPlacesTheRectangle) {
  glide->SetPos(1, true);
  glide->m_rect->SetAnchoredPosition({7, 7});
  glide->SetPos(1, true);
  EXPECT_EQ(position(), glm::vec2(100, 0));
}

TEST_F(PositionGlide, AHiddenObjectDoesNotGlide) {
  glide->gameObject().SetActive(false);
  glide->SetPos(1, false);
  EXPECT_EQ(glide->currentIndex(), -1);
  EXPECT_FALSE(glide->isInLerp());
  glide->gameObject().SetActive(true);
  world.Step(10);
  EXPECT_EQ(position(), glm::vec2(0, 0));
  EXPECT_FALSE(world.logs().Contains(platform::LogLevel::Error, "Coroutine"));
}

TEST_F(PositionGlide, AnIndexWithNoStoredPositionIsLoggedAndIgnored) {
  glide->SetPos(1, true);
  glide->SetPos(3, false);
  glide->SetPos(-1, true);
  EXPECT_EQ(position(), glm::vec2(100, 0));
  EXPECT_EQ(glide->currentIndex(), 1);
  EXPECT_EQ(world.logs().Count("RectTransformPositionsLerp - no entry at index"), 2);
}

}  // namespace
