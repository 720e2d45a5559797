#include "minigames/lie_detector/LieDetectorCulpritMinigamePanel.h"

#include <glm/gtc/quaternion.hpp>

#include "game/FXManager.h"

void LieDetectorCulpritMinigamePanel::Start() {
  if (auto* first = m_firstSuspectButton.get()) {
    first->onClick.Add(this, &LieDetectorCulpritMinigamePanel::OnFirstSuspectChoosed);
  }
  if (auto* second = m_secondSuspectButton.get()) {
    second->onClick.Add(this, &LieDetectorCulpritMinigamePanel::OnSecondSuspectChoosed);
  }
}

void LieDetectorCulpritMinigamePanel::Init(bool isLeftSuspect) {
  m_isLeftSuspect = isLeftSuspect;
  if (RectTransformSizeLerp* bar = m_titleSizeLerp.get()) {
    bar->SetPos(0, true);
    bar->SetPos(1, false);
  }
}

void LieDetectorCulpritMinigamePanel::OnFirstSuspectChoosed() {
  SpawnChoiceFx(m_firstSuspectButton.get());
  ValidateChoice(true);
}

void LieDetectorCulpritMinigamePanel::OnSecondSuspectChoosed() {
  SpawnChoiceFx(m_secondSuspectButton.get());
  ValidateChoice(false);
}

void LieDetectorCulpritMinigamePanel::SpawnChoiceFx(Tarvel::UI::PushButton* button) {
  if (!m_choiceFX || !button) return;
  platform::Instantiate(m_choiceFX, button->transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void LieDetectorCulpritMinigamePanel::ValidateChoice(bool isLeft) {
  if (*FXManager::IsFading) return;
  onChoiceDone->Invoke(isLeft == m_isLeftSuspect);
}
