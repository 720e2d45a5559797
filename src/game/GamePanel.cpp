#include "game/GamePanel.h"

#include "app/MainSceneManager.h"
#include "data/Constant.h"
#include "game/CurrentSettings.h"
#include "game/FXManager.h"
#include "game/GameManager.h"
#include "game/Level.h"
#include "game/LosePopup.h"
#include "game/LoseRVPopup.h"
#include "game/WinPopup.h"
#include "meta/MainPanel.h"
#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "services/GameEvents.h"
#include "ui/AUIManager.h"

namespace {

using Tarvel::Scene::MainScene::UI::MainPanel;

constexpr float kTapeFadeTime = 1.0f;
// A case left or ended counts as played to its end.
constexpr int kCompletion = 100;

void DoNothing() {}

}  // namespace

// ---- creation and lifecycle ----

void GamePanel::Awake() {
  AUIPanel::Awake();
  Level::onLevelFinished->Add(this, &GamePanel::OnLevelFinished);
  if (RectTransformPositionsLerp* row = m_progressionPosLerp.get()) {
    row->gameObject().SetActive(!CurrentSettings::Game().useOldLevel);
  }
  if (Tarvel::UI::PushButton* skip = m_skipMinigameButton.get()) {
    skip->onClick.Add(this, &GamePanel::OnSkipClick);
    skip->m_RVKey = Constant::skip;
  }
  if (Tarvel::UI::PushButton* back = backBtn.get()) back->onClick.AddFor(this, DoNothing);
}

void GamePanel::OnDestroy() {
  AUIPanel::OnDestroy();
  Level::onLevelFinished->Remove(this, &GamePanel::OnLevelFinished);
  if (Tarvel::UI::PushButton* skip = m_skipMinigameButton.get()) skip->onClick.Remove(this, &GamePanel::OnSkipClick);
}

void GamePanel::OnEnable() {
  m_levelWon = false;
  AMinigameManager::onInit->Add(this, &GamePanel::OnMinigameInit);
  AMinigameManager::onFinishedDelay->Add(this, &GamePanel::OnEndGameDelayFinish);
  LoseRVPopup::onAcceptDefeat->Add(this, &GamePanel::OnRefuseRv);
  for (RectTransformPositionsLerp* lerp : SlidingParts()) lerp->SetPos(0, true);
  StartCoroutine(SlideIn());
}

// The parts glide in from the frame after the HUD is shown, once they are active themselves.
platform::Coroutine GamePanel::SlideIn() {
  co_await platform::NextFrame{};
  for (RectTransformPositionsLerp* lerp : SlidingParts()) lerp->SetPos(1, false);
}

std::vector<RectTransformPositionsLerp*> GamePanel::SlidingParts() const {
  std::vector<RectTransformPositionsLerp*> parts;
  for (RectTransformPositionsLerp* lerp : {m_homeBtnPosLerp.get(), m_skipMinigamePosLerp.get()}) {
    if (lerp) parts.push_back(lerp);
  }
  if (RectTransformPositionsLerp* row = m_progressionPosLerp.get(); row && !CurrentSettings::Game().useOldLevel) {
    parts.push_back(row);
  }
  return parts;
}

void GamePanel::OnDisable() {
  AMinigameManager::onInit->Remove(this, &GamePanel::OnMinigameInit);
  AMinigameManager::onFinishedDelay->Remove(this, &GamePanel::OnEndGameDelayFinish);
  LoseRVPopup::onAcceptDefeat->Remove(this, &GamePanel::OnRefuseRv);
}

void GamePanel::Update() {
  AUIPanel::Update();
  if (platform::Input::GetKeyDown(platform::KeyCode::S)) OnSkipClick();
}

// ---- the case ----

void GamePanel::Init(int32_t levelIndex, CaseType caseType) {
  m_currentLevelIndex = levelIndex;
  m_caseType = caseType;
  if (platform::CanvasGroup* vip = m_vipPoliceTape.get()) vip->gameObject().SetActive(caseType == CaseType::VIPCase);
  if (platform::CanvasGroup* famous = m_famousPoliceTape.get()) {
    famous->gameObject().SetActive(caseType == CaseType::FamousCase || caseType == CaseType::SecretCase);
  }
  FadeTapes(1.0f);
}

void GamePanel::FadeTapes(float alpha) {
  for (platform::CanvasGroup* tape : {m_vipPoliceTape.get(), m_famousPoliceTape.get()}) {
    if (!tape) continue;
    platform::Tweens::Kill(tape);
    platform::Tweens::To<float>(
        tape, [tape] { return tape->alpha; }, [tape](const float& a) { tape->alpha = a; }, alpha, kTapeFadeTime);
  }
}

void GamePanel::OnMinigameInit(Tarvel::UI::TypeKey uiType, int32_t stepIndex) {
  if (Tarvel::UI::AUIManager* manager = UIManager.get()) manager->OpenPanel(uiType, true, true);
  m_currentStepIndex = stepIndex;
  SetCurrentStepMarker(stepIndex == 0);
}

// Marks the current step; a new case also restarts every marker's animation.
void GamePanel::SetCurrentStepMarker(bool reset) {
  for (size_t i = 0; i < m_stepAnimators.size(); ++i) {
    platform::Animator* marker = m_stepAnimators[i].get();
    if (!marker) continue;
    marker->SetBool("current", static_cast<int32_t>(i) == m_currentStepIndex);
    if (reset) marker->SetTrigger("Reset");
  }
}

void GamePanel::OnEndGameDelayFinish(bool win) {
  if (!win && !*Level::continued) {
    Tarvel::UI::AUIManager* manager = UIManager.get();
    if (LoseRVPopup* popup = manager ? manager->OpenPopup<LoseRVPopup>() : nullptr) popup->Init();
    return;
  }
  if (m_currentStepIndex >= 0 && m_currentStepIndex < static_cast<int32_t>(m_stepAnimators.size())) {
    if (platform::Animator* marker = m_stepAnimators[static_cast<size_t>(m_currentStepIndex)].get()) {
      marker->SetBool("current", false);
    }
  }
  CloseMinigamePanelOnFade();
}

void GamePanel::CloseMinigamePanelOnFade() {
  FXManager* fx = FXManager::Instance();
  if (!fx) return;
  fx->onFadeInFinished.AddFor(this, [this] {
    if (Tarvel::UI::AUIManager* manager = UIManager.get()) manager->Back(true);
  });
}

void GamePanel::OnRefuseRv() {
  FadeTapes(0.0f);
  if (m_currentStepIndex >= 0 && m_currentStepIndex < static_cast<int32_t>(m_stepAnimators.size())) {
    if (platform::Animator* marker = m_stepAnimators[static_cast<size_t>(m_currentStepIndex)].get()) {
      marker->SetBool("current", false);
    }
  }
  CloseMinigamePanelOnFade();
}

// ---- skipping ----

void GamePanel::OnSkipClick() {
  if (*Level::minigameFinished || *Level::minigameSkipped || *FXManager::IsFading) return;
  Level::minigameSkipped = true;
  platform::Log::Info("Skip mini game start");
  const platform::Ref<GamePanel> self = this;
  MainSceneManager::ShowRewardedVideo(
      [self](bool success) {
        if (GamePanel* panel = self.get()) panel->OnSkipVideoResult(success);
      },
      Constant::skip);
}

void GamePanel::OnSkipVideoResult(bool success) {
  if (!success) {
    Level::minigameSkipped = false;
    return;
  }
  OnEndGameDelayFinish(true);
  onSkipMinigame->Invoke(true);
}

// ---- the end of the case ----

void GamePanel::OnLevelFinished(bool win) {
  FadeTapes(0.0f);
  // The home button, the step row and the skip button glide away: the end popups bring the
  // money bar back to the top edge where they stand.
  for (RectTransformPositionsLerp* lerp : SlidingParts()) lerp->SetPos(0, false);
  Tarvel::UI::AUIManager* manager = UIManager.get();
  if (!manager) return;
  if (!win) {
    if (LosePopup* popup = manager->OpenPopup<LosePopup>()) {
      popup->onClosed.AddFor(this, [this] { LaunchMainMenu(); });
      popup->Init(m_currentLevelIndex, m_caseType);
    }
    GameEvents::EndGame(COMPLETION_STATUS::FAIL, 0, "", kCompletion);
    return;
  }
  if (WinPopup* popup = manager->OpenPopup<WinPopup>()) {
    popup->onClosed.AddFor(this, [this] { LaunchMainMenu(); });
    popup->Init(m_currentLevelIndex, m_caseType);
  }
  GameEvents::EndGame(COMPLETION_STATUS::COMPLETE, 0, "", kCompletion);
  m_levelWon = true;
}

void GamePanel::LaunchMainMenu() {
  Tarvel::UI::AUIManager* manager = UIManager.get();
  if (!manager) return;
  if (MainPanel* main = manager->GetPanel<MainPanel>()) main->m_redoCardSetup = true;
  manager->OpenPanel<MainPanel>(true, false);
  manager->SetCurrentPanelAsRoot();
  if (FXManager* fx = FXManager::Instance()) fx->FadeOut();
}

void GamePanel::OnBackButtonPressed() {
  if (*Level::minigameFinished || *Level::minigameSkipped || *FXManager::IsFading) return;
  GameEvents::EndGame(COMPLETION_STATUS::FAIL, 0, "MainMenuButton", kCompletion);
  FXManager* fx = FXManager::Instance();
  if (!fx) return;
  fx->onFadeInFinished.AddFor(this, [this] {
    if (Tarvel::UI::AUIManager* manager = UIManager.get()) manager->Back(true);
    LaunchMainMenu();
    if (GameManager* game = GameManager::Instance()) game->UnLoadLevel();
  });
  fx->FadeIn(0.0f);
}
