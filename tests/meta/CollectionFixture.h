#pragma once
// The most-wanted screen in the real main scene, opened as the player opens it (the main
// panel's most-wanted or VIP button), with the cards of the page in view at hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/FXManager.h"
#include "game/GamePanel.h"
#include "meta/FamousPanel.h"
#include "meta/FamousPhotoCard.h"
#include "meta/FamousTab.h"
#include "meta/MainPanel.h"
#include "meta/VIPPhotoCard.h"
#include "meta/VIPTab.h"
#include "platform/core/GameObject.h"
#include "platform/io/Localization.h"
#include "platform/ui/RectTransform.h"
#include "support/Finger.h"
#include "tests/meta/HubFixture.h"
#include "ui/PushButton.h"

namespace hubtest {

const std::string kCollections = "Canvas/Panels/FamousPanel/";
const std::string kBottomButtons = "Canvas/Panels/MainPanel/BottomButtons/";

class CollectionFixture : public HubFixture {
 protected:
  using FamousPanel = Tarvel::Scene::MainScene::UI::FamousPanel;
  using FamousTab = Tarvel::Scene::MainScene::UI::FamousTab;
  using VIPTab = Tarvel::Scene::MainScene::UI::VIPTab;

  // A player past the first case (every bottom button shows), on `channel`.
  void Open(const std::string& channel = "vivo", const std::string& language = "en") {
    OpenMainScene(channel);
    platform::Localization::SetLanguage(language);
    datas().levelFinishedCount(1);
    ui().GetPanel<Tarvel::Scene::MainScene::UI::MainPanel>()->SetupPanel();
    Frames(1.5);
  }
  // Through the main panel's button, as the player does, until the page's cards stand.
  void ShowFromButton(const std::string& button) {
    Tap(kBottomButtons + button);
    Frames(2.0);
    ASSERT_EQ(ui().currentPanel(), &panel());
  }
  void ShowFamous() { ShowFromButton("main_most_wanted"); }
  void ShowVIP() { ShowFromButton("main_vip"); }
  // The screen again, as after a return to the main panel.
  void Reopen(const std::string& button = "main_most_wanted") {
    Tap(kCollections + "BackButton");
    Frames(2.0);
    ShowFromButton(button);
  }

  FamousPanel& panel() { return *ui().GetPanel<FamousPanel>(); }
  FamousTab& famousTab() { return *panel().m_famousTab; }
  VIPTab& vipTab() { return *panel().m_vipTab; }
  Tarvel::FamousPhotoCard& famousCard(size_t k) { return *famousTab().m_currentPagefamousCards.at(k); }
  Tarvel::VIPPhotoCard& vipCard(size_t k) { return *vipTab().m_currentPageCards.at(k); }
  std::vector<int32_t> FamousPage() {
    std::vector<int32_t> ids;
    for (const auto& card : famousTab().m_currentPagefamousCards) ids.push_back(card->m_caseId);
    return ids;
  }
  std::vector<int32_t> VIPPage() {
    std::vector<int32_t> ids;
    for (const auto& card : vipTab().m_currentPageCards) ids.push_back(card->m_caseId);
    return ids;
  }

  // A finger on the middle of `object`'s rectangle.
  void TapOn(const platform::Component& object) {
    auto corners = static_cast<const platform::RectTransform&>(object.transform()).GetWorldCorners();
    support::Finger(world()).Tap({(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f});
  }
  static bool Shown(const platform::Component* object) { return object && object->gameObject().activeInHierarchy(); }
  static bool Shown(const platform::GameObject* object) { return object && object->activeInHierarchy(); }
  static std::string Text(const platform::Text* text) { return text ? text->text : "<no text>"; }

  // The case HUD is up (with its first step's panel over it, once the case has one).
  bool CaseStarted() {
    GamePanel* hud = ui().GetPanel<GamePanel>();
    return hud && hud->gameObject().activeInHierarchy();
  }
  bool WaitForCase(double seconds = 4.0) {
    return world().StepUntil([this] { return CaseStarted(); }, static_cast<int>(seconds * 60), kFrame);
  }
};

}  // namespace hubtest
