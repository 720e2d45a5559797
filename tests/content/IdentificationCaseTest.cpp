// A case of the three identification steps built by the content, played by the built-in
// players through the finger alone: hear the witness, pick the culprit in the line-up, match
// the fingerprint. Between steps the fader covers and uncovers the screen as its clips would.
#include <gtest/gtest.h>

#include "content/minigames/identification/ChoicePanelContent.h"
#include "content/minigames/identification/ChoiceStep.h"
#include "content/minigames/identification/LineUpPanelContent.h"
#include "content/minigames/identification/LineUpStep.h"
#include "content/minigames/identification/WitnessPanelContent.h"
#include "content/minigames/identification/WitnessStep.h"
#include "game/LoseRVPopup.h"
#include "minigames/identification/ChoiceAutoPlayer.h"
#include "minigames/identification/ChoiceMinigameManager.h"
#include "minigames/identification/ChoiceMinigamePanel.h"
#include "minigames/identification/LineUpAutoPlayer.h"
#include "minigames/identification/LineUpMinigameManager.h"
#include "minigames/identification/LineUpMinigamePanel.h"
#include "minigames/identification/WitnessAutoPlayer.h"
#include "minigames/identification/WitnessMinigameManager.h"
#include "minigames/identification/WitnessMinigamePanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "support/MinigameWorld.h"

namespace {

// Plays a three-step case headlessly, once to a win and once to a loss. SetUp builds the panels,
// the steps and one built-in player per step; each test hands the steps to StartCase in play
// order, then alternates PlayStep, which runs frames until a result arrives, with NextStep, which
// drives the fader by hand. Results pile up in world.results across the whole case, while
// Level::onLevelFinished reports the case's own end.
class IdentificationCaseTest : public testing::Test {
 protected:
  void SetUp() override {
    support::MinigameWorld& w = world;
    WitnessMinigameManager::attachedUI = &w.AddPanel(content::WitnessPanelContent::Build(w.canvas()));
    LineUpMinigameManager::attachedUI = &w.AddPanel(content::LineUpPanelContent::Build(w.canvas()));
    ChoiceMinigameManager::attachedUI = &w.AddPanel(content::ChoicePanelContent::Build(w.canvas()));
    witness = &content::WitnessStep::Build({}, &w.levelRoot());
    content::LineUpStepParams lineUp;
    lineUp.trueIndex = 3;
    // The local parameters hide the member of the same name, so the member is reached through
    // this.
    this->lineUp = &content::LineUpStep::Build(lineUp, &w.levelRoot());
    choice = &content::ChoiceStep::Build({}, &w.levelRoot());
    // A fixed seed makes the random draws that follow repeat from run to run.
    platform::Random::InitState(9);
    auto& players = platform::GameObject::Create("AutoPlayers");
    players.AddComponent<WitnessAutoPlayer>().minigame = witness;
    lineUpPlayer = &players.AddComponent<LineUpAutoPlayer>();
    lineUpPlayer->minigame = this->lineUp;
    players.AddComponent<ChoiceAutoPlayer>().minigame = choice;
  }

  // Lets the built-in player play the current step until its result comes.
  void PlayStep(size_t results) {
    ASSERT_TRUE(world.world().StepUntil([this, results] { return world.results.size() == results; }, 1200));
  }
  void NextStep() {
    world.FinishFadeIn();
    world.FinishTransition();
  }

  // Owns the scene that the raw pointers below point into; they own nothing.
  support::MinigameWorld world;
  WitnessMinigameManager* witness = nullptr;
  LineUpMinigameManager* lineUp = nullptr;
  ChoiceMinigameManager* choice = nullptr;
  LineUpAutoPlayer* lineUpPlayer = nullptr;
};

TEST_F(IdentificationCaseTest, TheBuiltInPlayersSolveTheCaseStepByStep) {
  Level& level = world.StartCase({witness, lineUp, choice});
  bool solved = false;
  Level::onLevelFinished->Add([&solved](bool win) { solved = win; });

  PlayStep(1);
  NextStep();
  ASSERT_EQ(level.currentMinigameIndex(), 1);
  EXPECT_TRUE(LineUpMinigameManager::attachedUI->get()->gameObject().activeSelf());
  EXPECT_FALSE(WitnessMinigameManager::attachedUI->get()->gameObject().activeSelf());

  PlayStep(2);
  NextStep();
  ASSERT_EQ(level.currentMinigameIndex(), 2);

  PlayStep(3);
  EXPECT_EQ(world.results, (std::vector<bool>{true, true, true}));
  // The last step also needs the fader's run before the case's end is checked.
  NextStep();
  EXPECT_TRUE(solved);
}

TEST_F(IdentificationCaseTest, AWrongCulpritAfterTheSecondChanceEndsTheCaseLost) {
  world.StartCase({witness, lineUp, choice});
  std::vector<bool> ended;
  Level::onLevelFinished->Add([&ended](bool win) { ended.push_back(win); });
  PlayStep(1);
  NextStep();

  // Set before the line-up is played, so its player picks wrongly both times.
  lineUpPlayer->chooseGuilty = false;
  PlayStep(2);
  EXPECT_TRUE(ended.empty()) << "the first loss offers the second chance";
  // Stands in for the second-chance popup: the finished flag is cleared first, then the grant is
  // announced, which puts the same line-up step back in play.
  Level::minigameFinished = false;
  LoseRVPopup::onSecondChanceGranted->Invoke();
  // The third result is the line-up's again, not the choice step's, hence true, false, false.
  PlayStep(3);
  EXPECT_EQ(world.results, (std::vector<bool>{true, false, false}));
  world.FinishFadeIn();
  // Exactly one entry: the first loss reported no end of the case, the second did.
  EXPECT_EQ(ended, std::vector<bool>{false});
}

}  // namespace
