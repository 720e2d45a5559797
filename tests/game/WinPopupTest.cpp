// The win popup after the last step of a case: the newspaper, the reward taken plainly or
// five-fold for a video, the rank gauge gaining an arrest, and the win recorded by kind of case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "app/ApplicationManager.h"
#include "data/Constant.h"
#include "data/GameDatas.h"
#include "game/WinPopup.h"
#include "meta/MainPanel.h"
#include "tests/game/CasePlayFixture.h"
#include "ui/MathHelper.h"

namespace casetest {
namespace {

using platform::AdsMode;

const char* const kRvGoldButton = "Canvas/Popups/WinPopup/RvGoldButton";
const char* const kNormalGoldButton = "Canvas/Popups/WinPopup/NormalGoldButton";

// Works byte by byte, which suits plain ASCII names. The cast to unsigned char is needed because
// std::toupper is undefined for negative values, and a plain char may be negative.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Builds the expected text with the game's own number formatter, so a check on it is about the
// amount and not about how the notation spells it.
std::string Amount(uint64_t value) { return Tarvel::Helpers::MathHelper::ConvertToEngineeringNotation(value, 3, 3); }

class WinPopupTest : public CasePlayFixture {
 protected:
  // Wins the one step of the case and waits until both reward buttons are shown.
  void WinCase(int32_t index, CaseType type) {
    StartCase(index, type);
    step(0).Win();
    // The plain button comes later than the five-fold one, so waiting for it covers both.
    // ASSERT_TRUE needs a void function and on failure leaves only this helper.
    ASSERT_TRUE(world().StepUntil([this] { return Shown(kNormalGoldButton); }, 600, kFrame))
        << "the plain reward never showed";
  }
  WinPopup& popup() { return *ui().GetPopup<WinPopup>(); }
  // Counts the recorded openAd calls whose text equals `ad`, so 0 says that ad was not asked for
  // at all, not merely that another one came last.
  int OpenedAds(const std::string& ad) {
    std::vector<std::string> calls = CallsOf("openAd");
    return static_cast<int>(std::count(calls.begin(), calls.end(), ad));
  }
  // All three must hold: the main panel on top, the popup gone and the level dropped. The win's
  // records are checked only after this turns true.
  bool BackOnTheMainPanel() {
    return ui().currentPanel() == ui().GetPanel<Tarvel::Scene::MainScene::UI::MainPanel>() &&
           !Shown("Canvas/Popups/WinPopup") && GameManager::Instance()->currentLevel() == nullptr;
  }
};

TEST_F(WinPopupTest, ThePlainRewardPaysTheOfferAndReturnsToTheMainPanel) {
  OpenCaseScene();
  // Written into the config row before the case starts, because the popup's texts and the payment
  // follow from it: 220 plain, 220 x 5 = 1100 for the video.
  Constant::GetNewLevelConfig(0)->Reward = 220;
  const uint64_t coins = datas().coins();
  const int32_t finished = datas().levelFinishedCount();
  WinCase(0, CaseType::NormalCase);
  EXPECT_EQ(popup().m_normalGoldTxt->text, "220");
  EXPECT_EQ(popup().m_rvGoldTxt->text, Amount(1100));
  EXPECT_EQ(popup().m_newsPaperTitleTxt->text, Upper(Constant::GetNewLevelConfig(0)->characterName) + " ARRESTED");

  Tap(kNormalGoldButton);
  EXPECT_FALSE(popup().m_rvGoldBtn->isInteractable()) << "the reward is taken once";
  // The coins are in the data as soon as the button is pressed, while the finished count is read
  // only after the return to the main panel.
  EXPECT_EQ(datas().coins(), coins + 220);
  EXPECT_EQ(OpenedAds("level_win"), 1);
  ASSERT_TRUE(world().StepUntil([this] { return BackOnTheMainPanel(); }, 600, kFrame));

  EXPECT_EQ(datas().levelFinishedCount(), finished + 1);
  const std::vector<int32_t>& done = datas().finishedCases();
  EXPECT_NE(std::find(done.begin(), done.end(), 0), done.end());
  EXPECT_EQ(datas().GetDailySessionRegularCaseFinishedCount(), 1);
  EXPECT_FALSE(*Tarvel::Scene::MainScene::UI::MainPanel::ignoreAD) << "the main panel took its skip when it showed";
  // A win costs the player one interstitial: "level_win" has already opened at the press, so the
  // way back must not open "game_out" as well.
  EXPECT_EQ(OpenedAds("game_out"), 0);
  Settle();
  EXPECT_FALSE(*FXManager::IsFading);
}

TEST_F(WinPopupTest, TheFiveFoldRewardPaysAfterAWatchedVideoWithNoInterstitial) {
  OpenCaseScene();
  Constant::GetNewLevelConfig(0)->Reward = 220;
  const uint64_t coins = datas().coins();
  WinCase(0, CaseType::NormalCase);

  Tap(kRvGoldButton);
  ASSERT_TRUE(world().StepUntil([this] { return BackOnTheMainPanel(); }, 600, kFrame));

  // The five-fold sum replaces the plain reward and is not added to it: 1100, not 1100 + 220 =
  // 1320.
  EXPECT_EQ(datas().coins(), coins + 1100);
  EXPECT_EQ(OpenedAds("double_vora"), 1);
  EXPECT_EQ(OpenedAds("level_win"), 0);
  EXPECT_EQ(datas().levelFinishedCount(), 1);
}

TEST_F(WinPopupTest, AFailedFiveFoldVideoGivesBothButtonsBack) {
  OpenCaseScene();
  Constant::GetNewLevelConfig(0)->Reward = 220;
  const uint64_t coins = datas().coins();
  WinCase(0, CaseType::NormalCase);
  host().SetAds(AdsMode::Fail);

  Tap(kRvGoldButton);
  Settle(1.0);

  EXPECT_EQ(datas().coins(), coins);
  EXPECT_TRUE(Shown(kNormalGoldButton));
  EXPECT_TRUE(popup().m_normalGoldBtn->isInteractable());
  // The host still fails its ads here, so this also shows that the plain reward is paid whatever
  // becomes of the interstitial opened with it.
  Tap(kNormalGoldButton);
  EXPECT_EQ(datas().coins(), coins + 220);
}

TEST_F(WinPopupTest, PressingFiveFoldEarlyKeepsThePlainRewardBackUntilTheVideoFails) {
  OpenCaseScene();
  // WinCase can't be used here: it waits for the plain button, and this test has to press the
  // five-fold one before that button appears.
  StartCase(0, CaseType::NormalCase);
  step(0).Win();
  ASSERT_TRUE(world().StepUntil([this] { return Shown(kRvGoldButton); }, 600, kFrame));
  host().HoldAdResults(true);

  Tap(kRvGoldButton);
  Settle(3.0);
  EXPECT_FALSE(Shown(kNormalGoldButton)) << "held back while the video plays";

  // The mode is changed while the result is still held, so the release ends the waiting video as a
  // failure and the plain button may come.
  host().SetAds(AdsMode::Fail);
  host().ReleaseHeldAds();
  Settle(0.5);
  EXPECT_TRUE(Shown(kNormalGoldButton));
}

TEST_F(WinPopupTest, TheGaugeGainsAnArrestAndTheTenthRaisesTheRank) {
  struct Case {
    uint64_t xp;
    uint64_t diamondsAfter;
    uint64_t xpAfter;
    const char* arrests;
    bool rankEvent;
  };
  // The player starts at rank 1. From 3 arrests the win makes 4 and the rank stays. From 9 it
  // makes 10: the rank becomes 2 and the stored xp returns to 0, while the popup still shows the
  // full gauge, "10 / 10".
  for (const Case& c : {Case{3, 1, 4, "04 / 10", false}, Case{9, 2, 0, "10 / 10", true}}) {
    SCOPED_TRACE(c.xp);
    OpenCaseScene();
    datas().xp(c.xp);
    WinCase(0, CaseType::NormalCase);
    Settle(2.0);

    EXPECT_EQ(datas().diamonds(), c.diamondsAfter);
    EXPECT_EQ(datas().xp(), c.xpAfter);
    EXPECT_EQ(popup().m_arrestTxt->text, c.arrests);
    EXPECT_EQ(popup().m_levelTxt->text, "LVL " + std::to_string(c.diamondsAfter));
    std::vector<std::string> events = CallsOf("TJCustomEvent");
    EXPECT_EQ(std::count(events.begin(), events.end(), "level_2"), c.rankEvent ? 1 : 0);
    // Closes the scene so that the next row opens a fresh one. GoogleTest calls TearDown once more
    // after the body, so it has to bear being run twice.
    TearDown();
  }
}

TEST_F(WinPopupTest, TheWinIsRecordedByTheKindOfCase) {
  // Filled in before the scene opens. The digit ending each name matches the index given to
  // WinCase below: 0 for the cold case, 2 for the secret one, 1 for the famous one.
  cases = {{"NewLevel0", {{MiniGameType::Find, ""}}},
           {"SecretLevel2", {{MiniGameType::Find, ""}}},
           {"FamousLevel1", {{MiniGameType::Find, ""}}}};

  OpenCaseScene();
  const int32_t coldCost = ApplicationManager::GetCurrentColdCaseCost();
  WinCase(0, CaseType::ColdCase);
  Tap(kNormalGoldButton);
  ASSERT_TRUE(world().StepUntil([this] { return BackOnTheMainPanel(); }, 600, kFrame));
  EXPECT_EQ(datas().levelFinishedCount(), 1);
  EXPECT_EQ(datas().coldCaseFinishedCount(), 1);
  EXPECT_EQ(datas().GetDailySessionColdCaseFinishedCount(), 1);
  EXPECT_EQ(ApplicationManager::GetCurrentColdCaseCost(), coldCost + 1);
  // Lets the fade back to the main panel finish before the next case starts in the same scene. The
  // data is kept between the wins, so the finished count runs 1, 2, 3.
  Settle();

  EXPECT_FALSE(datas().todaySecretCaseDone());
  WinCase(2, CaseType::SecretCase);
  // A secret case is paid from its own reward setting, not from the Reward of a config row as in
  // the tests above.
  EXPECT_EQ(popup().m_normalGoldTxt->text, Amount(static_cast<uint64_t>(ApplicationManager::GetSecretCaseReward())));
  Tap(kNormalGoldButton);
  ASSERT_TRUE(world().StepUntil([this] { return BackOnTheMainPanel(); }, 600, kFrame));
  EXPECT_TRUE(datas().todaySecretCaseDone());
  EXPECT_TRUE(datas().GetSecretLevelDone(2));
  EXPECT_EQ(datas().levelFinishedCount(), 2);
  // The secret win raises the common count to 2 but must leave the cold-case count where the first
  // win put it.
  EXPECT_EQ(datas().coldCaseFinishedCount(), 1);
  Settle();

  WinCase(1, CaseType::FamousCase);
  Tap(kNormalGoldButton);
  ASSERT_TRUE(world().StepUntil([this] { return BackOnTheMainPanel(); }, 600, kFrame));
  EXPECT_TRUE(datas().GetFamousLevelDone(1));
  EXPECT_EQ(datas().levelFinishedCount(), 3);
}

}  // namespace
}  // namespace casetest
