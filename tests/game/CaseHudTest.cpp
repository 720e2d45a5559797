// The case HUD during play: skipping a step for a video, leaving the case by the home button,
// the transition played after each won step, the interstitial that may follow it, and the
// tapes and step markers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/ApplicationManager.h"
#include "data/GameAssets.h"
#include "data/GameConfig.h"
#include "data/GameDatas.h"
#include "meta/MainPanel.h"
#include "platform/core/Resources.h"
#include "platform/render/Sprite.h"
#include "tests/game/CasePlayFixture.h"

namespace casetest {
namespace {

using platform::AdsMode;

// Plays scripted cases in the case scene, taps the HUD buttons and steps simulated time, then
// looks at which step is current, which ads were opened, which effect played and which panels
// show. A test may first fill cases with level paths and steps, then calls OpenCaseScene and
// StartCase in that order, and ends steps by hand through step(i). Settle lets the game run on
// before the final state is checked, while EffectAfterWinning stops earlier, with the screen still
// covered. Tests that loop over several cases call TearDown after each, so the next one opens a
// new scene.
const char* const kSkipButton = "Canvas/Panels/GamePanel/SkipButton";
const char* const kHomeButton = "Canvas/Panels/GamePanel/HomeButton";

class CaseHudTest : public CasePlayFixture {
 protected:
  // Counts by name, so other ads opened in the same case do not disturb the number.
  int OpenedAds(const std::string& ad) {
    std::vector<std::string> calls = CallsOf("openAd");
    return static_cast<int>(std::count(calls.begin(), calls.end(), ad));
  }
  // Wins step `index` and answers which effect plays while the screen is covered for the
  // next step ("" for none).
  std::string EffectAfterWinning(int index) {
    step(index).Win();
    // Waits out the step's own delay, and 0.05 more, before listening for the fade that follows
    // it.
    world().StepSeconds(step(index).finishDelay + 0.05, kFrame);
    bool covered = false;
    FXManager::Instance()->onFadeInFinished.Add([&covered] { covered = true; });
    EXPECT_TRUE(world().StepUntil([&covered] { return covered; }, 120, kFrame));
    // Two more frames give the animators time to enter the Show state once the cover is complete.
    world().Step(2, kFrame);
    // Names are appended, so two effects at once give a joined text that matches no expected name.
    std::string shown;
    FXManager& fx = *FXManager::Instance();
    for (auto* animator : {fx.m_clueFoundAnimator.get(), fx.m_weaponFoundAnimator.get(),
                           fx.m_evidenceFoundAnimator.get(), fx.m_convertToSuspectAnimator.get()}) {
      if (animator->GetCurrentAnimatorStateInfo(0).IsName("Show")) shown += animator->gameObject().name;
    }
    return shown;
  }
};

// ---- skipping ----

TEST_F(CaseHudTest, ASkipVideoWatchedMovesOnToTheNextStep) {
  // Two steps, so that the skip has a next one to lead to.
  cases = {{"NewLevel0", {{MiniGameType::Find, ""}, {MiniGameType::Photo, ""}}}};
  OpenCaseScene();
  StartCase(0, CaseType::NormalCase);

  Tap(kSkipButton);
  EXPECT_EQ(OpenedAds("pass_vora"), 1);
  Settle();

  EXPECT_EQ(level()->currentMinigameIndex(), 1);
  // Exactly one start: the return from the video must not begin the next step twice.
  EXPECT_EQ(step(1).initCount, 1);
  // A skipped step is reported as COMPLETE, the same as a won one.
  EXPECT_EQ(MinigameEvents(), (std::vector<std::string>{"START Scripted case Find", "END Scripted case Find COMPLETE",
                                                        "START Scripted case Photo"}));
}

TEST_F(CaseHudTest, ASkipDuringTheFinishDelayIsIgnored) {
  OpenCaseScene();
  StartCase(0, CaseType::NormalCase);
  // Keeps the step in its ended but not yet handled state for a full second, which gives the tap
  // below its window.
  step(0).finishDelay = 1.0f;

  step(0).Lose();
  Tap(kSkipButton);

  EXPECT_EQ(OpenedAds("pass_vora"), 0);
  EXPECT_FALSE(*Level::minigameSkipped);
  Settle();
  EXPECT_TRUE(Shown("Canvas/Popups/LoseRVPopup")) << "the step's own loss still counts";
}

TEST_F(CaseHudTest, AFailedSkipVideoLeavesTheStepPlayableAndTheButtonUsable) {
  OpenCaseScene();
  // Only the video fails here; the case itself starts and plays as usual.
  host().SetAds(AdsMode::Fail);
  StartCase(0, CaseType::NormalCase);

  Tap(kSkipButton);
  Settle(1.0);
  EXPECT_EQ(OpenedAds("pass_vora"), 1);
  EXPECT_FALSE(*Level::minigameSkipped);
  EXPECT_EQ(level()->currentMinigameIndex(), 0);

  Tap(kSkipButton);
  EXPECT_EQ(OpenedAds("pass_vora"), 2) << "the button asks again";
  Settle(1.0);
  // After two failed videos the step can still be won by hand. The default case has a single step,
  // so this win ends the case.
  step(0).Win();
  Settle();
  EXPECT_TRUE(Shown("Canvas/Popups/WinPopup"));
}

// ---- leaving by the home button ----

TEST_F(CaseHudTest, TheHomeButtonIsIgnoredWhileTheScreenFades) {
  cases = {{"NewLevel0", {{MiniGameType::Find, ""}, {MiniGameType::Photo, ""}}}};
  OpenCaseScene();
  StartCase(0, CaseType::NormalCase);
  // The returned name is not needed; the call serves to stop while the screen is covered.
  EffectAfterWinning(0);
  ASSERT_TRUE(*FXManager::IsFading) << "the clue effect plays";
  // The flag of the won step is already cleared, so the running fade is the one thing left that
  // can refuse the button.
  ASSERT_FALSE(*Level::minigameFinished);

  // The curtain takes the finger meanwhile; the button's click itself is refused too.
  Tap(kHomeButton);
  hud().m_backButton->OnClick();
  Settle();

  EXPECT_TRUE(EndGameEvents().empty());
  ASSERT_NE(level(), nullptr);
  EXPECT_EQ(level()->currentMinigameIndex(), 1);
}

TEST_F(CaseHudTest, TheHomeButtonLeavesTheCaseForTheMainPanelWithNothingGained) {
  OpenCaseScene();
  StartCase(0, CaseType::NormalCase);
  const uint64_t coins = datas().coins();
  const int32_t finished = datas().levelFinishedCount();

  Tap(kHomeButton);
  Settle();

  // Exactly one event, with status FAIL: leaving by choice is reported as a case not solved.
  ASSERT_EQ(EndGameEvents().size(), 1u);
  EXPECT_EQ(EndGameEvents()[0]["status"], "FAIL");
  EXPECT_EQ(EndGameEvents()[0]["deathItem"], "MainMenuButton");
  EXPECT_EQ(GameManager::Instance()->currentLevel(), nullptr);
  EXPECT_EQ(ui().currentPanel(), ui().GetPanel<Tarvel::Scene::MainScene::UI::MainPanel>());
  // The main panel is also the root, so no panel of the case remains underneath to go back to.
  EXPECT_EQ(ui().rootPanel(), ui().currentPanel());
  EXPECT_FALSE(Shown("Canvas/Panels/GamePanel"));
  EXPECT_FALSE(Shown("Canvas/Panels/ScriptedMinigamePanel"));
  EXPECT_FALSE(*FXManager::IsFading);
  EXPECT_EQ(datas().coins(), coins);
  EXPECT_EQ(datas().levelFinishedCount(), finished);
}

// ---- transitions ----

TEST_F(CaseHudTest, TheTransitionDependsOnTheStepThatEndedAndOnTheKindsAround) {
  // won is the index of the step whose transition is observed; the steps before it are won first,
  // without a check.
  struct Case {
    const char* name;
    std::vector<ScriptedStep> steps;
    int won;
    std::string effect;
  };
  // Six steps, so that even the fifth has a successor and does not end the case.
  const std::vector<ScriptedStep> plain(6, ScriptedStep{MiniGameType::Find, ""});
  // Works on a copy, so plain stays unchanged for the other rows. With other left at -1, only one
  // step is replaced.
  auto with = [&plain](int index, ScriptedStep kind, int other = -1, ScriptedStep otherKind = {}) {
    std::vector<ScriptedStep> steps = plain;
    steps[static_cast<size_t>(index)] = kind;
    if (other >= 0) steps[static_cast<size_t>(other)] = otherKind;
    return steps;
  };
  const ScriptedStep mugshot{MiniGameType::Mugshot, "Face"};
  // ConvertToSuspect needs two things: a third step of kind RevealBrush or Scan, and a Mugshot
  // right after it. With either one missing, the third step falls back to EvidenceFound. From the
  // fourth step on, no effect plays.
  const std::vector<Case> table = {
      {"first step: a clue", plain, 0, "ClueFound"},
      {"second step: the weapon", plain, 1, "WeaponFound"},
      {"second step drawing the body: evidence", with(1, {MiniGameType::DrawBody, ""}), 1, "EvidenceFound"},
      {"third step: evidence", plain, 2, "EvidenceFound"},
      {"a brushed trace before the mugshot", with(2, {MiniGameType::RevealBrush, "DNA"}, 3, mugshot), 2,
       "ConvertToSuspect"},
      {"a scan before the mugshot", with(2, {MiniGameType::Scan, "Fingerprint"}, 3, mugshot), 2, "ConvertToSuspect"},
      {"a scan with no mugshot after it", with(2, {MiniGameType::Scan, "Fingerprint"}), 2, "EvidenceFound"},
      {"a suspect scan is no scan", with(2, {MiniGameType::ScanSuspect, ""}, 3, mugshot), 2, "EvidenceFound"},
      {"fourth step: only the fade", plain, 3, ""},
      {"fifth step: only the fade", plain, 4, ""},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.name);
    cases = {{"NewLevel0", c.steps}};
    OpenCaseScene();
    StartCase(0, CaseType::NormalCase);
    for (int i = 0; i < c.won; ++i) {
      step(i).Win();
      Settle();
    }
    // Two separate sprites, so that clue and suspect put into each other's slot would be noticed.
    auto clue = std::make_shared<platform::Sprite>();
    auto suspect = std::make_shared<platform::Sprite>();
    if (c.won == 2) {
      step(2).clue = clue;
      step(3).suspect = suspect;
    }

    EXPECT_EQ(EffectAfterWinning(c.won), c.effect);
    if (c.effect == "ConvertToSuspect") {
      EXPECT_EQ(FXManager::Instance()->m_clueSlot->sprite, clue);
      EXPECT_EQ(FXManager::Instance()->m_suspectSlot->sprite, suspect);
    }
    Settle();
    EXPECT_FALSE(*FXManager::IsFading) << "the screen is uncovered for the next step";
    EXPECT_EQ(level()->currentMinigameIndex(), c.won + 1);
    // Ends the round by hand. The framework calls TearDown once more after the test, so it has to
    // bear being called twice.
    TearDown();
  }
}

TEST_F(CaseHudTest, OldLevelsOnlyFadeBetweenSteps) {
  cases = {{"OldLevel0", {{MiniGameType::Find, ""}, {MiniGameType::Photo, ""}}}};
  OpenCaseScene();
  // The switch and the level list are set before StartCase, which has to pick the level from them.
  ApplicationManager::config()->game.useOldLevel = true;
  ApplicationManager::assets()->levels = {"OldLevel0"};
  StartCase(0, CaseType::NormalCase);
  ASSERT_NE(level(), nullptr);

  // In a new level the first step would give ClueFound here.
  EXPECT_EQ(EffectAfterWinning(0), "");
  Settle();
  EXPECT_FALSE(*FXManager::IsFading);
  EXPECT_EQ(level()->currentMinigameIndex(), 1);
}

TEST_F(CaseHudTest, AnInterstitialFollowsAnEffectOnlyAboveThreeArrests) {
  // The two values next to the limit: the comparison is strict, so 3 brings no ad and 4 brings
  // one.
  for (uint64_t xp : {3u, 4u}) {
    SCOPED_TRACE(xp);
    cases = {{"NewLevel0", {{MiniGameType::Find, ""}, {MiniGameType::Photo, ""}}}};
    OpenCaseScene();
    datas().xp(xp);
    StartCase(0, CaseType::NormalCase);

    EffectAfterWinning(0);
    EXPECT_EQ(OpenedAds("game_in"), 0) << "not before the effect ends";
    Settle();

    EXPECT_EQ(OpenedAds("game_in"), xp > 3 ? 1 : 0);
    TearDown();
  }
}

// ---- tapes and markers ----

TEST_F(CaseHudTest, TheTapeShownDependsOnTheKindOfCase) {
  struct Case {
    CaseType type;
    const char* path;
    bool famousTape;
    bool vipTape;
  };
  // A secret case shares the famous tape, the VIP case has its own, and normal and cold cases show
  // neither.
  for (const Case& c :
       {Case{CaseType::NormalCase, "NewLevel0", false, false}, Case{CaseType::ColdCase, "NewLevel0", false, false},
        Case{CaseType::FamousCase, "FamousLevel0", true, false},
        Case{CaseType::VIPCase, "SubcriptionLevel0", false, true},
        Case{CaseType::SecretCase, "SecretLevel0", true, false}}) {
    SCOPED_TRACE(c.path);
    cases = {{c.path, {{MiniGameType::Find, ""}}}};
    OpenCaseScene();
    StartCase(0, c.type);
    // Long enough for the tape to finish fading in, since the alpha is expected to be 1 below.
    Settle(1.5);

    EXPECT_EQ(Shown("Canvas/Panels/GamePanel/FamousTape"), c.famousTape);
    EXPECT_EQ(Shown("Canvas/Panels/GamePanel/VipTape"), c.vipTape);
    if (c.famousTape) {
      // An active tape that is still transparent would pass the check above, so its alpha is
      // checked too.
      EXPECT_FLOAT_EQ(hud().m_famousPoliceTape->alpha, 1.0f);
    }
    TearDown();
  }
}

TEST_F(CaseHudTest, TheMarkersFollowTheStepsAndAFirstLossLeavesThemAlone) {
  cases = {{"NewLevel0", {{MiniGameType::Find, ""}, {MiniGameType::Photo, ""}}}};
  OpenCaseScene();
  StartCase(0, CaseType::NormalCase);
  // Reads the flag on the marker's animator, which follows the step at once and does not depend on
  // how far the animation has run.
  auto current = [this](int i) { return hud().m_stepAnimators[static_cast<size_t>(i)]->GetBool("current"); };
  EXPECT_TRUE(current(0));
  EXPECT_FALSE(current(1));

  step(0).Lose();
  Settle();
  ASSERT_TRUE(Shown("Canvas/Popups/LoseRVPopup"));
  EXPECT_TRUE(current(0)) << "the second chance touches no marker";

  Tap("Canvas/Popups/LoseRVPopup/Card/RVButton");
  Settle(0.5);
  // Won at the second attempt, on the same step: only now does the marker pass from 0 to 1.
  step(0).Win();
  Settle();
  EXPECT_FALSE(current(0));
  EXPECT_TRUE(current(1));
}

TEST_F(CaseHudTest, TheTopRowGlidesAwayWhenTheCaseEndsForTheMoneyBarOfThePopups) {
  cases = {{"NewLevel0", {{MiniGameType::Find, ""}}}};
  OpenCaseScene();
  StartCase(0, CaseType::NormalCase);
  GamePanel& panel = hud();
  // Index 1 is the place during play and 0 the one out of the way. Checking for 1 first shows that
  // the 0 at the end is the result of a move.
  for (RectTransformPositionsLerp* lerp :
       {panel.m_homeBtnPosLerp.get(), panel.m_skipMinigamePosLerp.get(), panel.m_progressionPosLerp.get()}) {
    EXPECT_EQ(lerp->currentIndex(), 1);
  }
  step(0).Win();
  Settle();
  ASSERT_TRUE(Shown("Canvas/Popups/WinPopup"));
  for (RectTransformPositionsLerp* lerp :
       {panel.m_homeBtnPosLerp.get(), panel.m_skipMinigamePosLerp.get(), panel.m_progressionPosLerp.get()}) {
    EXPECT_EQ(lerp->currentIndex(), 0) << lerp->gameObject().name;
  }
}

}  // namespace
}  // namespace casetest
