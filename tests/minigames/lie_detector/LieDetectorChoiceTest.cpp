// The lie detector through the finger: one tap on a suspect decides, won for the liar and
// lost for the other one (after a second chance the next tap decides again, the traces
// running on), only the liar sweats, and a tap during a fade shows its effect but decides
// nothing.
#include "game/LoseRVPopup.h"
#include "platform/core/FindObjects.h"
#include "support/Finger.h"
#include "tests/minigames/lie_detector/LieDetectorFixture.h"
#include "ui/AutoDestroy.h"

namespace lietest {
namespace {

class LieDetectorChoiceTest : public LieDetectorFixture {
 protected:
  void Tap(bool first) {
    support::Finger finger = world().finger();
    finger.Tap(Button(first));
    Run(1);
  }
  static size_t ChoiceEffects() { return platform::FindObjectsOfType<AutoDestroy>().size(); }
};

TEST_F(LieDetectorChoiceTest, TappingTheLiarWinsOnEitherSideAndOnlyTheLiarSweats) {
  for (bool guiltyOnTheLeft : {true, false}) {
    SCOPED_TRACE(guiltyOnTheLeft ? "liar on the left" : "liar on the right");
    TearDown();
    SetUp();
    LieDetectorCulpritMinigameManager& lie = Start(guiltyOnTheLeft);
    EXPECT_EQ(lie.GetMinigameType(), "LieDetector");
    EXPECT_EQ(lie.m_sweatFX[0]->activeSelf(), guiltyOnTheLeft);
    EXPECT_EQ(lie.m_sweatFX[1]->activeSelf(), !guiltyOnTheLeft);
    EXPECT_EQ(detector(0).isCulprit(), guiltyOnTheLeft);
    EXPECT_EQ(detector(1).isCulprit(), !guiltyOnTheLeft);
    Run(30);
    EXPECT_TRUE(world().results.empty()) << "watching decides nothing";
    Tap(guiltyOnTheLeft);
    EXPECT_EQ(world().results, std::vector<bool>{true});
    EXPECT_TRUE(playing("discover"));
    EXPECT_EQ(ChoiceEffects(), 1u) << "the choice shows where the finger chose";
  }
}

TEST_F(LieDetectorChoiceTest, AWrongTapLosesAndAfterTheSecondChanceTheNextTapDecidesAgain) {
  Start(true);
  Run(60);
  Tap(false);
  ASSERT_EQ(world().results, std::vector<bool>{false});
  EXPECT_TRUE(*Level::continued) << "the case has used its one tolerated loss";
  Tap(true);
  EXPECT_EQ(world().results, std::vector<bool>{false}) << "the step's first result stands";

  // The second-chance video was watched; the liar's trace has kept its rhythm meanwhile.
  Level::minigameFinished = false;
  LoseRVPopup::onSecondChanceGranted->Invoke();
  world().world().StepUntil([this] { return red(0); }, 400, kFrame);
  EXPECT_FLOAT_EQ(amplitude(0), 0.2f);
  Tap(true);
  EXPECT_EQ(world().results, (std::vector<bool>{false, true}));
}

TEST_F(LieDetectorChoiceTest, ATapDuringAFadeShowsItsEffectButDecidesNothing) {
  Start(false);
  world().StartFade();
  Tap(false);
  EXPECT_EQ(ChoiceEffects(), 1u);
  Run(5);
  EXPECT_TRUE(world().results.empty());

  world().EndFade();
  Tap(false);
  EXPECT_EQ(world().results, std::vector<bool>{true});
}

}  // namespace
}  // namespace lietest
