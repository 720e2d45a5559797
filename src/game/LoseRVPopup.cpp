#include "game/LoseRVPopup.h"

#include "app/MainSceneManager.h"
#include "data/Constant.h"
#include "game/Level.h"
#include "platform/core/GameObject.h"

void LoseRVPopup::Awake() {
  AClosablePopup::Awake();
  if (Tarvel::UI::PushButton* video = m_RVbtn.get()) {
    video->onClick.Add(this, &LoseRVPopup::OnClickRvBtn);
    video->m_RVKey = Constant::loseRVPopup;
  }
  if (Tarvel::UI::PushButton* lose = m_loseBtn.get()) lose->onClick.Add(this, &LoseRVPopup::OnClickLoseButton);
}

void LoseRVPopup::OnDestroy() {
  AClosablePopup::OnDestroy();
  if (Tarvel::UI::PushButton* video = m_RVbtn.get()) video->onClick.Remove(this, &LoseRVPopup::OnClickRvBtn);
  if (Tarvel::UI::PushButton* lose = m_loseBtn.get()) lose->onClick.Remove(this, &LoseRVPopup::OnClickLoseButton);
}

void LoseRVPopup::OnEnable() {
  AClosablePopup::OnEnable();
  m_answered = false;
  // With no video to offer there is no second chance: the case ends at this first loss.
  if (Constant::IsSucaiChannel() || Constant::IsCommonChannel() || Constant::ForceHideRVBtn() ||
      !MainSceneManager::IsVideoReady(Constant::loseRVPopup)) {
    OnClickLoseButton();
    gameObject().SetActive(false);
  }
}

void LoseRVPopup::OnDisable() {
  if (!m_answered) OnClickLoseButton();
  AClosablePopup::OnDisable();
}

void LoseRVPopup::Init() { SetButtonsInteractable(true); }

void LoseRVPopup::SetButtonsInteractable(bool interactable) {
  if (Tarvel::UI::PushButton* video = m_RVbtn.get()) video->isInteractable(interactable);
  if (Tarvel::UI::PushButton* lose = m_loseBtn.get()) lose->isInteractable(interactable);
}

void LoseRVPopup::OnClickLoseButton() {
  m_answered = true;
  SetButtonsInteractable(false);
  if (platform::Animator* animator = m_animator.get()) animator->SetTrigger("Hide");
  onAcceptDefeat->Invoke();
}

void LoseRVPopup::OnClickRvBtn() {
  SetButtonsInteractable(false);
  const platform::Ref<LoseRVPopup> self = this;
  MainSceneManager::ShowRewardedVideo(
      [self](bool success) {
        if (LoseRVPopup* popup = self.get()) popup->OnRewardedVideoResult(success);
      },
      Constant::loseRVPopup);
}

void LoseRVPopup::OnRewardedVideoResult(bool success) {
  if (!success) {
    SetButtonsInteractable(true);
    return;
  }
  // The step may report a result again; the case has still used its one tolerated loss.
  m_answered = true;
  Level::minigameFinished = false;
  onSecondChanceGranted->Invoke();
  Close();
}

void LoseRVPopup::Close() { AClosablePopup::Close(); }

void LoseRVPopup::OnHideFinishedAE() { Close(); }
