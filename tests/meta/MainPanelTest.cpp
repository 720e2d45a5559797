// The main panel between cases: the bottom buttons and their stagger, the missions lock, the
// red points, the interstitial rule on showing, the screens the buttons open under the
// cover, and each minigame kind finding its panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/Constant.h"
#include "game/FXManager.h"
#include "game/MinigamePanelRegistry.h"
#include "meta/FamousPanel.h"
#include "meta/MainPanel.h"
#include "meta/MissionPanel.h"
#include "meta/PoliceStationPanel.h"
#include "meta/SettingsPopup.h"
#include "tests/meta/HubFixture.h"
#include "ui/PushButton.h"

namespace hubtest {
namespace {

using Tarvel::Scene::MainScene::UI::FamousPanel;
using Tarvel::Scene::MainScene::UI::MainPanel;
using Tarvel::Scene::MainScene::UI::MissionPanel;
using Tarvel::Scene::MainScene::UI::PoliceStationPanel;

// Ends in a slash so that a button's name can follow. It is a plain char pointer, so callers wrap
// it in std::string before adding the name.
const char* const kButtons = "Canvas/Panels/MainPanel/BottomButtons/";

class MainPanelTest : public HubFixture {
 protected:
  MainPanel& panel() { return *ui().GetPanel<MainPanel>(); }
  // The place of each bottom button in list order: 0 while it still waits, 1 once it has been sent
  // in.
  std::vector<int> ButtonPositions() {
    std::vector<int> positions;
    for (const auto& lerp : panel().m_bottomBtnPosLerps) positions.push_back(lerp->currentIndex());
    return positions;
  }
  // The panel shown again, as on the way back from a sub-screen.
  void ShowAgain() {
    // The mission screen serves only as a detour. Each call makes the main panel appear exactly
    // once more, which the interstitial test relies on for its counting.
    ui().OpenPanel<MissionPanel>(true, false);
    world().Step(1, kFrame);
    ui().ReOpenPreviousPanel();
    world().Step(1, kFrame);
  }
  // Counts the calls for this one ad since the scene began, so other ads do not disturb the
  // figure.
  int OpenedAds(const std::string& ad) {
    std::vector<std::string> calls = CallsOf("openAd");
    return static_cast<int>(std::count(calls.begin(), calls.end(), ad));
  }
};

TEST_F(MainPanelTest, BeforeTheFirstCaseOnlyTheLastBottomButtonSlidesIn) {
  OpenMainScene();
  Frames(1.0);
  EXPECT_EQ(ButtonPositions(), (std::vector<int>{0, 0, 0, 0, 1}));
}

TEST_F(MainPanelTest, AfterTheFirstCaseEveryBottomButtonSlidesInATenthOfASecondApart) {
  OpenMainScene();
  datas().levelFinishedCount(1);
  // The finished case was recorded after the panel had already appeared, so it has to be shown
  // again to take notice.
  ShowAgain();
  // The first button leaves at once and the others follow at 0.1, 0.2, 0.3 and 0.4 seconds, so all
  // five are in by 0.45.
  EXPECT_EQ(ButtonPositions(), (std::vector<int>{1, 0, 0, 0, 0}));
  Frames(0.1);
  EXPECT_EQ(ButtonPositions(), (std::vector<int>{1, 1, 0, 0, 0}));
  Frames(0.35);
  EXPECT_EQ(ButtonPositions(), (std::vector<int>{1, 1, 1, 1, 1}));
}

TEST_F(MainPanelTest, MissionsStayLockedAtRankOneExceptOnTheChannelsThatOpenEverything) {
  struct Case {
    const char* channel;
    uint64_t rank;
    bool unlocked;
  };
  // On vivo the lock opens between rank 1 and rank 2, while the other two channels are open at
  // rank 1 already.
  const Case cases[] = {{"vivo", 1, false}, {"vivo", 2, true}, {"common", 1, true}, {"sucai", 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.channel) + " rank " + std::to_string(c.rank));
    OpenMainScene(c.channel);
    // The diamonds carry the rank. SetupPanel then reads it again without a new showing of the
    // panel.
    datas().diamonds(c.rank);
    panel().SetupPanel();
    EXPECT_EQ(panel().m_missionBtn->isInteractable(), c.unlocked);
    EXPECT_EQ(Shown("Canvas/Panels/MainPanel/MissionUnlockInfo"), !c.unlocked);
    TearDown();
  }
}

TEST_F(MainPanelTest, RedPointsShowWhatCanBeAfforded) {
  struct Case {
    const char* what;
    uint64_t coins;
    uint64_t gems;
    bool station;
    bool mostWanted;
  };
  // The first row stays one below both prices, 500 coins and 40 gems; the other two reach one
  // price each with none of the other currency. Each row sets both, so nothing carries over from
  // the row before.
  const Case cases[] = {
      {"nothing", 499, 39, false, false},
      {"the first upgrade", 500, 0, true, false},
      {"a famous case", 0, 40, false, true},
  };
  OpenMainScene();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    datas().coins(c.coins);
    datas().hardCurrencies(c.gems);
    panel().SetupPanel();
    EXPECT_EQ(Shown(std::string(kButtons) + "main_police_station/RedPoint"), c.station);
    EXPECT_EQ(Shown(std::string(kButtons) + "main_most_wanted/RedPoint"), c.mostWanted);
    // The station button's animation must follow its red point, both on and off.
    EXPECT_EQ(panel().m_policeStationBtnAnimator->GetBool("on"), c.station);
  }
}

TEST_F(MainPanelTest, TheFirstAffordableUpgradeOffersTheGuideAPressOfTheStationButton) {
  OpenMainScene();
  std::vector<std::function<void()>> offered;
  // The event hands over a function that presses the station button. The listener has to be in
  // place before the panel is shown again, since that showing raises the event.
  MainPanel::OnFirstPolicyStationInvoke->Add([&offered](std::function<void()> press) { offered.push_back(press); });
  datas().coins(500);
  datas().levelFinishedCount(1);
  ShowAgain();
  // Exactly one offer is expected, and the check also guards the access to the first element
  // below.
  ASSERT_EQ(offered.size(), 1u);
  offered[0]();
  Frames(2.0);
  EXPECT_EQ(ui().currentPanel(), ui().GetPanel<PoliceStationPanel>());
}

TEST_F(MainPanelTest, NoInterstitialTheFirstThreeTimesNorOnTheWayBackFromACase) {
  OpenMainScene();
  // The opening of the scene was the first showing, so these two make three and the next one is
  // the first that may play an ad.
  ShowAgain();
  ShowAgain();
  EXPECT_EQ(OpenedAds(Constant::game_out), 0) << "three showings so far";
  ShowAgain();
  EXPECT_EQ(OpenedAds(Constant::game_out), 1);
  *MainPanel::ignoreAD = true;
  ShowAgain();
  EXPECT_EQ(OpenedAds(Constant::game_out), 1) << "the return from a case skips one";
  // The showing uses the flag up, so the one after it plays an ad again and the count goes to 2.
  EXPECT_FALSE(*MainPanel::ignoreAD);
  ShowAgain();
  EXPECT_EQ(OpenedAds(Constant::game_out), 2);
}

TEST_F(MainPanelTest, EachBottomButtonOpensItsScreenUnderTheCoverAndUncoversIt) {
  struct Case {
    const char* button;
    // The screen is compared by type, because the panel objects do not exist until each case has
    // booted its scene. The most-wanted and VIP buttons share one panel.
    Tarvel::UI::TypeKey screen;
  };
  const Case cases[] = {
      {"main_police_station", Tarvel::UI::TypeKey::Of<PoliceStationPanel>()},
      {"main_missions", Tarvel::UI::TypeKey::Of<MissionPanel>()},
      {"main_most_wanted", Tarvel::UI::TypeKey::Of<FamousPanel>()},
      {"main_vip", Tarvel::UI::TypeKey::Of<FamousPanel>()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // On this channel the missions are open at rank one; on vivo their button would still be
    // locked.
    OpenMainScene("common");
    datas().levelFinishedCount(1);
    ShowAgain();
    // Lets the buttons finish sliding in, since the finger aims at the place where the button
    // stands at that moment.
    Frames(1.0);
    Tap(std::string(kButtons) + c.button);
    // The time the cover takes is not fixed here: the wait ends with the fade and gives up after
    // 300 frames, five seconds.
    ASSERT_TRUE(world().StepUntil([] { return !*FXManager::IsFading; }, 300, kFrame));
    Frames(0.5);
    ASSERT_NE(ui().currentPanel(), nullptr);
    EXPECT_EQ(ui().currentPanel()->GetType(), c.screen);
    EXPECT_FALSE(*FXManager::IsFading) << "the screen is uncovered";
    TearDown();
  }
}

TEST_F(MainPanelTest, TheSettingsButtonOpensItsPopupAtOnce) {
  OpenMainScene();
  Frames(1.0);
  Tap(std::string(kButtons) + "main_settings");
  // No frame passes after the tap, so the popup must open within the press itself. The null check
  // comes first because two null pointers would pass the comparison below.
  EXPECT_NE(ui().activePopup(), nullptr);
  EXPECT_EQ(ui().activePopup(), ui().GetPopup<Tarvel::Scene::MainScene::UI::SettingsPopup>());
}

// Two kinds standing for the minigames: one whose panel the scene holds, one whose it does not.
struct PanelInScene {
  // The slot that the registry fills with the panel found in the scene; a minigame kind needs
  // nothing more for this test.
  static inline platform::Static<platform::Ref<PoliceStationPanel>> attachedUI{};
};
// The scene holds no panel of this type, so the search for it comes back empty.
class MissingPanel : public Tarvel::UI::AUIPanel {};
struct PanelNotInScene {
  static inline platform::Static<platform::Ref<MissingPanel>> attachedUI{};
};

TEST_F(MainPanelTest, EachMinigameKindGetsItsPanelFromTheSceneWhenThePanelStarts) {
  // The kinds must be registered before the boot, because the main panel hands out the panels as
  // it starts.
  beforeBoot = [] {
    MinigamePanelRegistry::Register<PanelInScene, PoliceStationPanel>();
    MinigamePanelRegistry::Register<PanelNotInScene, MissingPanel>();
  };
  OpenMainScene();
  EXPECT_EQ(PanelInScene::attachedUI->get(), ui().GetPanel<PoliceStationPanel>());
  // A kind without a panel in the scene is left with null, and the start goes on for the others.
  EXPECT_EQ(PanelNotInScene::attachedUI->get(), nullptr);
}

}  // namespace
}  // namespace hubtest
