#include "meta/MainPanel.h"

#include <algorithm>
#include <string>

#include "app/ApplicationManager.h"
#include "data/Constant.h"
#include "data/GameAssets.h"
#include "data/GameConfig.h"
#include "data/GameDatas.h"
#include "game/FXManager.h"
#include "meta/FamousPanel.h"
#include "meta/MissionPanel.h"
#include "meta/MoneyTopCanvas.h"
#include "meta/OptionsTopCanvas.h"
#include "meta/PoliceStationPanel.h"
#include "meta/SettingsPopup.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/Sprite.h"
#include "ui/AUIManager.h"
#include "ui/PushButton.h"

namespace Tarvel::Scene::MainScene::UI {

using Tarvel::UI::PushButton;

void MainPanel::Awake() {
  platform::Log::Info("MainPanel - Awake()");
  AUIPanel::Awake();
}

void MainPanel::Start() {
  if (PushButton* b = m_policeStationButton.get()) b->onClick.Add(this, &MainPanel::OnPoliceStationButtonClicked);
  if (PushButton* b = m_missionBtn.get()) b->onClick.Add(this, &MainPanel::OnMissionBtnClicked);
  if (PushButton* b = m_mostWantedBtn.get()) b->onClick.Add(this, &MainPanel::OnFamousBtnClicked);
  if (PushButton* b = m_vipButton.get()) b->onClick.Add(this, &MainPanel::OnVipBtnClicked);
  if (PushButton* b = m_settingsBtn.get()) b->onClick.Add(this, &MainPanel::OnSettingsBtnClicked);
  if (!*GameDatas::isInitialized) GameDatas::onLoadComplete->Add(this, &MainPanel::SetupPanel);
}

void MainPanel::OnEnable() {
  if (*GameDatas::isInitialized) SetupPanel();
}

void MainPanel::OnDestroy() {
  if (PushButton* b = m_policeStationButton.get()) b->onClick.Remove(this, &MainPanel::OnPoliceStationButtonClicked);
  if (PushButton* b = m_missionBtn.get()) b->onClick.Remove(this, &MainPanel::OnMissionBtnClicked);
  if (PushButton* b = m_mostWantedBtn.get()) b->onClick.Remove(this, &MainPanel::OnFamousBtnClicked);
  if (PushButton* b = m_vipButton.get()) b->onClick.Remove(this, &MainPanel::OnVipBtnClicked);
  if (PushButton* b = m_settingsBtn.get()) b->onClick.Remove(this, &MainPanel::OnSettingsBtnClicked);
  GameDatas::onLoadComplete->Remove(this, &MainPanel::SetupPanel);
  AUIPanel::OnDestroy();
}

std::vector<PushButton*> MainPanel::BottomButtons() const {
  std::vector<PushButton*> buttons;
  for (const auto& ref : {m_policeStationButton, m_missionBtn, m_mostWantedBtn, m_vipButton, m_settingsBtn}) {
    if (PushButton* button = ref.get()) buttons.push_back(button);
  }
  return buttons;
}

bool MainPanel::CanClick() const {
  const platform::CanvasGroup* group = m_offerCanvasGroup.get();
  return !group || group->interactable;
}

void MainPanel::CanClick(bool value) {
  for (PushButton* button : BottomButtons()) button->isInteractable(value);
  if (platform::CanvasGroup* group = m_offerCanvasGroup.get()) {
    group->interactable = value;
    group->blocksRaycasts = value;
  }
}

void MainPanel::SetupPanel() {
  GameDatas* datas = ApplicationManager::datas();
  if (!datas) return;
  CanClick(true);
  // The hub stands left of the cases in the world.
  if (FXManager* fx = FXManager::Instance()) fx->SetCameraPos({kHubX, 0.0f, 0.0f}, false);
  UpdateMissionLock();
  if (platform::Image* gauge = m_gaugeImg.get()) gauge->SetFillAmount(static_cast<float>(datas->xp()) * 0.1f);
  if (platform::Text* level = m_levelTxt.get()) level->text = "LVL " + std::to_string(datas->diamonds());
  UpdateBadge();
  ShowTopCanvases();
}

void MainPanel::UpdateBadge() {
  const GameConfig* config = ApplicationManager::config();
  const GameAssets* assets = ApplicationManager::assets();
  GameDatas* datas = ApplicationManager::datas();
  platform::Image* badge = m_badgeImg.get();
  if (!config || !assets || !datas || !badge) return;
  const std::vector<int32_t>& levels = config->game.changeOfBadgeLevels;
  for (size_t k = 0; k < assets->badges.size() && k < levels.size(); ++k) {
    if (datas->diamonds() >= static_cast<uint64_t>(std::max(levels[k], 0))) {
      badge->sprite = platform::Resources::Load<platform::Sprite>("badges/" + assets->badges[k]);
    }
  }
}

void MainPanel::UpdateMissionLock() {
  GameDatas* datas = ApplicationManager::datas();
  PushButton* missions = m_missionBtn.get();
  if (!datas || !missions) return;
  const bool unlocked = datas->diamonds() > 1 || Constant::IsCommonChannel() || Constant::IsSucaiChannel();
  missions->isInteractable(unlocked);
  if (platform::GameObject* info = m_missionUnlockInfo.get()) info->SetActive(!unlocked);
}

void MainPanel::ShowTopCanvases() {
  if (!UIManager.get()) return;
  UIManager->ShowTopCanvas<Tarvel::MoneyTopCanvas>();
  UIManager->ShowTopCanvas<Tarvel::OptionsTopCanvas>();
}

void MainPanel::OnPoliceStationButtonClicked() {
  if (UIManager.get()) UIManager->OpenPanel<PoliceStationPanel>(true, false);
}

void MainPanel::OnMissionBtnClicked() {
  if (UIManager.get()) UIManager->OpenPanel<MissionPanel>(true, false);
}

void MainPanel::OnFamousBtnClicked() {
  if (UIManager.get()) UIManager->OpenPanel<FamousPanel>(true, false);
}

// The VIP cases are collected on the most-wanted screen, so the VIP button leads there too.
void MainPanel::OnVipBtnClicked() { OnFamousBtnClicked(); }

void MainPanel::OnSettingsBtnClicked() {
  if (UIManager.get()) UIManager->OpenPopup<SettingsPopup>();
}

}  // namespace Tarvel::Scene::MainScene::UI
