#include <gtest/gtest.h>

#include <cmath>

#include "UiObjects.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"
#include "ui/AutoAnimateColor.h"
#include "ui/AutoAnimateRectPos.h"
#include "ui/AutoAnimateTextAlpha.h"
#include "ui/AutoAnimateTextColor.h"
#include "ui/RawImgScroll.h"

using platform::Color;
using uitest::RectOf;

namespace {

// A saw tooth: 0 to 1 over each second of curve time.
platform::AnimationCurve Saw() {
  auto curve = platform::AnimationCurve::Linear(0, 0, 1, 1);
  curve.postWrapMode = platform::WrapMode::Loop;
  return curve;
}

class LoopingByCurve : public ::testing::Test {
 protected:
  LoopingByCurve() { world.Step(); }
  // The factor the animations use now: the saw at half the game's running time.
  static float Factor() {
    const float x = platform::Time::time() * 0.5f;
    return x - std::floor(x);
  }
  static void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
  }

  support::TestWorld world;
  platform::GameObject& object = uitest::MakeUiObject("Hint");
};

TEST_F(LoopingByCurve, AnImageColourFollowsTheCurveOverGameTimeAndLoops) {
  auto& image = object.AddComponent<platform::Image>();
  auto& anim = object.AddComponent<AutoAnimateColor>();
  anim.img = &image;
  anim.colors = {Color(0, 0, 0, 1), Color(1, 0.5f, 0, 1)};
  anim.curve = Saw();
  anim.speed = 0.5f;
  for (int seconds = 0; seconds < 3; ++seconds) {
    world.StepSeconds(0.7);
    const float f = Factor();
    ExpectColor(image.color, Color(f, 0.5f * f, 0, 1));
  }
}

TEST_F(LoopingByCurve, ARectangleGlidesBetweenTwoPositionsAndStandsStillWhileTheClockIsStopped) {
  auto& anim = object.AddComponent<AutoAnimateRectPos>();
  anim.rect = &RectOf(object);
  anim.poses = {{0, 0}, {0, 200}};
  anim.curve = Saw();
  anim.speed = 0.5f;
  world.StepSeconds(0.5);
  const glm::vec2 before = RectOf(object).anchoredPosition();
  EXPECT_NEAR(before.y, 200.0f * Factor(), 1e-3f);
  platform::Time::SetTimeScale(0.0f);
  world.Step(30);
  EXPECT_EQ(RectOf(object).anchoredPosition(), before);
}

TEST_F(LoopingByCurve, ALabelsAlphaLoopsWhileItKeepsTheTintItStartedWith) {
  auto& text = object.AddComponent<platform::Text>();
  text.color = Color(0.2f, 0.4f, 0.6f, 1);
  auto& anim = object.AddComponent<AutoAnimateTextAlpha>();
  anim.text = &text;
  anim.alphas = {1.0f, 0.0f};
  anim.curve = Saw();
  anim.speed = 0.5f;
  world.Step();
  text.color = Color(1, 1, 1, 1);  // someone else tints it after the start
  world.StepSeconds(0.5);
  ExpectColor(text.color, Color(0.2f, 0.4f, 0.6f, 1.0f - Factor()));
}

TEST_F(LoopingByCurve, ALabelsColourFollowsTheCurveClampedToItsTwoColours) {
  auto& text = object.AddComponent<platform::Text>();
  auto& anim = object.AddComponent<AutoAnimateTextColor>();
  anim.text = &text;
  anim.colors = {Color(0, 0, 1, 1), Color(1, 0, 0, 1)};
  anim.curve = platform::AnimationCurve::Constant(0, 1, 3.0f);  // beyond the second colour
  world.Step();
  ExpectColor(text.color, Color(1, 0, 0, 1));
}

TEST_F(LoopingByCurve, ARawImageScrollsInRealTimeWhileTheClockIsStopped) {
  auto& raw = object.AddComponent<platform::RawImage>();
  raw.uvRect = platform::Rect(0, 0, 2, 0.5f);
  auto& scroll = object.AddComponent<RawImgScroll>();
  EXPECT_EQ(scroll._img.get(), &raw);
  scroll.scroolSpeedX = 0.25f;
  scroll.scroolSpeedY = -1.0f;
  platform::Time::SetTimeScale(0.0f);
  world.StepSeconds(1.0);
  const float now = platform::Time::unscaledTime();
  ASSERT_GT(now, 1.0f);
  EXPECT_NEAR(raw.uvRect.x, now * 0.25f, 1e-4f);
  EXPECT_NEAR(raw.uvRect.y, -now, 1e-4f);
  EXPECT_EQ(raw.uvRect.width, 2.0f);
  EXPECT_EQ(raw.uvRect.height, 0.5f);
}

}  // namespace
