// A case of three steps built by the content, played to its end by the built-in players
// through the finger alone: dust the fingerprint, scan the room for the weapon, pick the
// suspect. Between steps the fader covers and uncovers the screen as its clips would.
#include <gtest/gtest.h>

#include <functional>

#include "content/minigames/reveal_brush/RevealBrushStep.h"
#include "content/minigames/scan/ScanCulpritStep.h"
#include "content/minigames/scan/ScanStep.h"
#include "minigames/reveal_brush/RevealBrushAutoPlayer.h"
#include "minigames/reveal_brush/RevealBrushMinigameManager.h"
#include "minigames/reveal_brush/RevealBrushMinigamePanel.h"
#include "minigames/scan/ScanAutoPlayer.h"
#include "minigames/scan/ScanCulpritAutoPlayer.h"
#include "minigames/scan/ScanCulpritMinigameManager.h"
#include "minigames/scan/ScanCulpritMinigamePanel.h"
#include "minigames/scan/ScanMinigameManager.h"
#include "minigames/scan/ScanMinigamePanel.h"
#include "support/MinigameWorld.h"

namespace {

class BrushAndScanCaseTest : public testing::Test {
 protected:
  void SetUp() override {
    support::MinigameWorld& w = world;
    RevealBrushMinigameManager::attachedUI = &w.AddPanel(content::RevealBrushStep::BuildPanel(w.canvas()));
    ScanMinigamePanel& scanPanel = w.AddPanel(content::ScanStep::BuildPanel(w.canvas()));
    ScanMinigameManager::attachedUI = &scanPanel;
    ScanCulpritMinigameManager::attachedUI = &w.AddPanel(content::ScanCulpritStep::BuildPanel(w.canvas()));
    content::RevealBrushStepParams brush;
    brush.traces = {{"fingerprint_04", {0.5f, 0.8f}}};
    reveal = &content::RevealBrushStep::Build(brush, &w.levelRoot(), {0.0f, 0.0f});
    content::ScanStepParams search;
    search.scanType = ScanType::Weapon;
    search.evidence = "hammer";
    search.evidencePosition = {-1.0f, -2.0f};
    scan = &content::ScanStep::Build(search, &w.levelRoot(), scanPanel);
    suspect = &content::ScanCulpritStep::Build({}, &w.levelRoot());
  }

  // Plays until the player has nothing left to do, then lets the step's result come.
  void PlayStep(const std::function<bool()>& play) {
    for (int frame = 0; play() && frame < 2000; ++frame) world.world().Step();
    world.world().StepSeconds(1.0);
  }
  void NextStep() {
    world.FinishFadeIn();
    world.FinishTransition();
  }

  support::MinigameWorld world;
  RevealBrushMinigameManager* reveal = nullptr;
  ScanMinigameManager* scan = nullptr;
  ScanCulpritMinigameManager* suspect = nullptr;
};

TEST_F(BrushAndScanCaseTest, TheBuiltInPlayersSolveTheCaseStepByStep) {
  Level& level = world.StartCase({reveal, scan, suspect});
  bool solved = false;
  Level::onLevelFinished->Add([&solved](bool win) { solved = win; });

  RevealBrushAutoPlayer brushing(*reveal);
  PlayStep([&] { return brushing.Play(world.input()); });
  ASSERT_EQ(world.results, std::vector<bool>{true});
  NextStep();
  ASSERT_EQ(level.currentMinigameIndex(), 1);
  EXPECT_TRUE(ScanMinigameManager::attachedUI->get()->gameObject().activeSelf());
  EXPECT_FALSE(RevealBrushMinigameManager::attachedUI->get()->gameObject().activeSelf());

  ScanAutoPlayer scanning(*scan);
  PlayStep([&] { return scanning.Play(world.input()); });
  ASSERT_EQ(world.results, (std::vector<bool>{true, true}));
  NextStep();
  ASSERT_EQ(level.currentMinigameIndex(), 2);

  ScanCulpritAutoPlayer choosing(*suspect);
  PlayStep([&] { return choosing.Play(world.input()); });
  ASSERT_EQ(world.results, (std::vector<bool>{true, true, true}));
  NextStep();
  EXPECT_TRUE(solved);
}

}  // namespace
