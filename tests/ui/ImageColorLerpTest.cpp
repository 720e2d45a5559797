#include <gtest/gtest.h>

#include "UiObjects.h"
#include "platform/ui/Image.h"
#include "support/TestWorld.h"
#include "ui/ImageColorLerp.h"

using platform::Color;

namespace {

class ColorGlide : public ::testing::Test {
 protected:
  ColorGlide() {
    world.Step();
    auto& object = uitest::MakeUiObject("Slot");
    object.SetActive(false);
    image = &object.AddComponent<platform::Image>();
    glide = &object.AddComponent<ImageColorLerp>();
    glide->m_colors = {Color(0, 0, 0, 1), Color(1, 1, 1, 1), Color(1, 0, 0, 1), Color(0, 1, 0, 1)};
    object.SetActive(true);
    glide->SetColor(0, true);
  }

  bool Arrive() {
    return world.StepUntil([&] { return !glide->isInLerp(); }, 600);
  }

  support::TestWorld world;
  platform::Image* image = nullptr;
  ImageColorLerp* glide = nullptr;
};

TEST_F(ColorGlide, TakesTheImageOfItsObjectWhenNoneIsGiven) { EXPECT_EQ(glide->m_img.get(), image); }

TEST_F(ColorGlide, BlendsTowardTheTargetThenSnapsOntoIt) {
  glide->SetColor(1, false);
  EXPECT_NEAR(image->color.r, 0.05f, 1e-4f);
  world.Step(10);
  EXPECT_GT(image->color.r, 0.3f);
  EXPECT_LT(image->color.r, 1.0f);
  ASSERT_TRUE(Arrive());
  EXPECT_EQ(image->color, Color(1, 1, 1, 1));
}

TEST_F(ColorGlide, ATargetWithTheSameChannelSumEndsAfterOneStepAndSnapsOnTheNextFrame) {
  glide->SetColor(2, true);
  glide->SetColor(3, false);
  EXPECT_NEAR(image->color.g, 0.05f, 1e-4f);
  EXPECT_TRUE(glide->isInLerp());
  world.Step();
  EXPECT_EQ(image->color, Color(0, 1, 0, 1));
  EXPECT_FALSE(glide->isInLerp());
}

TEST_F(ColorGlide, TheCurrentIndexAgainDoesNothingButAnInstantCallStopsAGlide) {
  glide->SetColor(0, false);
  EXPECT_FALSE(glide->isInLerp());
  glide->SetColor(1, false);
  world.Step(3);
  glide->SetColor(1, false);
  EXPECT_EQ(world.engine().coroutines().RunningCount(), 1u);
  glide->SetColor(2, true);
  EXPECT_EQ(image->color, Color(1, 0, 0, 1));
  world.Step(10);
  EXPECT_EQ(image->color, Color(1, 0, 0, 1));
  EXPECT_EQ(world.engine().coroutines().RunningCount(), 0u);
}

TEST_F(ColorGlide, ANewIndexDuringAGlideRetargetsIt) {
  glide->SetColor(1, false);
  world.Step(5);
  glide->SetColor(2, false);
  ASSERT_TRUE(Arrive());
  EXPECT_EQ(image->color, Color(1, 0, 0, 1));
}

}  // namespace
