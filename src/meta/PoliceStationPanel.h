#pragma once
// The police station screen, over the station in the world: the upgrade button with its price,
// the level gauge ("Lv" steps of four upgrades), the hour of income counting down, and two
// videos (collect the income now, free coins). When the hour is over the gem popup pays it.
#include <cstdint>
#include <functional>

#include "platform/core/Coroutine.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/AUIPanel.h"

namespace Tarvel::UI {
class PushButton;
}

namespace Tarvel::Scene::MainScene::UI {

class PoliceStationPanel : public Tarvel::UI::AUIPanel {
 public:
  using Action = std::function<void()>;

  static inline platform::Static<platform::Event<bool>> onPoliceStationFocus{};
  static inline platform::Static<platform::Event<>> onPoliceStationUpgrade{};
  // For the guide: an upgrade is affordable (the action upgrades), an upgrade was made, the
  // collect button was pressed, and the gauge of an upgrade came to rest (the action collects).
  static inline platform::Static<platform::Event<Action>> OnFirstPolicePanelInvoke{};
  static inline platform::Static<platform::Event<>> OnPoliceStationUpgradeBtnClickInvoke{};
  static inline platform::Static<platform::Event<>> OnCollectBtnClickInvoke{};
  static inline platform::Static<platform::Event<Action>> OnFirstCollectInvoke{};

  // set by content
  platform::Ref<Tarvel::UI::PushButton> m_upgradeButton;
  platform::Ref<Tarvel::UI::PushButton> m_rewardedButton;
  platform::Ref<Tarvel::UI::PushButton> m_collectAllRewardedButton;
  platform::Ref<platform::GameObject> m_upgradeAvailable;
  platform::Ref<platform::GameObject> m_upgradeAvailableFirstTime;
  platform::Ref<platform::ParticleSystem> m_rewardedParticleSystem;
  platform::Ref<platform::ParticleSystem> m_timerParticleSystem;
  platform::Ref<platform::Text> m_nextProfitAmountText;
  platform::Ref<platform::Text> m_nextProfitTimerText;
  platform::Ref<platform::Image> m_nextProfitTimerImgFill;
  platform::Ref<platform::Image> m_upgradeProgressionFillBar;
  platform::Ref<platform::Text> m_previousLevelText;
  platform::Ref<platform::Text> m_nextLevelText;
  float m_upgradeGaugeIncSpeed = 0.2f;

  void Init();
  void UpdateDisplays();
  void UpdateButtonsDisplay();
  void UpdateTimerDisplay();
  void UpdateProgressionBar(bool onUpgrade);
  void UpdateProfitAmountText();

  void OnUpgradeButtonClick();
  void OnCollectAllClick();
  void OnRewardedButtonClick();
  void ShowGemPopUp(int32_t gemToEarn);
  void OnBackButtonPressed() override;
  // The back key leaves the way the back button does.
  bool OnBackAction() override;

  // Runtime state, for the checks that read it.
  bool isPopUpShown() const { return m_isPopUpShown; }
  float fillTarget() const { return m_fillTarget; }
  bool gaugeRunning() const { return m_gaugeRunning; }

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  // 1 + the pieces of the station (one level per piece), or 1 with no station in the scene.
  static int32_t UpgradesCount();
  void UpdateLevelTexts();
  void SetFill(float fill);
  platform::Coroutine UpgradeGauge();
  platform::Coroutine RaiseFill(float goal);
  // Pays the income as a collect video would.
  void CollectIncome();
  void OnLeaveFadeInFinished();

  float m_fill = 0.0f;
  float m_fillTarget = 0.0f;
  bool m_isPopUpShown = false;
  bool m_gaugeRunning = false;
};

}  // namespace Tarvel::Scene::MainScene::UI
