// The daily missions screen in the real main scene: the rows' descriptions, gauges and claim
// buttons, paying a claim once, the secret case block and its start, and the countdown.
#include <gtest/gtest.h>

#include <string>

#include "app/ApplicationManager.h"
#include "game/GamePanel.h"
#include "meta/MainPanel.h"
#include "meta/MissionDisplay.h"
#include "meta/MissionPanel.h"
#include "platform/core/GameObject.h"
#include "platform/io/Localization.h"
#include "platform/ui/RectTransform.h"
#include "support/Finger.h"
#include "tests/app/MainSceneFixture.h"
#include "ui/PushButton.h"

namespace {

using Tarvel::MissionDisplay;
using Tarvel::Scene::MainScene::UI::MainPanel;
using Tarvel::Scene::MainScene::UI::MissionPanel;

constexpr double kFrame = 1.0 / 60.0;
// Ends in a slash so that the name of a child can be added directly.
const std::string kScreen = "Canvas/Panels/MissionPanel/";

// Drives the missions screen by finger taps in the booted main scene. A test calls Open first,
// then sets the day's progress through the helpers, and then shows the screen. Progress made while
// the screen is up is read after ReopenScreen.
class MissionPanelTest : public apptest::MainSceneFixture {
 protected:
  // The main scene on day set 0: scan 2 fingerprints (500 coins), collect 1000 coins (5 gems),
  // solve 2 cases (800 coins).
  void Open(const std::string& channel = "desktop") {
    OpenMainScene(channel);
    // The tests compare English sentences, so the language is fixed here.
    platform::Localization::SetLanguage("en");
    // The day count picks the mission set. It and the rank are in place before the main panel is
    // set up from them.
    datas().dayCount(0);
    datas().diamonds(2);
    // The missions button opens from rank 2.
    ui().GetPanel<MainPanel>()->SetupPanel();
  }
  void ScanFingerprints(int n) {
    // The key joins the minigame's kind and sub-kind with an underscore, the same form the
    // description terms end in.
    for (int k = 0; k < n; ++k) datas().IncreaseDailySessionMinigameCount("Scan_Fingerprint");
  }
  void SolveCases(int n) {
    for (int k = 0; k < n; ++k) datas().IncreaseDailySessionRegularCaseFinishedCount();
  }
  // Through the main panel's missions button, as the player opens the screen.
  void ShowScreen() {
    Tap("Canvas/Panels/MainPanel/BottomButtons/main_missions");
    // Gives the change of panels a second to finish before the current panel is checked.
    world().StepSeconds(1.0, kFrame);
    // A failed ASSERT leaves only this helper, not the test that called it, so later failures in
    // the same test may just follow from this one.
    ASSERT_EQ(ui().currentPanel(), panel());
  }
  // Back to the main panel and in again, as the player comes back to the screen.
  void ReopenScreen() {
    Tap(kScreen + "BackButton");
    world().StepSeconds(2.0, kFrame);
    ShowScreen();
  }

  MissionPanel* panel() { return ui().GetPanel<MissionPanel>(); }
  // Rows count from 0 in the order of the day's missions, and the same number forms the object
  // names in Row.
  MissionDisplay& row(int i) { return *panel()->m_missionDisplays[static_cast<size_t>(i)]; }
  std::string Row(int i) { return kScreen + "Mission" + std::to_string(i) + "/"; }

  // Taps the middle of the object, halfway between its bottom left and top right corners, and runs
  // one step so that the press is handled before the caller checks anything. The object must be
  // findable, which a hidden one is not.
  void Tap(const std::string& path) {
    platform::GameObject* object = platform::GameObject::Find(path);
    ASSERT_NE(object, nullptr) << path;
    auto corners = static_cast<platform::RectTransform&>(object->transform()).GetWorldCorners();
    support::Finger(world()).Tap({(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f});
    world().Step();
  }
  // Find returns null for an object that is switched off, so this tells hidden from visible. A
  // path that does not exist also reads as hidden, so take care with the spelling in an
  // EXPECT_FALSE.
  bool Shown(const std::string& path) { return platform::GameObject::Find(path) != nullptr; }
  float Width(const platform::Image& image) { return image.rectTransform()->sizeDelta().x; }
};

TEST_F(MissionPanelTest, TwoCompletedMissionsShowTwoThirdsAndTheThirdOpensTheSecretCase) {
  Open();
  // Two fingerprints and two cases complete missions 0 and 2. Mission 1, collecting 1000 coins,
  // stays open and keeps the secret case locked.
  ScanFingerprints(2);
  SolveCases(2);
  ShowScreen();
  EXPECT_TRUE(Shown(Row(0) + "ClaimButton"));
  EXPECT_FALSE(Shown(Row(1) + "ClaimButton"));
  EXPECT_TRUE(Shown(Row(2) + "ClaimButton"));
  EXPECT_EQ(panel()->m_secretCaseGaugeCompletionTxt->text, "2/3");
  // Two of three missions fill two thirds of the gauge's full width.
  EXPECT_FLOAT_EQ(Width(*panel()->m_secretCaseGaugeImg), panel()->m_gaugeWidthMax * 2.0f / 3.0f);
  EXPECT_TRUE(Shown(kScreen + "SecretCase/Lock"));
  EXPECT_FALSE(Shown(kScreen + "SecretCase/PlaySecretCase"));

  // Completes the third mission. No reward has been claimed by now, so it is completed missions
  // that open the secret case, not claimed ones.
  datas().dailySessionSoftCurrencyGained(1500);
  ReopenScreen();
  EXPECT_FALSE(Shown(kScreen + "SecretCase/Lock"));
  EXPECT_TRUE(Shown(kScreen + "SecretCase/PlaySecretCase"));
  // Progress past the target is shown as it is, the bar past the gauge's end.
  EXPECT_EQ(row(1).m_gaugeCompletionTxt->text, "1500/1000");
  // 1500 of 1000 makes the bar one and a half times the full width, so the ratio is not capped at
  // 1.
  EXPECT_FLOAT_EQ(Width(*row(1).m_gaugeImg), row(1).m_gaugeWidthMax * 1.5f);
}

TEST_F(MissionPanelTest, AClaimPaysItsRewardOnce) {
  Open();
  ScanFingerprints(2);
  ShowScreen();
  int claims = 0;
  // Counts the claim event next to the coins, so a second claim that pays nothing but still
  // announces itself is caught too.
  MissionDisplay::onMissionClaimedAction->Add([&claims] { ++claims; });
  // The reward is checked as a difference from this balance, so the test does not depend on what
  // the scene starts with.
  const uint64_t coins = datas().coins();
  const std::string claim = Row(0) + "ClaimButton";
  platform::GameObject* button = platform::GameObject::Find(claim);
  ASSERT_NE(button, nullptr);
  auto corners = static_cast<platform::RectTransform&>(button->transform()).GetWorldCorners();
  // The spot is worked out while the button is still visible. Tap could not find the button again
  // once the claim has hidden it.
  const glm::vec2 spot{(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};

  support::Finger(world()).Tap(spot);
  world().Step();
  EXPECT_EQ(datas().coins(), coins + 500);
  EXPECT_TRUE(datas().GetDailyMissionClaimed(0));
  EXPECT_EQ(claims, 1);
  EXPECT_TRUE(Shown(Row(0) + "Completed"));
  EXPECT_FALSE(Shown(Row(0) + "Reward"));
  EXPECT_FALSE(Shown(claim));

  // A second claim is tried in two ways: by a tap where the button was, and by calling the handler
  // itself, which does not depend on the button being hidden.
  support::Finger(world()).Tap(spot);
  world().Step();
  row(0).OnClickClaimBtn();
  EXPECT_EQ(datas().coins(), coins + 500) << "a claimed mission pays once";
  EXPECT_EQ(claims, 1);
  // The 500 coins must not feed the mission that asks for collected coins, or one claim would push
  // another mission forward.
  EXPECT_EQ(datas().dailySessionSoftCurrencyGained(), 0u) << "a claimed reward does not count for the missions";
}

TEST_F(MissionPanelTest, RowsDescribeTheirMissionByTermAndCollectMissionsShowTheAmount) {
  Open();
  ShowScreen();
  EXPECT_TRUE(Shown(Row(0) + "NormalMission"));
  EXPECT_EQ(row(0).m_missionInfoTxt->text, "SCAN 2 FINGERPRINTS");
  EXPECT_EQ(row(0).m_gaugeCompletionTxt->text, "0/2");
  EXPECT_EQ(row(0).m_rewardValueTxt->text, "500");
  // Sprite 0 stands for coins and sprite 1 for gems. Row 0 pays coins; row 1 asks for coins and
  // pays gems, so its two icons differ.
  EXPECT_EQ(row(0).m_rewardIcon->sprite, row(0).m_currencySprites[0]);
  EXPECT_EQ(row(2).m_missionInfoTxt->text, "SOLVE 2 CASES");

  // A collect mission swaps the plain description for a block with an amount and a currency icon,
  // so exactly one of the two blocks may show.
  EXPECT_FALSE(Shown(Row(1) + "NormalMission"));
  EXPECT_TRUE(Shown(Row(1) + "CollectMission"));
  EXPECT_EQ(row(1).m_collectMissionValueTxt->text, "1000");
  EXPECT_EQ(row(1).m_collectMissionIcon->sprite, row(1).m_currencySprites[0]);
  EXPECT_EQ(row(1).m_rewardIcon->sprite, row(1).m_currencySprites[1]) << "this one pays gems";

  // Day set 2 asks for the first famous criminal by name.
  datas().dayCount(2);
  // The rows take up the new day set when the screen is opened again.
  ReopenScreen();
  EXPECT_EQ(row(0).m_missionInfoTxt->text, "DUST OFF 2 DNA TRACES");
  EXPECT_EQ(row(1).m_missionInfoTxt->text, "ARREST THE VELVET PHANTOM");
  // Arresting one named criminal has a target of 1, although the sentence shows no number.
  EXPECT_EQ(row(1).m_gaugeCompletionTxt->text, "0/1");
}

// One of a thing reads in the singular: day set 1 asks for one face and one cold case.
TEST_F(MissionPanelTest, AMissionForOneThingReadsInTheSingular) {
  Open();
  // Replaces the day set chosen by Open, before the rows are filled for the first time.
  datas().dayCount(1);
  ShowScreen();
  EXPECT_EQ(row(0).m_missionInfoTxt->text, "COMPOSE 1 CULPRIT FACE");
  EXPECT_EQ(row(1).m_missionInfoTxt->text, "SOLVE 1 COLD CASE");
  // The language changes while the screen is open, and the row must follow without being opened
  // again.
  platform::Localization::SetLanguage("zh");
  // In Chinese the general term with a count of 1 is expected, so the singular wording seen in
  // English is not asked for here.
  EXPECT_EQ(row(1).m_missionInfoTxt->text, platform::Localization::Get("FinishXColdCase", {{"COUNT", "1"}}));
}

// DescriptionTerm is static and works from the mission alone, so no scene is opened.
TEST(MissionDisplayTerm, NamesTheMissionTypeAndForMinigamesTheKindAndSubKind) {
  struct Case {
    MissionType type;
    MiniGameType miniGame;
    const char* subType;
    const char* term;
  };
  // The kind of minigame is added only to minigame missions, and the sub-kind after an underscore
  // only when there is one. The last two cases fill in minigame fields that must be ignored.
  for (const Case& c :
       {Case{MissionType::CheckXMinigameCount, MiniGameType::Scan, "", "CheckXMinigameCountScan"},
        Case{MissionType::CheckXMinigameCount, MiniGameType::Scan, "Weapon", "CheckXMinigameCountScan_Weapon"},
        Case{MissionType::FinishXColdCase, MiniGameType::Scan, "Weapon", "FinishXColdCase"},
        Case{MissionType::CheckSpecificFamousCaseIndexXFinished, MiniGameType::Choice, "",
             "CheckSpecificFamousCaseIndexXFinished"}}) {
    SCOPED_TRACE(c.term);
    MissionInfo mission;
    mission.missionType = c.type;
    mission.miniGameType = c.miniGame;
    mission.subGameType = c.subType;
    EXPECT_EQ(MissionDisplay::DescriptionTerm(mission), c.term);
  }
}

TEST_F(MissionPanelTest, TheCommonChannelOffersTheSecretCaseAtOnceAndPlayingItStartsTheCase) {
  // No mission has progress here, so it is the channel alone that offers the case.
  Open("common");
  ShowScreen();
  EXPECT_TRUE(Shown(kScreen + "SecretCase/PlaySecretCase"));
  EXPECT_FALSE(Shown(kScreen + "SecretCase/Lock"));
  // Marked after the screen was shown, so the press must go by the present state: with case 0
  // done, case 1 is the lowest left.
  datas().SetSecretLevelDone(0);
  Tap(kScreen + "SecretCase/PlaySecretCase");
  // Further clicks are refused from the press on, so a second tap cannot start another case during
  // the change of screens.
  EXPECT_FALSE(panel()->CanClick());
  EXPECT_EQ(panel()->m_secretCaseLevelIndex, 1) << "the lowest secret case not yet done";
  world().StepSeconds(3.0, kFrame);
  GamePanel* hud = ui().GetPanel<GamePanel>();
  // Checks that the HUD is active rather than that it is the current panel, because the first
  // minigame's panel may lie on top of it.
  EXPECT_TRUE(hud->gameObject().activeInHierarchy()) << "the case's HUD is up, its first minigame over it";
  EXPECT_EQ(hud->caseType(), CaseType::SecretCase);
  EXPECT_EQ(hud->currentLevelIndex(), 1);
}

TEST_F(MissionPanelTest, ASolvedSecretCaseShowsResolvedUntilTheNextDay) {
  Open();
  datas().todaySecretCaseDone(true);
  ShowScreen();
  EXPECT_TRUE(Shown(kScreen + "SecretCase/Resolved"));
  EXPECT_FALSE(Shown(kScreen + "SecretCase/Lock"));
  EXPECT_FALSE(Shown(kScreen + "SecretCase/PlaySecretCase"));
  datas().todaySecretCaseDone(false);
  // Raised by hand in place of a real midnight. The open screen must refresh on this event alone,
  // without being opened again.
  ApplicationManager::onDayChange->Invoke();
  EXPECT_FALSE(Shown(kScreen + "SecretCase/Resolved"));
  // With no mission completed, the new day falls back to the lock and not to the play button.
  EXPECT_TRUE(Shown(kScreen + "SecretCase/Lock"));
}

TEST_F(MissionPanelTest, TheCountdownRunsToTheNextLocalMidnight) {
  Open();
  ShowScreen();
  // The test zone is UTC: 16:54:51 leaves 7 h 5 min 9 s of the day.
  world().clock().SetUtc(apptest::Utc(2027, 12, 2, 16, 54, 51));
  // A step of zero length lets the panel refresh its text while the clock stays on the second just
  // set.
  world().Step(1, 0.0);
  EXPECT_EQ(panel()->m_timerTxt->text, "07:05:09");
  // One second short of a day: 23 x 3600 + 59 x 60 + 59 = 86399.
  EXPECT_EQ(MissionPanel::FormatCountdown(86399), "23:59:59");
}

}  // namespace
