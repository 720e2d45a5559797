// The two small pieces of the tutorials' hints: a text that fades in, blinks and fades out,
// and a hint object that pops in, holds still and may then be tapped away.
#include <gtest/gtest.h>

#include "meta/GuideAnimation.h"
#include "meta/TutoTextBlink.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"

namespace {

// Steps a blinking text and a popping or breathing hint in fixed frames and checks what shows at
// chosen moments. Each fixture builds its objects in its constructor and fills the component's
// fields before anything runs. The text then appears and goes through Show and Hide, while the
// hint starts its animation when its object is activated. The tests read alpha, scale and active
// flags between the steps.
constexpr double kFrame = 1.0 / 60.0;

class TutoTextBlinkTest : public ::testing::Test {
 protected:
  TutoTextBlinkTest() {
    auto& object = platform::GameObject::CreateWith<platform::RectTransform>("Hint");
    text = &object.AddComponent<platform::Text>();
    blink = &object.AddComponent<TutoTextBlink>();
    blink->m_tutoText = *text;
    blink->m_fadeSpeed = 6.0f;
    // A blink between half and full alpha, once a second.
    blink->m_tutoAlphaCurve = platform::AnimationCurve({{0.0f, 1.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}});
    // The keys cover only the first second; looping brings the low point at 0.5 back at 1.5, 2.5
    // and so on, so the blink goes on for as long as the text is shown.
    blink->m_tutoAlphaCurve.postWrapMode = platform::WrapMode::Loop;
    // Comes after the fields are set. The first test expects the text off and at alpha 0 with no
    // frame stepped after this.
    blink->Awake();
  }
  void Seconds(double s) { engine.StepSeconds(s, kFrame); }

  support::TestEngine engine;
  platform::Text* text = nullptr;
  TutoTextBlink* blink = nullptr;
};

TEST_F(TutoTextBlinkTest, HiddenAtFirstThenFadesInAndBlinksByItsCurve) {
  EXPECT_FALSE(text->enabled());
  EXPECT_EQ(text->color.a, 0.0f);
  blink->Show();
  EXPECT_TRUE(text->enabled());
  Seconds(0.1);
  EXPECT_GT(text->color.a, 0.3f);
  EXPECT_LT(text->color.a, 0.95f) << "still fading in";
  Seconds(0.5);
  EXPECT_GE(text->color.a, 0.5f);
  bool dimmed = false;
  // Sixty frames of 1/60 s are one whole period of the curve, so the low point falls inside the
  // loop wherever in the blink it begins.
  for (int frame = 0; frame < 60; ++frame) {
    engine.Step(1, kFrame);
    dimmed = dimmed || text->color.a < 0.6f;
  }
  EXPECT_TRUE(dimmed) << "the curve's low point is reached within a second";
  EXPECT_TRUE(blink->animated());
}

TEST_F(TutoTextBlinkTest, HideFadesOutAndSwitchesTheTextOff) {
  blink->Show();
  Seconds(1.0);
  blink->Hide();
  EXPECT_FALSE(blink->looping());
  Seconds(0.05);
  EXPECT_TRUE(text->enabled()) << "fading out";
  Seconds(1.0);
  EXPECT_EQ(text->color.a, 0.0f);
  EXPECT_FALSE(text->enabled());
  EXPECT_FALSE(blink->animated());
}

// Shown again while it fades out: it comes back instead of staying invisible while it
// counts as shown (a later Show would then only set the loop and never bring it back).
TEST_F(TutoTextBlinkTest, ShownAgainWhileFadingOutItComesBack) {
  blink->Show();
  Seconds(1.0);
  blink->Hide();
  Seconds(0.1);
  blink->Show();
  Seconds(1.0);
  EXPECT_TRUE(text->enabled());
  EXPECT_GE(text->color.a, 0.5f);
  EXPECT_TRUE(blink->animated());
  EXPECT_TRUE(blink->looping());
}

TEST_F(TutoTextBlinkTest, HideWithoutShowDoesNothing) {
  blink->Hide();
  Seconds(0.5);
  EXPECT_FALSE(text->enabled());
  EXPECT_FALSE(blink->animated());
}

class GuideAnimationTest : public ::testing::Test {
 protected:
  GuideAnimationTest() {
    hint = &platform::GameObject::CreateWith<platform::RectTransform>("Hint");
    // Inactive before the component is added, so that a test's SetActive(true) is what starts the
    // animation, with the fields below already filled in.
    hint->SetActive(false);
    entrance = &platform::GameObject::Create("Entrance");
    entrance->SetActive(false);
    tapAway = &platform::GameObject::Create("TapAway");
    animation = &hint->AddComponent<GuideAnimation>();
    animation->bounceOnShow = true;
    animation->m_bounceDuration = 1.0f;
    animation->m_bounceStillDuration = 0.5f;
    // The same object is in both lists, so its active flag marks the span from the start of the
    // pop to the end of the hold.
    animation->showBeforeBounceObj = {entrance};
    animation->hideAfterBounceObj = {entrance};
    animation->clickToHideObj = {tapAway};
    animation->bounceOnShowCallBack = [this] { ++popped; };
  }
  void Seconds(double s) { engine.StepSeconds(s, kFrame); }
  float Scale() { return hint->transform().localScale().x; }

  support::TestEngine engine;
  platform::GameObject* hint = nullptr;
  platform::GameObject* entrance = nullptr;
  platform::GameObject* tapAway = nullptr;
  GuideAnimation* animation = nullptr;
  int popped = 0;
};

TEST_F(GuideAnimationTest, ItPopsInHoldsStillThenLetsATapHideIt) {
  hint->SetActive(true);
  EXPECT_EQ(Scale(), 0.0f);
  EXPECT_TRUE(entrance->activeSelf());
  EXPECT_TRUE(animation->isFreeze);
  Seconds(0.5);
  EXPECT_GT(Scale(), 0.0f);
  EXPECT_LT(Scale(), 1.0f);
  animation->OnClickMask();
  Seconds(0.6);
  EXPECT_FLOAT_EQ(Scale(), 1.0f) << "a tap while it pops in is ignored";
  EXPECT_EQ(popped, 1);
  EXPECT_TRUE(entrance->activeSelf()) << "held still for twice the still time";
  // The pop ends at 1 s and the hold of 2 x 0.5 s at 2 s; the checks fall at 1.1, 1.9 and 2.2 s.
  Seconds(0.8);
  EXPECT_TRUE(entrance->activeSelf());
  Seconds(0.3);
  EXPECT_FALSE(entrance->activeSelf());
  EXPECT_FALSE(animation->isFreeze);
  animation->OnClickMask();
  EXPECT_EQ(Scale(), 0.0f);
  EXPECT_FALSE(tapAway->activeSelf());
}

TEST_F(GuideAnimationTest, ShowingItAgainStartsThePopAfresh) {
  hint->SetActive(true);
  Seconds(0.5);
  hint->SetActive(false);
  hint->SetActive(true);
  EXPECT_EQ(Scale(), 0.0f);
  EXPECT_EQ(popped, 1) << "the earlier pop was completed, not dropped";
  Seconds(1.1);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  EXPECT_EQ(popped, 2);
}

TEST_F(GuideAnimationTest, BreathingShrinksTowardsAThirdAndStartsOverEachTime) {
  animation->bounceOnShow = false;
  animation->breathAni = true;
  animation->m_breathDuration = 1.0f;
  hint->SetActive(true);
  Seconds(0.9);
  const float nearEnd = Scale();
  EXPECT_LT(nearEnd, 0.5f);
  EXPECT_GT(nearEnd, 0.3f);
  // Now 1.1 s in. A breath that ran backwards after its end would still be small here; only one
  // that starts over is back near full size.
  Seconds(0.2);
  EXPECT_GT(Scale(), 0.8f) << "a new breath from the start";
}

}  // namespace
