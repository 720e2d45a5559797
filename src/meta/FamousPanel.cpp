#include "meta/FamousPanel.h"

#include "app/ApplicationManager.h"
#include "app/MainSceneManager.h"
#include "data/Constant.h"
#include "data/GameDatas.h"
#include "game/FXManager.h"
#include "game/GameManager.h"
#include "game/GamePanel.h"
#include "meta/FamousPhotoCard.h"
#include "meta/FamousTab.h"
#include "meta/MoneyTopCanvas.h"
#include "meta/OptionsTopCanvas.h"
#include "meta/VIPPhotoCard.h"
#include "meta/VIPTab.h"
#include "platform/core/Transform.h"
#include "ui/AUIManager.h"
#include "ui/PushButton.h"

namespace Tarvel::Scene::MainScene::UI {

using Tarvel::FamousPhotoCard;
using Tarvel::VIPPhotoCard;
using Tarvel::UI::PushButton;

void FamousPanel::Start() {
  FamousPhotoCard::onRVButtonClicked->Add(this, &FamousPanel::OnRVButtonClicked_famous);
  FamousPhotoCard::onPlayButtonClicked->Add(this, &FamousPanel::OnPlayButtonClicked);
  VIPPhotoCard::onRVButtonClicked->Add(this, &FamousPanel::OnRVButtonClicked_vip);
  VIPPhotoCard::onPlayButtonClicked->Add(this, &FamousPanel::OnVIPPlayButtonClicked);
  for (size_t i = 0; i < m_tabsButtons.size(); ++i) {
    const int index = static_cast<int>(i);
    if (PushButton* tab = m_tabsButtons[i].get()) tab->onClick.AddFor(this, [this, index] { OnClickTabButton(index); });
  }
  // The screen may have been asked for another tab before it first showed (the VIP button).
  if (m_currentTab < 0) ChangeTab(kFamousTabIndex);
}

void FamousPanel::OnDestroy() {
  FamousPhotoCard::onRVButtonClicked->Remove(this, &FamousPanel::OnRVButtonClicked_famous);
  FamousPhotoCard::onPlayButtonClicked->Remove(this, &FamousPanel::OnPlayButtonClicked);
  VIPPhotoCard::onRVButtonClicked->Remove(this, &FamousPanel::OnRVButtonClicked_vip);
  VIPPhotoCard::onPlayButtonClicked->Remove(this, &FamousPanel::OnVIPPlayButtonClicked);
  for (const auto& button : m_tabsButtons) {
    if (PushButton* tab = button.get()) tab->onClick.RemoveAllOf(this);
  }
  AUIPanel::OnDestroy();
}

// The screen comes back clickable: a case started from it kept it closed to presses.
void FamousPanel::OnEnable() {
  CanClick(true);
  if (FXManager* fx = FXManager::Instance()) fx->SetCameraPos(glm::vec3(kCameraX, 0.0f, 0.0f), false);
}

bool FamousPanel::CanClick() const {
  const platform::GameObject* blocker = m_blockClickGO.get();
  return !blocker || !blocker->activeSelf();
}

void FamousPanel::CanClick(bool value) {
  if (platform::GameObject* blocker = m_blockClickGO.get()) blocker->SetActive(!value);
}

// ---- tabs ----

void FamousPanel::OnClickTabButton(int index) {
  if (*FXManager::IsFading) return;
  ChangeTab(index);
}

void FamousPanel::ChangeTab(int index) {
  m_currentTab = index;
  if (index >= 0 && static_cast<size_t>(index) < m_tabsButtons.size()) {
    if (PushButton* tab = m_tabsButtons[static_cast<size_t>(index)].get()) tab->transform().SetAsLastSibling();
  }
  for (size_t k = 0; k < m_tabBtnHighlightedContainers.size(); ++k) {
    if (platform::GameObject* highlight = m_tabBtnHighlightedContainers[k].get()) {
      highlight->SetActive(static_cast<int>(k) == index);
    }
  }
  for (size_t k = 0; k < m_tabContainers.size(); ++k) {
    if (platform::GameObject* container = m_tabContainers[k].get()) container->SetActive(static_cast<int>(k) == index);
  }
}

// ---- cases ----

void FamousPanel::OnPlayButtonClicked(int32_t caseId, float delay) {
  if (*FXManager::IsFading) return;
  LaunchCase(caseId, delay, CaseType::FamousCase);
}

void FamousPanel::OnVIPPlayButtonClicked(int32_t caseId, float delay) {
  if (*FXManager::IsFading) return;
  LaunchCase(caseId, delay, CaseType::VIPCase);
}

// Once a case is on its way the screen takes no other press: a second card pressed while
// a bought case waits would take its place, and the gems would pay for nothing.
void FamousPanel::LaunchCase(int32_t caseId, float delay, CaseType caseType) {
  if (!CanClick()) return;
  CanClick(false);
  m_actualCaseId = caseId;
  m_actualCaseType = caseType;
  if (delay > 0.0f) {
    StartCoroutine(StartCaseAfter(delay));
  } else {
    StartCase();
  }
}

platform::Coroutine FamousPanel::StartCaseAfter(float seconds) {
  co_await platform::WaitForSeconds{seconds};
  StartCase();
}

void FamousPanel::StartCase() {
  if (Tarvel::UI::AUIManager* manager = UIManager.get()) {
    manager->HideTopCanvas<Tarvel::MoneyTopCanvas>();
    manager->HideTopCanvas<Tarvel::OptionsTopCanvas>();
  }
  FXManager* fx = FXManager::Instance();
  if (!fx) return;
  fx->onFadeInFinished.AddFor(this, [this] { OnCaseFadeInFinished(); });
  fx->FadeIn(kCaseFadeDelay, true);
}

void FamousPanel::OnCaseFadeInFinished() {
  if (Tarvel::UI::AUIManager* manager = UIManager.get()) {
    if (GamePanel* game = manager->OpenPanel<GamePanel>(true, false)) game->Init(m_actualCaseId, m_actualCaseType);
  }
  if (GameManager* game = GameManager::Instance()) game->StartGame(m_actualCaseId, m_actualCaseType);
  if (FXManager* fx = FXManager::Instance()) fx->FadeOut(true);
}

// ---- videos ----

void FamousPanel::OnRVButtonClicked_famous(int32_t caseId) {
  ShowCaseVideo(caseId, Constant::famousPanel_1, &FamousPanel::OnFamousVideoResult);
}

void FamousPanel::OnFamousVideoResult(bool success) {
  CanClick(true);
  if (!success) return;
  if (GameDatas* datas = ApplicationManager::datas()) datas->IncreaseFamousLevelRVCount(m_actualCaseId);
  if (FamousTab* tab = m_famousTab.get()) tab->RefreshPage();
}

void FamousPanel::OnRVButtonClicked_vip(int32_t caseId) {
  ShowCaseVideo(caseId, Constant::famousPanel_vip, &FamousPanel::OnVIPVideoResult);
}

// The screen waits, untouchable, for the answer of the video that unlocks the case.
void FamousPanel::ShowCaseVideo(int32_t caseId, const char* adPosition, void (FamousPanel::*onResult)(bool)) {
  if (*FXManager::IsFading) return;
  CanClick(false);
  m_actualCaseId = caseId;
  const platform::Ref<FamousPanel> self = this;
  MainSceneManager::ShowRewardedVideo(
      [self, onResult](bool success) {
        if (FamousPanel* panel = self.get()) (panel->*onResult)(success);
      },
      adPosition);
}

void FamousPanel::OnVIPVideoResult(bool success) {
  CanClick(true);
  if (!success) return;
  Constant::AddRVNum(m_actualCaseId);
  if (VIPTab* tab = m_vipTab.get()) tab->RefreshPage();
}

// ---- leaving ----

void FamousPanel::OnBackButtonPressed() {
  if (*FXManager::IsFading) return;
  FXManager* fx = FXManager::Instance();
  if (!fx) return;
  fx->onFadeInFinished.AddFor(this, [this] {
    if (Tarvel::UI::AUIManager* manager = UIManager.get()) manager->Back(false);
    if (FXManager* fader = FXManager::Instance()) fader->FadeOut(false);
  });
  fx->FadeIn(0.0f, false);
}

}  // namespace Tarvel::Scene::MainScene::UI
