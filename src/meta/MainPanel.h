#pragma once
// The root screen of the main scene: the player's rank ("LVL " and a number) with the rank
// gauge and badge, the strip where the case offers are dealt, and the row of bottom buttons
// (police station, daily missions, most wanted, VIP, settings). Every sub-screen returns
// here.
//
// This first version refreshes the rank block and the bars and wires the bottom buttons to
// their screens; the deal of the offer cards, the red points, the buttons' stagger and the
// interstitial on enabling come with the hub.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/AUIPanel.h"

namespace Tarvel::UI {
class PushButton;
}

namespace Tarvel::Scene::MainScene::UI {

class MainPanel : public Tarvel::UI::AUIPanel {
 public:
  // Where the camera looks while the main panel shows.
  static constexpr float kHubX = -50.0f;

  // set by content
  platform::Ref<platform::CanvasGroup> m_offerCanvasGroup;
  platform::Ref<platform::Image> m_gaugeImg;
  platform::Ref<platform::Text> m_levelTxt;
  platform::Ref<platform::Image> m_badgeImg;
  platform::Ref<Tarvel::UI::PushButton> m_policeStationButton;
  platform::Ref<Tarvel::UI::PushButton> m_missionBtn;
  platform::Ref<Tarvel::UI::PushButton> m_mostWantedBtn;
  platform::Ref<Tarvel::UI::PushButton> m_vipButton;
  platform::Ref<Tarvel::UI::PushButton> m_settingsBtn;
  platform::Ref<platform::GameObject> m_missionUnlockInfo;

  // Set on the way back from a case: the next time the panel shows, no interstitial.
  static inline platform::Static<bool> ignoreAD{false};
  // Set on the way back from a case: the offers are dealt afresh.
  bool m_redoCardSetup = false;

  // Whether the offers and the bottom buttons take presses.
  bool CanClick() const;
  void CanClick(bool value);

  // Refreshes the whole screen.
  void SetupPanel();
  // The player stays on the main panel when back is asked for (back at the root asks
  // whether to leave the game instead).
  bool OnBackAction() override { return false; }

  void OnPoliceStationButtonClicked();
  void OnMissionBtnClicked();
  void OnFamousBtnClicked();
  void OnVipBtnClicked();
  void OnSettingsBtnClicked();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void UpdateBadge();
  // Missions open from rank 2, or at once on the channels that unlock everything.
  void UpdateMissionLock();
  void ShowTopCanvases();
  std::vector<Tarvel::UI::PushButton*> BottomButtons() const;
};

}  // namespace Tarvel::Scene::MainScene::UI
