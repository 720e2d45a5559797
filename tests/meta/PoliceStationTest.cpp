// The police station through the real main scene: opened from the main panel's station button,
// upgraded with the player's coins, its hour of income counted down to the gem popup, its
// camera dragged and glided over the building, and left back to the main panel.
#include <gtest/gtest.h>

#include <string>

#include "app/ApplicationManager.h"
#include "app/Economy.h"
#include "game/FXManager.h"
#include "meta/GemPopUp.h"
#include "meta/MainPanel.h"
#include "meta/PoliceStationManager.h"
#include "meta/PoliceStationPanel.h"
#include "meta/PoliceStationRoom.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteMask.h"
#include "platform/ui/Image.h"
#include "tests/meta/HubFixture.h"
#include "ui/PushButton.h"

namespace hubtest {
namespace {

using Tarvel::Scene::MainScene::PoliceStationManager;
using Tarvel::Scene::MainScene::PoliceStationRoom;
using Tarvel::Scene::MainScene::UI::GemPopUp;
using Tarvel::Scene::MainScene::UI::MainPanel;
using Tarvel::Scene::MainScene::UI::PoliceStationPanel;

const char* const kStationButton = "Canvas/Panels/MainPanel/BottomButtons/main_police_station";
const char* const kPanel = "Canvas/Panels/PoliceStationPanel";
const char* const kUpgrade = "Canvas/Panels/PoliceStationPanel/UpgradeButton";
const char* const kCollect = "Canvas/Panels/PoliceStationPanel/CollectButton";
const char* const kFreeCoins = "Canvas/Panels/PoliceStationPanel/FreeCoinsButton";
const char* const kBack = "Canvas/Panels/PoliceStationPanel/BackButton";
const char* const kTimer = "Canvas/Panels/PoliceStationPanel/Income/Timer";
const char* const kIncome = "Canvas/Panels/PoliceStationPanel/Income/Amount";
const char* const kPrevious = "Canvas/Panels/PoliceStationPanel/Level/Previous";
const char* const kNext = "Canvas/Panels/PoliceStationPanel/Level/Next";
const char* const kGemPopUp = "Canvas/Popups/GemPopUp";

class PoliceStationTest : public HubFixture {
 protected:
  static constexpr int64_t kNotSet = -1;
  static constexpr int64_t kHourAhead = 3000;

  // A fresh install with this station and these coins, on the station screen, its next
  // income due this many seconds from now.
  void OpenStation(int32_t level, uint64_t coins, int64_t dueIn = kNotSet) {
    OpenMainScene();
    datas().policeStationLevel(level);
    datas().coins(coins);
    datas().nextCollectTime(dueIn == kNotSet ? 0u : static_cast<uint32_t>(now() + dueIn));
    Frames(1.0);
    Tap(kStationButton);
    Frames(1.0);
    ASSERT_TRUE(Shown(kPanel));
  }
  // Back to the main panel, the station at another level, and the station screen again.
  void ReopenAt(int32_t level) {
    Tap(kBack);
    Frames(1.0);
    datas().policeStationLevel(level);
    Tap(kStationButton);
    Frames(1.0);
    ASSERT_TRUE(Shown(kPanel));
  }
  PoliceStationPanel& panel() { return *ui().GetPanel<PoliceStationPanel>(); }
  PoliceStationManager& station() { return *PoliceStationManager::Instance(); }
  Tarvel::UI::PushButton& upgrade() { return *panel().m_upgradeButton; }
  float gauge() { return panel().m_upgradeProgressionFillBar->fillAmount(); }
  uint32_t now() { return ApplicationManager::utcTime(); }
  float cameraX() { return platform::Camera::main()->transform().position().x; }
  int32_t ShownParts() {
    int32_t shown = 0;
    for (const auto& room : station().m_policeStationParts) {
      for (const auto& part : room->m_upgradeParts) shown += part->activeSelf() ? 1 : 0;
    }
    return shown;
  }
};

TEST_F(PoliceStationTest, TheStationHasRoomsForFortyUpgrades) {
  OpenStation(0, 0);
  EXPECT_GE(station().policeStationUpgradesCount() - 1, 40);
  EXPECT_TRUE(station().gameObject().activeSelf()) << "the station wakes with its screen";
}

TEST_F(PoliceStationTest, AtLevelZeroTheTimerIsBlankAndThereIsNothingToCollect) {
  OpenStation(0, 0);
  EXPECT_EQ(TextAt(kTimer), "--:--");
  EXPECT_EQ(panel().m_nextProfitTimerImgFill->fillAmount(), 0.0f);
  EXPECT_FALSE(Shown(kCollect));
  EXPECT_EQ(datas().nextCollectTime(), 0u);
  EXPECT_EQ(ShownParts(), 0);
}

// Each upgrade costs the price of the next level, builds one piece, pays one gem and starts
// the hour of income on the first one.
TEST_F(PoliceStationTest, UpgradesPayTheirPriceOneAtATime) {
  OpenStation(0, 1000000);
  for (int32_t level = 0; level < 6; ++level) {
    SCOPED_TRACE(level);
    const uint64_t price = Economy::GetCurrentPoliceStationUpgradeCost();
    EXPECT_EQ(upgrade().text(), std::to_string(price));
    const uint64_t coins = datas().coins();
    const uint64_t gems = datas().hardCurrencies();
    Tap(kUpgrade);
    EXPECT_EQ(datas().policeStationLevel(), level + 1);
    EXPECT_EQ(datas().coins(), coins - price);
    EXPECT_EQ(datas().hardCurrencies(), gems + 1);
    if (level == 0) {
      EXPECT_EQ(datas().nextCollectTime(), now() + 3600);
    }
    Frames(6.0);  // the gauge and the glide come to rest
    EXPECT_EQ(ShownParts(), level + 1);
    EXPECT_EQ(TextAt(kIncome), std::to_string(level + 1));
  }
  EXPECT_GT(Economy::GetCurrentPoliceStationUpgradeCost(), 0u);
}

TEST_F(PoliceStationTest, TooFewCoinsLeaveTheUpgradeButtonUnpressable) {
  OpenStation(2, 0);
  EXPECT_FALSE(upgrade().isInteractable());
  EXPECT_FALSE(panel().m_upgradeAvailable->activeSelf());
  Tap(kUpgrade);
  EXPECT_EQ(datas().policeStationLevel(), 2);
  panel().OnUpgradeButtonClick();  // even asked directly
  EXPECT_EQ(datas().policeStationLevel(), 2);
}

// Four upgrades make one "Lv" step: the labels show the step and the next one, the gauge a
// quarter per upgrade inside the step.
TEST_F(PoliceStationTest, TheLevelGaugeStepsEveryFourUpgrades) {
  struct Case {
    int32_t level;
    float fill;
    const char* previous;
    const char* next;
  };
  for (const Case& c : {Case{0, 0.0f, "Lv1", "Lv2"}, Case{1, 0.25f, "Lv1", "Lv2"}, Case{3, 0.75f, "Lv1", "Lv2"},
                        Case{4, 0.0f, "Lv2", "Lv3"}, Case{7, 0.75f, "Lv2", "Lv3"}, Case{9, 0.25f, "Lv3", "Lv4"}}) {
    SCOPED_TRACE(c.level);
    OpenStation(c.level, 0, kHourAhead);
    EXPECT_FLOAT_EQ(gauge(), c.fill);
    EXPECT_EQ(TextAt(kPrevious), c.previous);
    EXPECT_EQ(TextAt(kNext), c.next);
    TearDown();
  }
}

TEST_F(PoliceStationTest, TheFourthUpgradeFillsTheGaugeThenStartsTheNextStep) {
  OpenStation(3, 1000000);
  platform::ParticleSystem& burst = *panel().m_timerParticleSystem;
  Tap(kUpgrade);
  EXPECT_TRUE(panel().gaugeRunning());
  EXPECT_EQ(TextAt(kPrevious), "Lv1") << "the labels wait for the gauge to fill";
  float highest = gauge();
  bool reset = false;
  for (int frame = 0; frame < 600 && panel().gaugeRunning(); ++frame) {
    Frames(kFrame);
    if (!reset && gauge() < highest) {
      reset = true;
      EXPECT_FLOAT_EQ(highest, 1.0f);
      EXPECT_EQ(gauge(), 0.0f);
      EXPECT_TRUE(burst.isPlaying());
      EXPECT_EQ(TextAt(kPrevious), "Lv2");
    }
    highest = std::max(highest, gauge());
  }
  EXPECT_TRUE(reset);
  EXPECT_FALSE(panel().gaugeRunning());
  EXPECT_FLOAT_EQ(gauge(), 0.0f);
  EXPECT_EQ(TextAt(kNext), "Lv3");
}

TEST_F(PoliceStationTest, AtTheTopLevelTheButtonReadsMaxAndCannotBePressed) {
  OpenMainScene();
  const int32_t top = PoliceStationManager::Instance()->policeStationUpgradesCount() - 1;
  TearDown();
  OpenStation(top, 100000000, kHourAhead);
  EXPECT_EQ(upgrade().text(), "Max");
  EXPECT_FALSE(upgrade().isInteractable());
  Tap(kUpgrade);
  EXPECT_EQ(datas().policeStationLevel(), top);
  EXPECT_EQ(ShownParts(), top);
}

TEST_F(PoliceStationTest, TheTimerShowsMinutesAndSecondsOnly) {
  struct Case {
    uint32_t remaining;
    const char* text;
  };
  for (const Case& c : {Case{3600, "00:00"}, Case{3599, "59:59"}, Case{61, "01:01"}, Case{9, "00:09"}}) {
    SCOPED_TRACE(c.text);
    OpenStation(2, 0, kHourAhead);
    datas().nextCollectTime(now() + c.remaining);
    world().Step(1, 0.0);  // a frame that takes no time: the clock reads exactly that
    EXPECT_EQ(TextAt(kTimer), c.text);
    EXPECT_NEAR(panel().m_nextProfitTimerImgFill->fillAmount(), 1.0f - c.remaining / 3600.0f, 1e-3);
    TearDown();
  }
}

// The hour over, the gem popup opens once with the station's level; closed, the next hour
// starts from then.
TEST_F(PoliceStationTest, TheIncomeTimerReachingZeroOpensTheGemPopupOnce) {
  OpenStation(3, 0, kHourAhead);
  datas().nextCollectTime(now() + 2);
  Frames(1.0);
  EXPECT_FALSE(Shown(kGemPopUp));
  int opened = 0;
  const int token = Tarvel::UI::AUIPopup::onPopupOpened->Add([&](Tarvel::UI::AUIPopup& popup) {
    if (dynamic_cast<GemPopUp*>(&popup)) ++opened;
  });
  Frames(1.5);
  EXPECT_TRUE(Shown(kGemPopUp));
  EXPECT_EQ(TextAt(kTimer), "00:00");
  EXPECT_EQ(ui().GetPopup<GemPopUp>()->gemToEarn(), 3.0f);
  Frames(2.0);
  EXPECT_EQ(opened, 1) << "one popup for the hour, however many frames read zero";
  Frames(1.5);
  Tap(std::string(kGemPopUp) + "/Card/NormalGemButton");
  Frames(4.0);
  EXPECT_FALSE(Shown(kGemPopUp));
  EXPECT_EQ(datas().hardCurrencies(), 3u);
  EXPECT_GE(datas().nextCollectTime(), now() + 3590);
  EXPECT_EQ(opened, 1);
  Tarvel::UI::AUIPopup::onPopupOpened->Remove(token);
}

TEST_F(PoliceStationTest, OpeningTheStationAfterTheHourShowsTheGemPopupAtOnce) {
  OpenStation(5, 0, -100);
  EXPECT_TRUE(Shown(kGemPopUp));
  EXPECT_EQ(ui().GetPopup<GemPopUp>()->gemToEarn(), 5.0f);
}

TEST_F(PoliceStationTest, TheCollectVideoOpensTheGemPopupAndTheFreeCoinsVideoPays) {
  OpenStation(4, 0, kHourAhead);
  datas().nextCollectTime(now() + 1000);
  Frames(0.5);
  Tap(kCollect);
  Frames(0.5);
  EXPECT_TRUE(Shown(kGemPopUp));
  EXPECT_EQ(CallsOf("openAd").back(), "gift_vora");
  EXPECT_TRUE(panel().isPopUpShown());
  TearDown();

  OpenStation(4, 0, kHourAhead);
  Frames(0.5);
  Tap(kFreeCoins);
  Frames(0.5);
  EXPECT_EQ(CallsOf("openAd").back(), "gold_vora");
  EXPECT_EQ(datas().coins(), Economy::GetFreeMoneyRVReward());
}

// Level L shows the first L pieces room after room, and the zone of the next piece.
TEST_F(PoliceStationTest, BuiltPiecesFollowTheLevelRoomByRoom) {
  OpenStation(6, 0, kHourAhead);
  const auto& rooms = station().m_policeStationParts;
  for (size_t j = 0; j < rooms[0]->m_upgradeParts.size(); ++j) EXPECT_TRUE(rooms[0]->m_upgradeParts[j]->activeSelf());
  EXPECT_TRUE(rooms[1]->m_upgradeParts[0]->activeSelf());
  EXPECT_TRUE(rooms[1]->m_upgradeParts[1]->activeSelf());
  EXPECT_FALSE(rooms[1]->m_upgradeParts[2]->activeSelf());
  EXPECT_FALSE(rooms[2]->m_upgradeParts[0]->activeSelf());
  int zones = 0;
  for (const auto& zone : station().m_constructionParts) zones += zone.constructionPartGO->activeSelf() ? 1 : 0;
  EXPECT_EQ(zones, 1);
  EXPECT_TRUE(station().m_constructionParts[1].constructionPartGO->activeSelf());
  EXPECT_EQ(TextAt("PoliceStationManager/Room1/Shell/IncomeMarker/Amount/Text"), "2");
}

TEST_F(PoliceStationTest, AnUpgradeGlidesTheCameraToThePieceAndShowsItAtTheEnd) {
  OpenStation(4, 1000000, kHourAhead);
  PoliceStationRoom& room = *station().m_policeStationParts[1];
  Tap(kUpgrade);
  EXPECT_TRUE(station().upgradeDone());
  EXPECT_FALSE(room.m_upgradeParts[0]->activeSelf()) << "the new piece shows when the glide ends";
  Frames(0.25);
  const float target = room.m_upgradeParts[0]->transform().position().x;
  EXPECT_LT(std::fabs(cameraX() - target), std::fabs(station().transform().position().x - target));
  Frames(0.4);
  EXPECT_FALSE(station().upgradeDone());
  EXPECT_TRUE(room.m_upgradeParts[0]->activeSelf());
  EXPECT_NEAR(cameraX(), target, 0.2f);
}

// A new station shows where its first room will stand, and the first room once built, right
// where the camera opens the screen, not off to one side of an empty street.
TEST_F(PoliceStationTest, TheFirstRoomStandsWhereTheCameraOpens) {
  OpenStation(0, 0);
  for (int32_t level : {0, 1}) {
    SCOPED_TRACE(level);
    if (level > 0) ReopenAt(level);
    const PoliceStationRoom& first = *station().m_policeStationParts[0];
    EXPECT_NEAR(first.transform().position().x, cameraX(), 0.01f);
    EXPECT_EQ(first.m_upgradeParts[0]->activeSelf(), level > 0);
    EXPECT_TRUE(station().m_constructionParts[0].constructionPartGO->activeSelf());
  }
}

// The roof stands on the top floor's rooms, each carrying its stretch: none over a station of
// one floor, and the first top room's once that room is built.
TEST_F(PoliceStationTest, TheRoofIsBuiltWithTheTopFloor) {
  const int32_t groundFloor = 5 * 4;
  OpenStation(groundFloor, 0, kHourAhead);
  int roofs = 0;
  for (const auto& room : station().m_policeStationParts) {
    platform::Transform* roof = room->transform().Find("Shell/Roof");
    roofs += roof && roof->gameObject().activeInHierarchy() ? 1 : 0;
  }
  EXPECT_EQ(roofs, 0) << "the ground floor alone has no roof floating over it";

  ReopenAt(groundFloor + 1);
  const PoliceStationRoom& top = *station().m_policeStationParts[5];
  platform::Transform* roof = top.transform().Find("Shell/Roof");
  ASSERT_NE(roof, nullptr);
  EXPECT_TRUE(roof->gameObject().activeInHierarchy());
  EXPECT_GT(roof->position().y, top.transform().position().y);
  EXPECT_NEAR(roof->position().x, top.transform().position().x, 0.01f);
}

TEST_F(PoliceStationTest, DraggingMovesTheCameraBetweenItsLimits) {
  OpenStation(10, 0, kHourAhead);
  const float home = station().transform().position().x;
  EXPECT_FLOAT_EQ(cameraX(), home);
  // Drags across the middle of the screen, where only the world lies under the panel.
  auto corners =
      static_cast<platform::RectTransform&>(platform::GameObject::Find(kPanel)->transform()).GetWorldCorners();
  const float width = corners[2].x - corners[0].x;
  const float y = (corners[0].y + corners[2].y) / 2.0f + 0.05f * (corners[2].y - corners[0].y);
  glm::vec2 at{corners[0].x + 0.8f * width, y};
  support::Finger finger(world());
  finger.Down(at);
  for (int k = 1; k <= 10; ++k) {
    at.x -= 0.02f * width;
    finger.MoveTo(at);
    Frames(kFrame);
  }
  EXPECT_GT(cameraX(), home) << "the camera follows the finger: dragged left, the station moves left";
  finger.Up(at);
  Frames(kFrame);
  // Swipe after swipe to the left, far past the station's end.
  for (int swipe = 0; swipe < 8; ++swipe) {
    at.x = corners[0].x + 0.8f * width;
    finger.Down(at);
    Frames(kFrame);
    for (int k = 1; k <= 6; ++k) {
      at.x -= 0.1f * width;
      finger.MoveTo(at);
      Frames(kFrame);
    }
    finger.Up(at);
    Frames(kFrame);
  }
  EXPECT_FLOAT_EQ(cameraX(), home + station().m_cameraLimits[1]);
}

TEST_F(PoliceStationTest, TheIncomeMarkersFillAsTheHourPasses) {
  OpenStation(2, 0, kHourAhead);
  datas().nextCollectTime(now() + 900);
  Frames(kFrame);
  platform::SpriteMask* mask = platform::GameObject::Find("PoliceStationManager/Room0/Shell/IncomeMarker/Mask")
                                   ->GetComponent<platform::SpriteMask>();
  EXPECT_NEAR(mask->alphaCutoff, 0.25f, 1e-3) << "three quarters of the hour gone";
}

TEST_F(PoliceStationTest, LeavingReturnsToTheMainPanelAndPutsTheStationToSleep) {
  OpenStation(1, 0, kHourAhead);
  Tap(kBack);
  Frames(2.0);
  EXPECT_FALSE(Shown(kPanel));
  EXPECT_EQ(ui().currentPanel(), ui().GetPanel<MainPanel>());
  EXPECT_EQ(ui().rootPanel(), ui().GetPanel<MainPanel>());
  EXPECT_FALSE(station().gameObject().activeSelf());
  EXPECT_FALSE(*FXManager::IsFading);
}

TEST_F(PoliceStationTest, TheBackKeyLeavesTheSameWay) {
  OpenStation(1, 0, kHourAhead);
  PressKey(platform::KeyCode::Escape);
  Frames(2.0);
  EXPECT_EQ(ui().currentPanel(), ui().GetPanel<MainPanel>());
  EXPECT_FALSE(station().gameObject().activeSelf());
}

}  // namespace
}  // namespace hubtest
