// The station guides through the real main scene: the station button darkened around once
// the first upgrade is affordable, a tap inside the hole pressing the real button and one
// outside running the guide's own action, each guide once per installation, and the channel
// and video rules of the three guides.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ApplicationManager.h"
#include "meta/GuidePanel.h"
#include "meta/MainPanel.h"
#include "meta/MaskImage.h"
#include "meta/MissionPanel.h"
#include "meta/PoliceStationPanel.h"
#include "meta/SettingsPopup.h"
#include "platform/core/GameObject.h"
#include "platform/host/ScriptedPublisherHost.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/meta/HubFixture.h"
#include "ui/PushButton.h"

namespace hubtest {
namespace {

using Tarvel::Scene::MainScene::UI::MainPanel;
using Tarvel::Scene::MainScene::UI::MissionPanel;
using Tarvel::Scene::MainScene::UI::PoliceStationPanel;
using Tarvel::Scene::MainScene::UI::SettingsPopup;

const char* const kGuide = "Canvas/Guide/MainPanelGuide";
const char* const kStationButton = "Canvas/Panels/MainPanel/BottomButtons/main_police_station";
const char* const kSettingsButton = "Canvas/Panels/MainPanel/BottomButtons/main_settings";
const char* const kHint = "Canvas/Guide/MainPanelGuide/Hint";

class GuidePanelTest : public HubFixture {
 protected:
  GuidePanelTest() { guidesSeen = false; }
  GuidePanel& guide() { return *platform::GameObject::Find("Canvas/Guide")->GetComponent<GuidePanel>(); }
  MainPanel& panel() { return *ui().GetPanel<MainPanel>(); }

  // A player back from the first case with the first upgrade's price in hand.
  void AffordFirstUpgrade() {
    datas().levelFinishedCount(1);
    datas().coins(ApplicationManager::GetCurrentPoliceStationUpgradeCost());
    ShowAgain();
  }
  void ShowAgain() {
    ui().OpenPanel<MissionPanel>(true, false);
    world().Step(1, kFrame);
    ui().ReOpenPreviousPanel();
    world().Step(1, kFrame);
  }
  bool GuideShown() { return Shown(kGuide); }
  // The game quits and starts again over the same folder an hour later, into the main scene.
  void RelaunchIntoMainScene() {
    world().engine().Quit();
    world().Restart();
    world().clock().SetUtc(apptest::kDecember1 + apptest::kHours);
    input = &world().engine().AddSystem(std::make_shared<platform::InputSystem>());
    world().engine().AddSystem(std::make_shared<Qx::PublisherMessagePump>());
    Boot();
    world().Step(2);
    ASSERT_NE(scene(), nullptr);
  }
  int maskTaps = 0;
  void CountMaskTaps() {
    guide().m_maskImageButton->onClick.Add([this] { ++maskTaps; });
  }
};

TEST_F(GuidePanelTest, TheStationButtonGuideComesASecondAfterTheFirstUpgradeIsAffordable) {
  OpenMainScene();
  Frames(1.5);
  EXPECT_FALSE(GuideShown()) << "nothing to upgrade yet";
  AffordFirstUpgrade();
  EXPECT_TRUE(*GuidePanel::showMainGuide) << "marked before the wait";
  EXPECT_EQ(platform::PlayerPrefs::GetInt("Guide_0"), 1);
  Frames(0.9);
  EXPECT_FALSE(GuideShown());
  Frames(0.2);
  ASSERT_TRUE(GuideShown());
  EXPECT_FALSE(Shown(kHint)) << "the station button's guide has no text";
  const MaskImage& mask = *guide().m_maskImage;
  EXPECT_FALSE(mask.isClear());
  EXPECT_EQ(mask.color, platform::Color(0.0f, 0.0f, 0.0f, 0.6f));
  EXPECT_FLOAT_EQ(mask.atten(), 0.5f);
  EXPECT_EQ(guide().m_container->alpha, 1.0f);
  EXPECT_TRUE(guide().m_container->blocksRaycasts);
}

// Inside the hole the finger reaches the station button itself; outside it the overlay takes
// the press (the settings button under it stays untouched) and runs the guide's action, which
// presses the station button. Either way the guide goes and the station opens.
TEST_F(GuidePanelTest, TappingInsideTheHolePressesTheRealButtonAndOutsideRunsTheGuidesAction) {
  struct Case {
    const char* where;
    const char* path;
    int maskTaps;
  };
  for (const Case& c : {Case{"inside the hole", kStationButton, 0}, Case{"on the settings button", kSettingsButton, 1},
                        Case{"in the middle of the screen", "Canvas/Guide/MainPanelGuide/Mask", 1}}) {
    SCOPED_TRACE(c.where);
    OpenMainScene();
    AffordFirstUpgrade();
    Frames(1.5);
    ASSERT_TRUE(GuideShown());
    maskTaps = 0;
    CountMaskTaps();
    int stationPresses = 0;
    MainPanel::OnPolicyStationBtnClickInvoke->Add([&] { ++stationPresses; });
    Tap(c.path);
    Frames(1.0);
    EXPECT_EQ(maskTaps, c.maskTaps);
    EXPECT_EQ(stationPresses, 1);
    EXPECT_FALSE(GuideShown());
    EXPECT_EQ(ui().currentPanel(), ui().GetPanel<PoliceStationPanel>());
    EXPECT_EQ(ui().activePopup(), nullptr) << "the settings button under the overlay was not pressed";
    EXPECT_EQ(guide().m_container->alpha, 0.0f);
    EXPECT_FALSE(guide().m_container->blocksRaycasts);
    TearDown();
  }
}

TEST_F(GuidePanelTest, TheStationButtonGuideIsShownOncePerInstallation) {
  OpenMainScene();
  platform::PlayerPrefs::SetInt("Guide_1", 1);  // the station's own guide seen: only this one is left
  GuidePanel::showPoliceGuide = true;
  AffordFirstUpgrade();
  Frames(1.5);
  ASSERT_TRUE(GuideShown());
  Tap(kStationButton);
  Frames(1.0);
  ui().ReOpenPreviousPanel();
  Frames(1.5);
  EXPECT_FALSE(GuideShown()) << "the same run";

  RelaunchIntoMainScene();
  AffordFirstUpgrade();
  Frames(1.5);
  EXPECT_FALSE(GuideShown()) << "a later run";
}

// A player who left with the first upgrade affordable meets the guide as the game opens.
TEST_F(GuidePanelTest, TheGuideAlsoComesWhenTheGameOpensWithTheUpgradeAffordable) {
  OpenMainScene();
  datas().levelFinishedCount(1);
  datas().coins(ApplicationManager::GetCurrentPoliceStationUpgradeCost());
  datas().SaveDatas();
  RelaunchIntoMainScene();
  Frames(1.5);
  EXPECT_TRUE(GuideShown());
}

TEST_F(GuidePanelTest, ASecondTriggerDuringTheWaitShowsTheGuideOnce) {
  OpenMainScene();
  AffordFirstUpgrade();
  int shows = 0;
  Frames(0.5);
  ShowAgain();  // the red points raise the event again
  for (int frame = 0; frame < 120; ++frame) {
    const bool before = GuideShown();
    world().Step(1, kFrame);
    if (!before && GuideShown()) ++shows;
  }
  EXPECT_EQ(shows, 1);
}

// The station's three events as its screen raises them.
TEST_F(GuidePanelTest, EachGuideFollowsItsChannelRule) {
  struct Case {
    const char* channel;
    bool mainGuide, policeGuide, collectGuide;
  };
  for (const Case& c :
       {Case{"vivo", true, true, true}, Case{"common", false, true, false}, Case{"sucai", true, true, false}}) {
    SCOPED_TRACE(c.channel);
    OpenMainScene(c.channel);
    MainPanel::OnFirstPolicyStationInvoke->Invoke([] {});
    Frames(1.5);
    EXPECT_EQ(GuideShown(), c.mainGuide);
    guide().HideGuide();

    PoliceStationPanel::OnFirstPolicePanelInvoke->Invoke([] {});
    Frames(1.5);
    EXPECT_EQ(GuideShown(), c.policeGuide);
    EXPECT_EQ(TextAt(std::string(kHint) + "/Text"), guide().policePanelStr);
    guide().HideGuide();

    PoliceStationPanel::OnFirstCollectInvoke->Invoke([] {});
    EXPECT_EQ(GuideShown(), c.collectGuide) << "at once, without the wait";
    EXPECT_EQ(platform::PlayerPrefs::GetInt("Guide_2"), c.collectGuide ? 1 : 0);
    TearDown();
  }
}

TEST_F(GuidePanelTest, TheCollectGuideWaitsForAReadyVideoAndStaysAvailable) {
  OpenMainScene();
  host().SetAds(platform::AdsMode::None);
  int collects = 0;
  PoliceStationPanel::OnFirstCollectInvoke->Invoke([&] { ++collects; });
  EXPECT_FALSE(GuideShown());
  EXPECT_FALSE(*GuidePanel::showCollectGuide);

  host().SetAds(platform::AdsMode::Ready);
  PoliceStationPanel::OnFirstCollectInvoke->Invoke([&] { ++collects; });
  ASSERT_TRUE(GuideShown()) << "the next upgrade's chance";
  EXPECT_EQ(TextAt(std::string(kHint) + "/Text"), guide().collectStr);
  Tap("Canvas/Guide/MainPanelGuide/Mask");
  EXPECT_EQ(collects, 1) << "the tap collects through the guide's action";
  EXPECT_FALSE(GuideShown());
}

// On the station: the upgrade guide over the upgrade button, a tap in its hole upgrading for
// real; when the gauge comes to rest the collect guide points at the collect button, and a tap
// on the overlay collects the first income without a video.
TEST_F(GuidePanelTest, TheUpgradeGuideLeadsToTheFirstUpgradeAndThenToAFreeCollect) {
  const std::string station = "Canvas/Panels/PoliceStationPanel";
  OpenMainScene();
  AffordFirstUpgrade();
  Frames(1.5);
  Tap(kStationButton);
  Frames(1.5);
  ASSERT_EQ(ui().currentPanel(), ui().GetPanel<PoliceStationPanel>());
  ASSERT_TRUE(GuideShown());
  EXPECT_EQ(TextAt(std::string(kHint) + "/Text"), guide().policePanelStr);
  auto& hole = *guide().m_maskImageRectTrans;
  auto& upgrade =
      static_cast<platform::RectTransform&>(platform::GameObject::Find(station + "/UpgradeButton")->transform());
  EXPECT_NEAR(hole.position().x, upgrade.position().x, 0.5f);
  EXPECT_NEAR(hole.position().y, upgrade.position().y, 0.5f);

  maskTaps = 0;
  CountMaskTaps();
  Tap(station + "/UpgradeButton");
  EXPECT_EQ(maskTaps, 0);
  EXPECT_EQ(datas().policeStationLevel(), 1) << "the real button upgraded";
  EXPECT_FALSE(GuideShown());
  Frames(3.0);  // the level gauge fills a quarter at 0.2 a second
  ASSERT_TRUE(GuideShown()) << "the collect guide";
  EXPECT_EQ(TextAt(std::string(kHint) + "/Text"), guide().collectStr);
  const size_t adsBefore = CallsOf("openAd").size();
  Tap("Canvas/Guide/MainPanelGuide/Mask");
  Frames(0.5);
  EXPECT_EQ(maskTaps, 1);
  EXPECT_FALSE(GuideShown());
  EXPECT_TRUE(Shown("Canvas/Popups/GemPopUp")) << "the first income, paid by the gem popup";
  EXPECT_EQ(CallsOf("openAd").size(), adsBefore) << "without a video";
}

TEST_F(GuidePanelTest, AnUpgradeGuideSeenInAnEarlierRunNeverShowsAgain) {
  OpenMainScene();
  platform::PlayerPrefs::SetInt("Guide_1", 1);
  platform::PlayerPrefs::Save();
  RelaunchIntoMainScene();
  EXPECT_TRUE(*GuidePanel::showPoliceGuide);
  PoliceStationPanel::OnFirstPolicePanelInvoke->Invoke([] {});
  Frames(1.5);
  EXPECT_FALSE(GuideShown());
}

// The test key places the hole without touching the guide layer's visibility.
TEST_F(GuidePanelTest, TheTestKeyPlacesTheHoleOverTheStationButtonOnly) {
  OpenMainScene();
  datas().levelFinishedCount(1);
  ShowAgain();
  Frames(1.0);
  PressKey(platform::KeyCode::E);
  EXPECT_FALSE(GuideShown());
  EXPECT_FALSE(guide().m_maskImage->isClear());
  auto& hole = *guide().m_maskImageRectTrans;
  auto& station = static_cast<platform::RectTransform&>(panel().m_policeStationButton->transform());
  EXPECT_NEAR(hole.position().x, station.position().x, 0.5f);
  EXPECT_NEAR(hole.position().y, station.position().y, 0.5f);
  EXPECT_EQ(hole.rect().size(), station.rect().size());
}

}  // namespace
}  // namespace hubtest
