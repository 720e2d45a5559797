/*
 * Drives the station screen from the saved station level, coin balance and next collect time, and
 * writes purchases and payouts back to them. Opening it starts the income hour if none is set,
 * tells the station it has focus and redraws everything; after that Update redraws only the timer,
 * each frame. An upgrade raises the level first, then refreshes the buttons and lets a coroutine
 * move the gauge. Income is paid through the gem popup, whether the hour ran out or a video was
 * watched, and closing that popup starts the next hour. m_isPopUpShown keeps the two routes from
 * opening it twice.
 */
#include "meta/PoliceStationPanel.h"

#include <cstdio>
#include <string>

#include "app/ApplicationManager.h"
#include "app/MainSceneManager.h"
#include "audio/AudioClipPath.h"
#include "audio/AudioMrg.h"
#include "data/Constant.h"
#include "data/GameDatas.h"
#include "game/FXManager.h"
#include "meta/GemPopUp.h"
#include "meta/GuidePanel.h"
#include "meta/MainPanel.h"
#include "meta/PoliceStationManager.h"
#include "platform/core/Time.h"
#include "platform/io/Localization.h"
#include "services/AnalyticsCenter.h"
#include "ui/AUIManager.h"
#include "ui/PushButton.h"

namespace Tarvel::Scene::MainScene::UI {

using Brannock::Services::ExternalServices::Analytics::AnalyticsCenter;
using Brannock::Services::ExternalServices::Analytics::Parameters;
using Tarvel::UI::PushButton;

namespace {

// PoliceStationManager holds the same hour as a float; change the two together.
constexpr uint32_t kIncomePeriod = 3600;
constexpr int kUpgradeEventProviders = 11;
// Four upgrades make one "Lv" step of the gauge.
constexpr int32_t kUpgradesPerStep = 4;
// The float numerator matters: 1 / 4 in integers would be 0, where each upgrade has to add 0.25.
constexpr float kStepFill = 1.0f / kUpgradesPerStep;

void SetText(platform::Text* text, const std::string& value) {
  if (text) text->text = value;
}

void Show(platform::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

std::string TwoDigits(int64_t value) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02d", static_cast<int>(value));
  return buffer;
}

// The click handlers and the back button do nothing while this is true, so no purchase, video or
// second exit starts during a fade.
bool Fading() { return *FXManager::IsFading; }

}  // namespace

void PoliceStationPanel::Awake() {
  AUIPanel::Awake();
  if (PushButton* b = m_upgradeButton.get()) b->onClick.Add(this, &PoliceStationPanel::OnUpgradeButtonClick);
  if (PushButton* b = m_collectAllRewardedButton.get()) {
    b->onClick.Add(this, &PoliceStationPanel::OnCollectAllClick);
    // The click handler passes this same key to ShowRewardedVideo, so keep the two equal.
    b->m_RVKey = Constant::policeStation_collectAll;
  }
  if (PushButton* b = m_rewardedButton.get()) {
    b->onClick.Add(this, &PoliceStationPanel::OnRewardedButtonClick);
    b->m_RVKey = Constant::policeStation_freeMoney;
  }
}

// Mirrors Awake: each handler added there is removed here, before the base class tears down.
void PoliceStationPanel::OnDestroy() {
  if (PushButton* b = m_upgradeButton.get()) b->onClick.Remove(this, &PoliceStationPanel::OnUpgradeButtonClick);
  if (PushButton* b = m_collectAllRewardedButton.get()) b->onClick.Remove(this, &PoliceStationPanel::OnCollectAllClick);
  if (PushButton* b = m_rewardedButton.get()) b->onClick.Remove(this, &PoliceStationPanel::OnRewardedButtonClick);
  AUIPanel::OnDestroy();
}

void PoliceStationPanel::OnEnable() {
  // Cleared before Init, whose timer refresh may open the popup straight away if the hour is
  // already over.
  m_isPopUpShown = false;
  Init();
}

void PoliceStationPanel::Init() {
  GameDatas* datas = ApplicationManager::datas();
  if (!datas) return;
  // A built station with no collect time would count as long overdue and open the popup at once,
  // so its hour starts here, before the displays read it.
  if (datas->policeStationLevel() > 0 && datas->nextCollectTime() == 0) {
    datas->nextCollectTime(ApplicationManager::utcTime() + kIncomePeriod);
  }
  // Paired with the Invoke(false) in OnLeaveFadeInFinished.
  onPoliceStationFocus->Invoke(true);
  UpdateDisplays();
}

void PoliceStationPanel::Update() {
  AUIPanel::Update();
  UpdateTimerDisplay();
}

// Levels run from 0 to this count less one: 12 pieces give 13, and level 12 is the top. With no
// station the top is 0, so the upgrade button reads as maxed.
int32_t PoliceStationPanel::UpgradesCount() {
  const MainScene::PoliceStationManager* station = MainScene::PoliceStationManager::Instance();
  return station ? station->policeStationUpgradesCount() : 1;
}

void PoliceStationPanel::UpdateDisplays() {
  UpdateButtonsDisplay();
  UpdateTimerDisplay();
  UpdateProgressionBar(false);
  UpdateProfitAmountText();
}

void PoliceStationPanel::UpdateButtonsDisplay() {
  GameDatas* datas = ApplicationManager::datas();
  if (!datas) return;
  if (PushButton* free = m_rewardedButton.get()) free->text(std::to_string(ApplicationManager::GetFreeMoneyRVReward()));
  if (PushButton* collect = m_collectAllRewardedButton.get()) {
    collect->gameObject().SetActive(datas->policeStationLevel() > 0);
  }
  PushButton* upgrade = m_upgradeButton.get();
  if (datas->policeStationLevel() < UpgradesCount() - 1) {
    const uint64_t price = ApplicationManager::GetCurrentPoliceStationUpgradeCost();
    if (upgrade) upgrade->text(std::to_string(price));
    const bool affordable = datas->coins() >= price;
    if (upgrade) upgrade->isInteractable(affordable);
    Show(m_upgradeAvailable.get(), affordable);
    Show(m_upgradeAvailableFirstTime.get(), false);
    // Raised on each refresh that finds the upgrade affordable, not just the first. The action
    // goes through OnUpgradeButtonClick, which checks level and coins again, so running it late
    // can't overspend.
    if (affordable) OnFirstPolicePanelInvoke->Invoke([this] { OnUpgradeButtonClick(); });
  } else {
    if (upgrade) {
      upgrade->text(platform::Localization::Get("max"));
      upgrade->isInteractable(false);
    }
    Show(m_upgradeAvailable.get(), false);
    Show(m_upgradeAvailableFirstTime.get(), false);
  }
}

// Hours are not shown: the timer never runs longer than one.
void PoliceStationPanel::UpdateTimerDisplay() {
  GameDatas* datas = ApplicationManager::datas();
  if (!datas) return;
  platform::Image* fill = m_nextProfitTimerImgFill.get();
  if (datas->policeStationLevel() == 0) {
    SetText(m_nextProfitTimerText.get(), "--:--");
    if (fill) fill->SetFillAmount(0.0f);
    return;
  }
  // Both times are made signed first, so an overdue hour gives a negative number instead of
  // wrapping to a huge unsigned one.
  const int64_t remaining =
      static_cast<int64_t>(datas->nextCollectTime()) - static_cast<int64_t>(ApplicationManager::utcTime());
  if (remaining <= 0) {
    SetText(m_nextProfitTimerText.get(), "00:00");
    if (fill) fill->SetFillAmount(1.0f);
    // This runs every frame while the hour is over, so the flag lets one popup through. If the
    // popup can't open, ShowGemPopUp clears the flag and the next frame tries again.
    if (!m_isPopUpShown) {
      m_isPopUpShown = true;
      ShowGemPopUp(datas->policeStationLevel());
    }
    return;
  }
  // With 754 seconds left the text is 12:34 and the fill is 1 - 754/3600, about 0.79.
  SetText(m_nextProfitTimerText.get(), TwoDigits(remaining / 60 % 60) + ":" + TwoDigits(remaining % 60));
  if (fill) fill->SetFillAmount(1.0f - static_cast<float>(remaining) / static_cast<float>(kIncomePeriod));
}

void PoliceStationPanel::UpdateProgressionBar(bool onUpgrade) {
  GameDatas* datas = ApplicationManager::datas();
  if (!datas) return;
  // Position inside the current step: level 6 gives 6 % 4 = 2, a fill of 0.5, and level 8 gives 0.
  m_fillTarget = static_cast<float>(datas->policeStationLevel() % kUpgradesPerStep) * kStepFill;
  if (onUpgrade) {
    // The level texts are left to the coroutine, which changes them when the gauge reaches the
    // right point.
    StartCoroutine(UpgradeGauge());
    return;
  }
  SetFill(m_fillTarget);
  UpdateLevelTexts();
}

void PoliceStationPanel::UpdateLevelTexts() {
  GameDatas* datas = ApplicationManager::datas();
  if (!datas) return;
  // Level 6 is in step 1, shown as Lv2 on the left and Lv3 on the right.
  const int32_t step = datas->policeStationLevel() / kUpgradesPerStep;
  SetText(m_previousLevelText.get(), "Lv" + std::to_string(step + 1));
  SetText(m_nextLevelText.get(), "Lv" + std::to_string(step + 2));
  UpdateProfitAmountText();
}

// One gem per station level, the same amount the popup is given.
void PoliceStationPanel::UpdateProfitAmountText() {
  GameDatas* datas = ApplicationManager::datas();
  if (datas) SetText(m_nextProfitAmountText.get(), std::to_string(datas->policeStationLevel()));
}

void PoliceStationPanel::SetFill(float fill) {
  m_fill = fill;
  if (platform::Image* bar = m_upgradeProgressionFillBar.get()) bar->SetFillAmount(fill);
}

// A completed "Lv" step fills the gauge to the end first, then starts it again from empty.
platform::Coroutine PoliceStationPanel::UpgradeGauge() {
  m_gaugeRunning = true;
  // A target below the present fill means the level crossed a multiple of four. From level 3 to 4
  // the fill is 0.75 and the target 0, so the gauge runs to 1, restarts and stays empty; from 2 to
  // 3 it just rises from 0.5 to 0.75.
  const bool stepCompleted = m_fillTarget < m_fill;
  if (!stepCompleted) UpdateLevelTexts();
  co_await RaiseFill(stepCompleted ? 1.0f : m_fillTarget);
  if (stepCompleted) {
    UpdateLevelTexts();
    SetFill(0.0f);
    if (platform::ParticleSystem* burst = m_timerParticleSystem.get()) burst->Play();
    co_await RaiseFill(m_fillTarget);
  }
  m_gaugeRunning = false;
  if (!OnFirstCollectInvoke->Empty()) {
    // Made before the guide hears it: a collect guide already shown presses the real button.
    const bool pressCollect = *GuidePanel::showCollectGuide;
    // The listener decides when to run this. Pressing the button goes through the video, while the
    // other branch pays directly without one.
    OnFirstCollectInvoke->Invoke([this, pressCollect] {
      if (pressCollect) {
        if (PushButton* collect = m_collectAllRewardedButton.get()) collect->OnClick();
      } else {
        CollectIncome();
      }
    });
  }
}

// Moves by m_upgradeGaugeIncSpeed per second, so 0.25 takes 1.25 seconds at 0.2. The last move is
// cut to the goal exactly, and a goal already reached returns without waiting a frame.
platform::Coroutine PoliceStationPanel::RaiseFill(float goal) {
  while (m_fill < goal) {
    co_await platform::NextFrame{};
    SetFill(m_fill + m_upgradeGaugeIncSpeed * platform::Time::deltaTime() > goal
                ? goal
                : m_fill + m_upgradeGaugeIncSpeed * platform::Time::deltaTime());
  }
}

void PoliceStationPanel::OnUpgradeButtonClick() {
  GameDatas* datas = ApplicationManager::datas();
  // The guide's action arrives here without the button's interactable state, so each condition is
  // tested again.
  if (!datas || Fading()) return;
  if (datas->policeStationLevel() >= UpgradesCount() - 1) return;
  const uint64_t price = ApplicationManager::GetCurrentPoliceStationUpgradeCost();
  if (datas->coins() < price) return;
  // The first upgrade starts the income hour. This must come before the level rises, as the test
  // relies on level 0.
  if (datas->policeStationLevel() == 0) datas->nextCollectTime(ApplicationManager::utcTime() + kIncomePeriod);
  ApplicationManager::RemoveCoins(price);
  datas->policeStationLevel(datas->policeStationLevel() + 1);
  ApplicationManager::AddHardCurrency(1, true);
  // Raised after the new level is stored, so listeners that read it see the piece just bought.
  onPoliceStationUpgrade->Invoke();
  UpdateButtonsDisplay();
  UpdateProgressionBar(true);
  AnalyticsCenter::SendEvent("PoliceStationUpgraded", Parameters{{"PoliceStationLevel", datas->policeStationLevel()}},
                             kUpgradeEventProviders);
  if (AudioMrg* audio = AudioMrg::instance()) audio->PlaySound(AudioClipPath::upgrade, false);
  OnPoliceStationUpgradeBtnClickInvoke->Invoke();
}

void PoliceStationPanel::OnCollectAllClick() {
  if (Fading()) return;
  OnCollectBtnClickInvoke->Invoke();
  // The video may outlast the panel, so the callback holds a Ref and checks it instead of using
  // this.
  platform::Ref<PoliceStationPanel> self(this);
  MainSceneManager::ShowRewardedVideo(
      [self](bool success) {
        PoliceStationPanel* panel = self.get();
        if (!panel) return;
        if (success) panel->CollectIncome();
        panel->UpdateButtonsDisplay();
      },
      Constant::policeStation_collectAll);
}

// Pays the full hour's gems whatever time is left. The flag is set before opening because
// ShowGemPopUp clears it on failure.
void PoliceStationPanel::CollectIncome() {
  GameDatas* datas = ApplicationManager::datas();
  if (!datas || m_isPopUpShown) return;
  m_isPopUpShown = true;
  ShowGemPopUp(datas->policeStationLevel());
  if (AudioMrg* audio = AudioMrg::instance()) audio->PlaySound(AudioClipPath::congratulation, false);
}

void PoliceStationPanel::OnRewardedButtonClick() {
  if (Fading()) return;
  platform::Ref<PoliceStationPanel> self(this);
  MainSceneManager::ShowRewardedVideo(
      [self](bool success) {
        PoliceStationPanel* panel = self.get();
        if (!panel) return;
        if (success) {
          // Coins are added before the button refresh below, so the upgrade button reflects the
          // new balance.
          ApplicationManager::AddCoins(ApplicationManager::GetFreeMoneyRVReward(), true);
          if (platform::ParticleSystem* burst = panel->m_rewardedParticleSystem.get()) burst->Play();
        }
        panel->UpdateButtonsDisplay();
      },
      Constant::policeStation_freeMoney);
}

// Callers set m_isPopUpShown first; it is cleared here on failure, or when the popup closes.
void PoliceStationPanel::ShowGemPopUp(int32_t gemToEarn) {
  Tarvel::UI::AUIManager* manager = UIManager.get();
  GemPopUp* popup = manager ? manager->OpenPopup<GemPopUp>() : nullptr;
  if (!popup) {
    m_isPopUpShown = false;
    return;
  }
  popup->Init(gemToEarn);
  platform::Ref<PoliceStationPanel> self(this);
  popup->onClosed.Add([self] {
    if (GameDatas* datas = ApplicationManager::datas()) {
      // The next hour counts from the closing of the popup, and restarts even if the panel is
      // gone. Clearing the flag alone would reopen the popup on the next Update.
      datas->nextCollectTime(ApplicationManager::utcTime() + kIncomePeriod);
    }
    if (PoliceStationPanel* panel = self.get()) panel->m_isPopUpShown = false;
  });
}

void PoliceStationPanel::OnBackButtonPressed() {
  FXManager* fx = FXManager::Instance();
  if (Fading() || !fx) return;
  // The screen change waits for the end of the fade; the handler is added before the fade starts
  // so that its end isn't missed.
  fx->onFadeInFinished.Add(this, &PoliceStationPanel::OnLeaveFadeInFinished);
  fx->FadeIn(0.0f, false);
}

bool PoliceStationPanel::OnBackAction() {
  OnBackButtonPressed();
  return false;
}

void PoliceStationPanel::OnLeaveFadeInFinished() {
  onPoliceStationFocus->Invoke(false);
  Tarvel::UI::AUIManager* manager = UIManager.get();
  if (manager) {
    manager->Back(true);
    manager->OpenPanel<MainPanel>(true, false);
    // Must follow OpenPanel, so that the main panel is the one made root.
    manager->SetCurrentPanelAsRoot();
  }
  // Outside the manager check, so the fade is lifted even when no panel could be swapped.
  if (FXManager* fx = FXManager::Instance()) fx->FadeOut(false);
}

}  // namespace Tarvel::Scene::MainScene::UI
