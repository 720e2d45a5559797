#include <gtest/gtest.h>

#include "UiObjects.h"
#include "support/TestWorld.h"
#include "ui/RectTransformSizeLerp.h"

using uitest::RectOf;

namespace {

class SizeGlide : public ::testing::Test {
 protected:
  SizeGlide() {
    world.Step();  // a frame has passed, so the frame time is one step
    object = &uitest::MakeUiObject("TitleBar");
    object->SetActive(false);
    glide = &object->AddComponent<RectTransformSizeLerp>();
    glide->m_sizes = {{0, 0}, {800, 120}, {400, 120}};
    glide->OnLerpDoneAction = [this] { ++done; };
    object->SetActive(true);
    glide->SetPos(0, true);
  }

  glm::vec2 size() const { return RectOf(*object).sizeDelta(); }
  size_t sequences() { return world.engine().coroutines().RunningCount(); }
  bool Arrive() {
    return world.StepUntil([&] { return !glide->IsInLerp(); }, 600);
  }

  support::TestWorld world;
  platform::GameObject* object = nullptr;
  RectTransformSizeLerp* glide = nullptr;
  int done = 0;
};

TEST_F(SizeGlide, TakesItsOwnRectangleWhenNoneIsGiven) { EXPECT_EQ(glide->m_rect.get(), &RectOf(*object)); }

TEST_F(SizeGlide, OpensByAShareOfTheRemainingWayEachFrameThenSnapsAndTellsItsOwner) {
  glide->SetPos(1, false);
  EXPECT_NEAR(size().y, 120.0f * 0.05f, 1e-3f);  // three times one sixtieth of the way, at once
  EXPECT_TRUE(glide->IsInLerp());
  EXPECT_TRUE(glide->IsVisible());
  ASSERT_TRUE(Arrive());
  EXPECT_EQ(size(), glm::vec2(800, 120));
  EXPECT_EQ(done, 1);
  world.Step(5);
  EXPECT_EQ(done, 1);
}

TEST_F(SizeGlide, TheSameIndexTwiceStartsOneGlideOnly) {
  glide->SetPos(1, false);
  world.Step(2);
  const glm::vec2 before = size();
  glide->SetPos(1, false);
  EXPECT_EQ(sequences(), 1u);
  EXPECT_EQ(size(), before);
  ASSERT_TRUE(Arrive());
  EXPECT_EQ(done, 1);
}

TEST_F(SizeGlide, AnInstantCallDuringAGlideSetsTheSizeAtOnceWithoutTellingTheOwner) {
  glide->SetPos(1, false);
  world.Step(5);
  glide->SetPos(2, true);
  EXPECT_EQ(size(), glm::vec2(400, 120));
  EXPECT_FALSE(glide->IsInLerp());
  world.Step(30);
  EXPECT_EQ(size(), glm::vec2(400, 120));
  EXPECT_EQ(done, 0);
  EXPECT_EQ(sequences(), 0u);
}

TEST_F(SizeGlide, ATargetDifferingOnlyInWidthEndsAfterOneStepAndSnapsTheWidthOnTheNextFrame) {
  glide->SetPos(1, true);
  glide->SetPos(2, false);
  EXPECT_NEAR(size().x, 800.0f - 400.0f * 0.05f, 1e-3f);
  EXPECT_TRUE(glide->IsInLerp());
  world.Step();
  EXPECT_EQ(size(), glm::vec2(400, 120));
  EXPECT_FALSE(glide->IsInLerp());
  EXPECT_EQ(done, 1);
}

TEST_F(SizeGlide, ANewIndexDuringAGlideRetargetsIt) {
  glide->SetPos(1, false);
  world.Step(10);
  glide->SetPos(0, false);
  EXPECT_EQ(sequences(), 1u);
  ASSERT_TRUE(Arrive());
  EXPECT_EQ(size(), glm::vec2(0, 0));
  EXPECT_FALSE(glide->IsVisible());
  EXPECT_EQ(done, 1);
}

TEST_F(SizeGlide, HidingTheObjectMidGlideLeavesItGlidingUntilAnInstantCall) {
  glide->SetPos(1, false);
  world.Step(3);
  object->SetActive(false);
  object->SetActive(true);
  const glm::vec2 stuck = size();
  // Still counted as gliding: a new index only retargets a glide that no longer runs.
  EXPECT_TRUE(glide->IsInLerp());
  glide->SetPos(2, false);
  world.Step(30);
  EXPECT_EQ(size(), stuck);
  glide->SetPos(2, true);
  EXPECT_FALSE(glide->IsInLerp());
  glide->SetPos(1, false);
  ASSERT_TRUE(Arrive());
  EXPECT_EQ(size(), glm::vec2(800, 120));
}

TEST_F(SizeGlide, AHiddenBarTakesTheIndexButDoesNotGlide) {
  object->SetActive(false);
  glide->SetPos(1, false);
  EXPECT_EQ(glide->currentIndex(), 1);
  EXPECT_FALSE(glide->IsInLerp());
  object->SetActive(true);
  glide->SetPos(1, false);  // the same index again: nothing
  world.Step(10);
  EXPECT_EQ(size(), glm::vec2(0, 0));
}

TEST_F(SizeGlide, VisibleWithAnyWidthOrHeight) {
  glide->m_sizes = {{0, 0}, {0, 10}, {10, 0}};
  glide->SetPos(0, true);
  EXPECT_FALSE(glide->IsVisible());
  glide->SetPos(1, true);
  EXPECT_TRUE(glide->IsVisible());
  glide->SetPos(2, true);
  EXPECT_TRUE(glide->IsVisible());
}

}  // namespace
