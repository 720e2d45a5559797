// The find step through the finger: the panel shows the weapons and the evidence photograph,
// opens block by block, hints at the right weapon after 4.5 s; the first tap decides (a
// wrong one loses, and after a second chance the next tap decides again); a tap while the
// screen fades does nothing at all.
#include "game/EvidencePhotographs.h"
#include "game/LoseRVPopup.h"
#include "platform/core/Resources.h"
#include "support/Finger.h"
#include "tests/minigames/find/FindFixture.h"

namespace findtest {
namespace {

class FindTest : public FindFixture {
 protected:
  bool bouncing(size_t i) { return findPanel->m_weapons[i]->m_isBouncing; }
};

TEST_F(FindTest, TheBuiltInPlayerTapsTheRightWeaponAndWinsAtOnce) {
  for (int32_t right : {0, 1, 2}) {
    SCOPED_TRACE(right);
    TearDown();
    SetUp();
    content::FindStepParams params;
    params.trueIndex = right;
    FindMinigameManager& step = StartFind(params);
    FindAutoPlayer& player = AddPlayer<FindAutoPlayer>();
    player.minigame = step;
    world().world().StepUntil([&] { return player.done(); }, 120);
    Step(2);  // the lift reaches the button; a finish delay of 0 ends with the frame
    EXPECT_EQ(world().results, std::vector<bool>{true});
    EXPECT_TRUE(playing("discover"));
    EXPECT_EQ(step.GetMinigameType(), "Find");
  }
}

TEST_F(FindTest, StartingShowsEachWeaponAndTheEvidencePhotographWithNoBounce) {
  content::FindStepParams params;
  params.weapons = {"shotgun", "scalpel", "crowbar"};
  params.evidenceTextureIndex = 2;
  findPanel = &world().AddPanel(content::FindStep::BuildPanel(world().canvas()));
  FindMinigameManager::attachedUI = findPanel;
  find = &content::FindStep::Build(params, &world().levelRoot());
  // Bouncing left on from an earlier case.
  findPanel->m_weapons[2]->m_isBouncing = true;
  world().StartCase({find});
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(findPanel->m_weapons[i]->icon(), platform::Resources::Load<platform::Sprite>(params.weapons[i]));
    EXPECT_FALSE(bouncing(i));
  }
  ASSERT_NE(findPanel->m_evidenceRawImage->texture, nullptr);
  EXPECT_EQ(findPanel->m_evidenceRawImage->texture, EvidencePhotographs::Texture(2));
  EXPECT_NE(findPanel->m_evidenceRawImage->texture, EvidencePhotographs::Texture(0));
  EXPECT_EQ(findPanel->trueWeapon(), 1);
}

TEST_F(FindTest, TheBlocksOpenOneByOneATenthOfASecondApart) {
  StartFind();
  const auto& lerps = findPanel->m_sizeLerps;
  ASSERT_EQ(lerps.size(), 5u) << "the title, the photograph and the three weapons";
  // Entry k heads for its open size at k tenths of a second; until then it stays shut.
  const struct {
    double at;
    size_t opened;
  } cases[] = {{0.02, 1}, {0.12, 2}, {0.22, 3}, {0.32, 4}, {0.42, 5}};
  double now = 0.0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at);
    StepSeconds(c.at - now);
    now = c.at;
    for (size_t k = 0; k < lerps.size(); ++k) {
      EXPECT_EQ(lerps[k]->currentIndex(), k < c.opened ? 1 : 0) << "entry " << k;
    }
  }
}

TEST_F(FindTest, AfterFourAndAHalfSecondsOnlyTheRightWeaponBounces) {
  StartFind();
  StepSeconds(4.4);
  EXPECT_FALSE(bouncing(1));
  StepSeconds(0.15);
  EXPECT_TRUE(bouncing(1));
  EXPECT_FALSE(bouncing(0));
  EXPECT_FALSE(bouncing(2));
}

TEST_F(FindTest, OpenedAgainBeforeItsHintThePanelHintsOnlyAtTheNewRightWeapon) {
  StartFind();
  StepSeconds(3.0);
  // The next find step of the case opens the panel with another right weapon.
  findPanel->Init(2, find->m_weapons, 0);
  StepSeconds(2.0);
  EXPECT_FALSE(bouncing(1)) << "the first opening's hint is called off";
  EXPECT_FALSE(bouncing(2));
  StepSeconds(2.6);
  EXPECT_TRUE(bouncing(2));
  EXPECT_FALSE(bouncing(1));
}

TEST_F(FindTest, TheRightWeaponBeforeTheHintWinsAtOnceAndTheHintStillComes) {
  StartFind();
  WaitForOpening();
  world().finger().Tap(WeaponOnScreen(1));
  Step();
  EXPECT_EQ(world().results, std::vector<bool>{true});
  EXPECT_FALSE(bouncing(1));
  StepSeconds(4.0);
  EXPECT_TRUE(bouncing(1)) << "the panel is still open";
}

TEST_F(FindTest, AWrongTapLosesAndAfterTheSecondChanceTheNextTapDecidesAgain) {
  for (const bool secondRight : {true, false}) {
    SCOPED_TRACE(secondRight ? "then the right one" : "then a wrong one again");
    TearDown();
    SetUp();
    FindMinigameManager& step = StartFind();
    FindAutoPlayer& player = AddPlayer<FindAutoPlayer>();
    player.minigame = step;
    player.chooseRight = false;
    world().world().StepUntil([&] { return player.done(); }, 120);
    Step(2);
    ASSERT_EQ(world().results, std::vector<bool>{false});

    // The second-chance video was watched.
    Level::minigameFinished = false;
    LoseRVPopup::onSecondChanceGranted->Invoke();
    player.Restart(secondRight);
    world().world().StepUntil([&] { return player.done(); }, 120);
    Step(2);
    EXPECT_EQ(world().results, (std::vector<bool>{false, secondRight}));
  }
}

TEST_F(FindTest, ATapWhileTheScreenFadesGivesNoEffectAndDecidesNothing) {
  StartFind();
  WaitForOpening();
  support::Finger finger = world().finger();
  world().StartFade();
  finger.Tap(WeaponOnScreen(1));
  Step(5);
  EXPECT_EQ(Effects(), 0u);
  EXPECT_TRUE(world().results.empty());
  EXPECT_FALSE(playing("discover"));

  world().EndFade();
  finger.Tap(WeaponOnScreen(0));
  EXPECT_EQ(Effects(), 1u);
  Step();
  EXPECT_EQ(world().results, std::vector<bool>{false});
}

TEST_F(FindTest, TapsAfterTheDecisionShowTheirEffectAndSoundButChangeNothing) {
  StartFind();
  WaitForOpening();
  support::Finger finger = world().finger();
  finger.Tap(WeaponOnScreen(2));
  Step();
  ASSERT_EQ(world().results, std::vector<bool>{false});
  StepSeconds(3.0);  // the first ring and sound are over
  ASSERT_EQ(Effects(), 0u);
  ASSERT_FALSE(playing("discover"));
  finger.Tap(WeaponOnScreen(1));
  EXPECT_EQ(Effects(), 1u);
  EXPECT_TRUE(playing("discover"));
  EXPECT_EQ(world().results, std::vector<bool>{false});
}

}  // namespace
}  // namespace findtest
