// The popups of a lost case: the culprit who got away and the way back to the main panel,
// the second-chance offer under the back key, and the question before leaving the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/Constant.h"
#include "game/LeaveGamePopup.h"
#include "game/LosePopup.h"
#include "game/LoseRVPopup.h"
#include "meta/MainPanel.h"
#include "platform/core/Resources.h"
#include "tests/game/CasePlayFixture.h"

namespace casetest {
namespace {

using platform::AdsMode;

class LosePopupsTest : public CasePlayFixture {
 protected:
  // Loses the one step of the case with no second chance to offer.
  void LoseCase(int32_t index, CaseType type) {
    host().SetAds(AdsMode::None);
    StartCase(index, type);
    step(0).Lose();
    Settle();
    ASSERT_TRUE(Shown("Canvas/Popups/LosePopup"));
  }
  LosePopup& popup() { return *ui().GetPopup<LosePopup>(); }
};

TEST_F(LosePopupsTest, TheLostCaseShowsItsCulpritByTheKindOfCase) {
  struct Case {
    CaseType type;
    const char* path;
    int32_t index;
  };
  for (const Case& c : {Case{CaseType::NormalCase, "NewLevel3", 3}, Case{CaseType::VIPCase, "SubcriptionLevel2", 2},
                        Case{CaseType::SecretCase, "SecretLevel4", 4}, Case{CaseType::FamousCase, "FamousLevel1", 1}}) {
    SCOPED_TRACE(c.path);
    cases = {{c.path, {{MiniGameType::Find, ""}}}};
    OpenCaseScene();
    LoseCase(c.index, c.type);

    const LevelConfig* row = c.type == CaseType::VIPCase      ? Constant::GetVIPLevelConfig(c.index)
                             : c.type == CaseType::SecretCase ? Constant::GetSecretLevelConfig(c.index)
                             : c.type == CaseType::FamousCase ? Constant::GetFamousLevelConfig(c.index)
                                                              : Constant::GetNewLevelConfig(c.index);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(popup().m_character->sprite, platform::Resources::Load<platform::Sprite>(row->characterSprite));
    TearDown();
  }
}

TEST_F(LosePopupsTest, ContinuingReturnsToTheMainPanelThroughAnInterstitialChangingNoCounter) {
  OpenCaseScene();
  LoseCase(0, CaseType::NormalCase);
  host().SetAds(AdsMode::Ready);
  const int32_t finished = datas().levelFinishedCount();
  const uint64_t coins = datas().coins();

  Tap("Canvas/Popups/LosePopup/Card/ContinueButton");
  Settle();

  std::vector<std::string> ads = CallsOf("openAd");
  EXPECT_EQ(std::count(ads.begin(), ads.end(), "level_fail"), 1);
  EXPECT_FALSE(Shown("Canvas/Popups/LosePopup"));
  EXPECT_EQ(GameManager::Instance()->currentLevel(), nullptr);
  EXPECT_EQ(ui().currentPanel(), ui().GetPanel<Tarvel::Scene::MainScene::UI::MainPanel>());
  EXPECT_FALSE(*FXManager::IsFading);
  EXPECT_FALSE(*Tarvel::Scene::MainScene::UI::MainPanel::ignoreAD) << "the main panel took its skip when it showed";
  EXPECT_EQ(std::count(ads.begin(), ads.end(), "game_out"), 0);
  EXPECT_EQ(datas().levelFinishedCount(), finished);
  EXPECT_EQ(datas().coins(), coins);
}

TEST_F(LosePopupsTest, TheSecondChanceClosedUnansweredCountsAsGivingUp) {
  OpenCaseScene();
  StartCase(0, CaseType::NormalCase);
  step(0).Lose();
  Settle();
  ASSERT_TRUE(Shown("Canvas/Popups/LoseRVPopup"));

  PressKey(platform::KeyCode::Escape);
  Settle();

  EXPECT_FALSE(Shown("Canvas/Popups/LoseRVPopup"));
  EXPECT_EQ(GameManager::Instance()->currentLevel()->currentMinigameIndex(), 1) << "the case ended, not frozen";
  EXPECT_EQ(MinigameEvents().back(), "END Scripted case Find FAIL");
}

TEST_F(LosePopupsTest, TheLeavePopupQuitsOnlyWhenConfirmed) {
  OpenCaseScene();
  ui().OpenPopup<LeaveGamePopup>();
  world().Step();

  Tap("Canvas/Popups/LeaveGamePopup/Card/DeclineButton");
  EXPECT_FALSE(Shown("Canvas/Popups/LeaveGamePopup"));
  EXPECT_FALSE(world().engine().quitRequested());

  ui().OpenPopup<LeaveGamePopup>();
  world().Step();
  Tap("Canvas/Popups/LeaveGamePopup/Card/AcceptButton");
  EXPECT_TRUE(world().engine().quitRequested());
}

}  // namespace
}  // namespace casetest
