#include <gtest/gtest.h>

#include "UiObjects.h"
#include "platform/core/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "support/TestWorld.h"
#include "ui/CanvasGroupFade.h"

namespace {

class CanvasGroupFading : public ::testing::Test {
 protected:
  CanvasGroupFading() {
    platform::Log::SetLevel(platform::LogLevel::Debug);
    world.Step();
    object = &uitest::MakeUiObject("Backdrop");
    object->SetActive(false);
    group = &object->AddComponent<platform::CanvasGroup>();
    fade = &object->AddComponent<CanvasGroupFade>();
    fade->m_fadeSpeed = 2.0f;  // half a second from one end to the other
    fade->onHideAction = [this] { ++hidden; };
    object->SetActive(true);
  }
  ~CanvasGroupFading() override { platform::Log::SetLevel(platform::LogLevel::Info); }

  bool Settle() {
    return world.StepUntil([&] { return !fade->isInLerp(); }, 600);
  }

  support::TestWorld world;
  platform::GameObject* object = nullptr;
  platform::CanvasGroup* group = nullptr;
  CanvasGroupFade* fade = nullptr;
  int hidden = 0;
};

TEST_F(CanvasGroupFading, TakesTheGroupOfItsObjectWhenNoneIsGiven) { EXPECT_EQ(fade->m_canvasGroup.get(), group); }

TEST_F(CanvasGroupFading, HidingFadesToZeroAtItsSpeedThenTellsTheOwnerOnce) {
  fade->SetAlpha(false, false);
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Debug, "Backdrop  True"));
  EXPECT_NEAR(group->alpha, 1.0f - 2.0f / 60.0f, 1e-5f);
  world.Step(15);
  EXPECT_NEAR(group->alpha, 1.0f - 16 * 2.0f / 60.0f, 1e-4f);
  EXPECT_EQ(hidden, 0);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(group->alpha, 0.0f);
  EXPECT_EQ(hidden, 1);
  world.Step(10);
  EXPECT_EQ(hidden, 1);
}

TEST_F(CanvasGroupFading, HidingAnInactiveObjectChangesNothing) {
  object->SetActive(false);
  fade->SetAlpha(false, false);
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Debug, "Backdrop  False"));
  EXPECT_FALSE(fade->isInLerp());
  world.Step(60);
  EXPECT_EQ(group->alpha, 1.0f);
  EXPECT_EQ(hidden, 0);
}

TEST_F(CanvasGroupFading, ShowingWhenAlreadyShownEndsAtTheFirstStep) {
  fade->SetAlpha(true, false);
  EXPECT_FALSE(fade->isInLerp());
  EXPECT_EQ(group->alpha, 1.0f);
  EXPECT_EQ(hidden, 0);
}

TEST_F(CanvasGroupFading, ShowingDuringAHideTurnsTheSameFadeBack) {
  fade->SetAlpha(false, false);
  world.Step(10);
  fade->SetAlpha(true, false);
  EXPECT_EQ(world.engine().coroutines().RunningCount(), 1u);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(group->alpha, 1.0f);
  EXPECT_EQ(hidden, 0);
}

TEST_F(CanvasGroupFading, AnInstantCallCutsTheFadeWithoutTellingTheOwner) {
  fade->SetAlpha(false, false);
  world.Step(5);
  fade->SetAlpha(false, true);
  EXPECT_EQ(group->alpha, 0.0f);
  EXPECT_FALSE(fade->isInLerp());
  world.Step(60);
  EXPECT_EQ(hidden, 0);
}

}  // namespace
