// The reveal brush step as a whole: the built-in player wins it through the finger, the end
// animation, the title in both languages and the step's names.
#include <string>

#include "minigames/reveal_brush/RevealBrushAutoPlayer.h"
#include "platform/device/Haptics.h"
#include "platform/io/Localization.h"
#include "tests/minigames/reveal_brush/RevealBrushFixture.h"

namespace revealbrushtest {
namespace {

class RevealBrushStepTest : public RevealBrushFixture {};

TEST_F(RevealBrushStepTest, TheBuiltInPlayerRevealsEveryTraceAndWinsTheStep) {
  RevealBrushMinigameManager& step = Start({{-1.2f, 1.5f}, {1.0f, -0.5f}, {0.0f, 2.5f}});
  step.m_brushDetectionTfm = step.m_brushRotationPivot->Find("Detection");  // the real bristles, wobbling
  RevealBrushAutoPlayer player(step);
  int frames = 0;
  while (player.Play(world().input()) && frames < 400) {
    world().world().Step(1, 1.0 / 60.0);
    ++frames;
  }
  EXPECT_EQ(step.collectedCount(), 3);
  EXPECT_LT(frames, 400);
  // Each trace takes 1.75 s of brushing: the player wastes little time between them.
  EXPECT_LT(frames, 60 * 3 * 1.75 + 60);
  EXPECT_TRUE(world().results.empty()) << "the win is reported after the end animation";

  world().world().StepSeconds(step.m_endDelay + 0.05);
  EXPECT_EQ(world().results, std::vector<bool>{true});
  EXPECT_EQ(world().haptics().back(), platform::HapticImpact::Heavy);
}

TEST_F(RevealBrushStepTest, TheEndAnimationTintsTheTracesSwellsTheirCarrierAndSendsTheBrushHome) {
  RevealBrushMinigameManager& step = Start({{0.0f, 0.0f}});
  step.m_endCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  step.m_endScaleCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  step.m_highlightColor = {1.0f, 0.5f, 0.0f, 0.25f};
  world().settings().revealGPEBrushStartPos = {2.0f, -3.0f, 0.0f};
  world().finger().Down(kScreenCentre);
  Frames(7);
  ASSERT_TRUE(trace(0).found);
  ASSERT_TRUE(world().results.empty());

  Frames(3);  // the end animation's 0.75 s
  const platform::Color tint = trace(0).spriteRenderer->color;
  EXPECT_FLOAT_EQ(tint.r, 1.0f);
  EXPECT_FLOAT_EQ(tint.g, 0.5f);
  EXPECT_FLOAT_EQ(tint.b, 0.0f);
  EXPECT_FLOAT_EQ(tint.a, 1.0f) << "the revealed traces stay fully shown";
  EXPECT_FLOAT_EQ(step.m_clue->localScale().x, 1.1f);
  EXPECT_NEAR(brush().x, 2.0f, 1e-5) << "the last frame of the animation brings the brush all the way";
  EXPECT_EQ(world().results, std::vector<bool>{true});

  // Revealed, nothing more to do: the finger no longer brushes.
  Frames(2);
  EXPECT_FALSE(brushingSound());
  EXPECT_FALSE(powderBig());
  EXPECT_EQ(world().results.size(), 1u);
}

TEST_F(RevealBrushStepTest, TheTitleSaysWhatToRevealInCapitals) {
  struct Case {
    BrushType type;
    std::string language;
    std::string title;
    std::string minigameType;
  };
  const Case cases[] = {
      {BrushType::Fingerprint, "en", "REVEAL THE FINGERPRINT", "RevealBrush_Fingerprint"},
      {BrushType::DNA, "en", "REVEAL THE DNA", "RevealBrush_DNA"},
      {BrushType::DNA, "zh", "刷出DNA痕迹", "RevealBrush_DNA"},
      {static_cast<BrushType>(7), "en", "NO TITLE", "RevealBrush_7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    TearDown();
    SetUp();
    platform::Localization::SetLanguage(c.language);
    RevealBrushMinigameManager& step = Start({{0.0f, 0.0f}}, c.type);
    EXPECT_EQ(RevealBrushMinigameManager::attachedUI->get()->titleText()->text, c.title);
    EXPECT_EQ(step.GetMinigameType(), c.minigameType);
  }
}

TEST_F(RevealBrushStepTest, AnEmptyTitleLeavesTheTextAsItWasAndStillOpensTheBar) {
  Start({{0.0f, 0.0f}});
  RevealBrushMinigamePanel& panel = *RevealBrushMinigameManager::attachedUI->get();
  panel.titleText()->text = "BRUSH";
  panel.Init("");
  EXPECT_EQ(panel.titleText()->text, "BRUSH");
  EXPECT_EQ(panel.m_titleSizeLerp->currentIndex(), 1);
  EXPECT_FALSE(panel.OnBackAction()) << "the player cannot back out of the step";
}

TEST_F(RevealBrushStepTest, TheTracesStartHiddenAndTheFirstIsTheCluePicture) {
  RevealBrushMinigameManager& step = Start({{0.0f, 0.0f}, {1.0f, 1.0f}});
  EXPECT_FLOAT_EQ(alpha(0), 0.0f);
  EXPECT_FLOAT_EQ(alpha(1), 0.0f);
  EXPECT_EQ(step.GetClueSprite(), step.m_fingerprintsSpriteRenderer.front()->sprite);
  EXPECT_EQ(brush(), world().settings().revealGPEBrushStartPos);
}

}  // namespace
}  // namespace revealbrushtest
