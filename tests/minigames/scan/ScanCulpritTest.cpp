// The scan-suspect step through the finger: the scanner follows it over the suspects, one
// tap decides, a wrong tap loses (and after a second chance the next tap decides again), and
// a tap during a fade shows its effect but decides nothing.
#include "game/LoseRVPopup.h"
#include "minigames/scan/ScanCulpritAutoPlayer.h"
#include "platform/core/FindObjects.h"
#include "support/Finger.h"
#include "tests/minigames/scan/ScanFixture.h"
#include "ui/AutoDestroy.h"

namespace scantest {
namespace {

class ScanCulpritTest : public ScanFixture {
 protected:
  void Play(ScanCulpritAutoPlayer& player) {
    for (int frame = 0; player.Play(world().input()) && frame < 200; ++frame) world().world().Step();
    world().world().Step(2);
  }
  ScanCulpritMinigamePanel& panel() { return *ScanCulpritMinigameManager::attachedUI->get(); }
  static size_t ChoiceEffects() { return platform::FindObjectsOfType<AutoDestroy>().size(); }
};

TEST_F(ScanCulpritTest, TappingTheGuiltySuspectWinsOnEitherSide) {
  for (bool guiltyOnTheLeft : {true, false}) {
    SCOPED_TRACE(guiltyOnTheLeft ? "guilty on the left" : "guilty on the right");
    TearDown();
    SetUp();
    ScanCulpritMinigameManager& step = StartScanSuspect(guiltyOnTheLeft);
    ScanCulpritAutoPlayer player(step, true);
    Play(player);
    EXPECT_EQ(world().results, std::vector<bool>{true});
    EXPECT_TRUE(playing("discover"));
    EXPECT_EQ(step.GetMinigameType(), "ScanSuspect");
  }
}

TEST_F(ScanCulpritTest, AWrongTapLosesAndAfterTheSecondChanceTheNextTapDecidesAgain) {
  ScanCulpritMinigameManager& step = StartScanSuspect(true);
  ScanCulpritAutoPlayer player(step, false);
  Play(player);
  ASSERT_EQ(world().results, std::vector<bool>{false});
  EXPECT_TRUE(*Level::continued) << "the case has used its one tolerated loss";

  // The second-chance video was watched.
  Level::minigameFinished = false;
  LoseRVPopup::onSecondChanceGranted->Invoke();
  player.Restart(true);
  Play(player);
  EXPECT_EQ(world().results, (std::vector<bool>{false, true}));
}

TEST_F(ScanCulpritTest, ATapDuringAFadeShowsItsEffectButDecidesNothing) {
  StartScanSuspect(true);
  support::Finger finger = world().finger();
  world().StartFade();
  finger.Tap(Centre(*panel().m_firstSuspectButton));
  EXPECT_EQ(ChoiceEffects(), 1u);
  world().world().Step(5);
  EXPECT_TRUE(world().results.empty());

  world().EndFade();
  finger.Tap(Centre(*panel().m_firstSuspectButton));
  world().world().Step();
  EXPECT_EQ(world().results, std::vector<bool>{true});
}

TEST_F(ScanCulpritTest, TheScannerFollowsTheFingerAsAWorldPointExceptDuringAFade) {
  ScanCulpritMinigameManager& step = StartScanSuspect(true);
  const glm::vec3 start = step.m_scannerTransform->position();
  support::Finger finger = world().finger();
  world().StartFade();
  finger.Down(Screen({start.x, start.y}));
  world().world().Step();
  finger.MoveTo(Screen({1.5f, 0.5f}));
  world().world().Step(3);
  EXPECT_EQ(step.m_scannerTransform->position(), start);

  world().EndFade();
  finger.MoveTo(Screen({-1.5f, 0.5f}));
  world().world().Step();
  EXPECT_NEAR(step.m_scannerTransform->position().x, -1.5f, 1e-4);
  EXPECT_NEAR(step.m_scannerTransform->position().y, 0.5f, 1e-4);
  EXPECT_EQ(step.m_scannerTransform->position().z, start.z);
  EXPECT_TRUE(world().results.empty()) << "moving the scanner over the suspects chooses none";
  EXPECT_EQ(panel().m_weaponImage->sprite, step.m_weaponSprite);
}

}  // namespace
}  // namespace scantest
