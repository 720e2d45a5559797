#include "meta/MissionPanel.h"

#include <cstdio>

#include "app/ApplicationManager.h"
#include "data/CaseType.h"
#include "data/Constant.h"
#include "data/GameDatas.h"
#include "game/FXManager.h"
#include "game/GameManager.h"
#include "game/GamePanel.h"
#include "meta/MoneyTopCanvas.h"
#include "meta/OptionsTopCanvas.h"
#include "platform/core/DateTime.h"
#include "platform/ui/RectTransform.h"
#include "ui/AUIManager.h"
#include "ui/PushButton.h"

namespace Tarvel::Scene::MainScene::UI {

using Tarvel::MissionDisplay;
using Tarvel::UI::PushButton;

void MissionPanel::Start() {
  ApplicationManager::onDayChange->Add(this, &MissionPanel::RefreshPageInfos);
  MissionDisplay::onMissionClaimedAction->Add(this, &MissionPanel::UpdateSecretCaseInfo);
  if (PushButton* play = m_takeTheSecretCaseBtn.get()) play->onClick.Add(this, &MissionPanel::OnClickSecretCase);
}

void MissionPanel::OnDestroy() {
  ApplicationManager::onDayChange->Remove(this, &MissionPanel::RefreshPageInfos);
  MissionDisplay::onMissionClaimedAction->Remove(this, &MissionPanel::UpdateSecretCaseInfo);
  if (PushButton* play = m_takeTheSecretCaseBtn.get()) play->onClick.Remove(this, &MissionPanel::OnClickSecretCase);
  AUIPanel::OnDestroy();
}

void MissionPanel::OnEnable() {
  CanClick(true);
  RefreshPageInfos();
  UpdateTimer();
}

void MissionPanel::Update() {
  AUIPanel::Update();
  UpdateTimer();
}

bool MissionPanel::CanClick() const {
  const platform::GameObject* blocker = m_blockClickGo.get();
  return !blocker || !blocker->activeSelf();
}

void MissionPanel::CanClick(bool value) {
  if (platform::GameObject* blocker = m_blockClickGo.get()) blocker->SetActive(!value);
}

void MissionPanel::RefreshPageInfos() {
  UpdateMissionInfos();
  UpdateSecretCaseInfo();
}

void MissionPanel::UpdateMissionInfos() {
  for (size_t i = 0; i < m_missionDisplays.size(); ++i) {
    if (MissionDisplay* row = m_missionDisplays[i].get()) row->CheckAndUpdateDisplay(static_cast<int32_t>(i));
  }
}

void MissionPanel::UpdateSecretCaseInfo() {
  GameDatas* datas = ApplicationManager::datas();
  if (!datas) return;
  PushButton* play = m_takeTheSecretCaseBtn.get();
  const bool done = datas->todaySecretCaseDone();
  if (platform::GameObject* resolved = m_resolvedContainer.get()) resolved->SetActive(done);
  if (done) {
    SetLocksActive(false);
    if (play) play->gameObject().SetActive(false);
    return;
  }
  int32_t completed = 0;
  for (int32_t i = 0; i < kMissionCount; ++i) {
    if (datas->GetDailyMissionCompleted(i)) ++completed;
  }
  // The channels that unlock everything offer the secret case until it is done.
  const bool locked = completed < kMissionCount && !Constant::IsCommonChannel() && !Constant::IsSucaiChannel();
  SetLocksActive(locked);
  if (play) play->gameObject().SetActive(!locked);
  if (!locked) return;
  if (platform::Text* text = m_secretCaseGaugeCompletionTxt.get()) text->text = std::to_string(completed) + "/3";
  platform::Image* gauge = m_secretCaseGaugeImg.get();
  if (platform::RectTransform* rect = gauge ? gauge->rectTransform() : nullptr) {
    m_gaugeSizeDelta = {static_cast<float>(completed) / kMissionCount * m_gaugeWidthMax, rect->sizeDelta().y};
    rect->SetSizeDelta(m_gaugeSizeDelta);
  }
}

void MissionPanel::SetLocksActive(bool value) {
  for (const auto& lock : m_secretCaseLockGos) {
    if (platform::GameObject* go = lock.get()) go->SetActive(value);
  }
}

void MissionPanel::OnClickSecretCase() {
  GameDatas* datas = ApplicationManager::datas();
  if (!datas) return;
  int32_t index = datas->GetNextSecretLevelIndexNotDoneYet();
  // Once all seven are done they are played again in turn.
  if (index < 0) index = datas->secretLevelFinishedCount() % kSecretCaseCount;
  m_secretCaseLevelIndex = index;
  CanClick(false);
  if (Tarvel::UI::AUIManager* manager = UIManager.get()) {
    manager->HideTopCanvas<Tarvel::MoneyTopCanvas>();
    manager->HideTopCanvas<Tarvel::OptionsTopCanvas>();
  }
  StartCoroutine(StartSecretCase(index));
}

platform::Coroutine MissionPanel::StartSecretCase(int32_t index) {
  co_await platform::WaitForSeconds{kStartDelay};
  FXManager* fx = FXManager::Instance();
  if (!fx) co_return;
  fx->onFadeInFinished.AddFor(this, [this, index] { LaunchSecretCase(index); });
  fx->FadeIn(kStartDelay, true);
}

void MissionPanel::LaunchSecretCase(int32_t index) {
  Tarvel::UI::AUIManager* manager = UIManager.get();
  if (!manager) return;
  if (GamePanel* game = manager->OpenPanel<GamePanel>(true, false)) game->Init(index, CaseType::SecretCase);
  if (GameManager* game = GameManager::Instance()) game->StartGame(index, CaseType::SecretCase);
  if (FXManager* fx = FXManager::Instance()) fx->FadeOut(true);
}

void MissionPanel::OnBackButtonPressed() {
  if (*FXManager::IsFading) return;
  FXManager* fx = FXManager::Instance();
  if (!fx) return;
  CanClick(false);
  fx->onFadeInFinished.AddFor(this, [this] {
    if (Tarvel::UI::AUIManager* manager = UIManager.get()) manager->Back(true);
    if (FXManager* fader = FXManager::Instance()) fader->FadeOut(false);
  });
  fx->FadeIn(0.0f, false);
}

void MissionPanel::UpdateTimer() {
  platform::Text* timer = m_timerTxt.get();
  if (!timer) return;
  const platform::DateTime now = platform::DateTime::Now();
  const platform::DateTime midnight = now.Date().AddDays(1);
  timer->text = FormatCountdown(static_cast<int64_t>(midnight.SecondsSince(now)));
}

std::string MissionPanel::FormatCountdown(int64_t secondsLeft) {
  if (secondsLeft < 0) secondsLeft = 0;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(secondsLeft / 3600),
                static_cast<long long>(secondsLeft / 60 % 60), static_cast<long long>(secondsLeft % 60));
  return text;
}

}  // namespace Tarvel::Scene::MainScene::UI
