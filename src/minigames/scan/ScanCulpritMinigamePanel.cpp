#include "minigames/scan/ScanCulpritMinigamePanel.h"

#include <glm/gtc/quaternion.hpp>

#include "game/FXManager.h"

void ScanCulpritMinigamePanel::Start() {
  if (auto* first = m_firstSuspectButton.get()) {
    first->onClick.Add(this, &ScanCulpritMinigamePanel::OnFirstSuspectChoosed);
  }
  if (auto* second = m_secondSuspectButton.get()) {
    second->onClick.Add(this, &ScanCulpritMinigamePanel::OnSecondSuspectChoosed);
  }
}

void ScanCulpritMinigamePanel::Init(bool isLeftSuspect, std::shared_ptr<platform::Sprite> weaponSprite) {
  m_isLeftSuspect = isLeftSuspect;
  if (platform::Image* weapon = m_weaponImage.get()) weapon->sprite = std::move(weaponSprite);
  if (RectTransformSizeLerp* bar = m_titleSizeLerp.get()) {
    bar->SetPos(0, true);
    bar->SetPos(1, false);
  }
}

void ScanCulpritMinigamePanel::OnFirstSuspectChoosed() {
  SpawnChoiceFx(m_firstSuspectButton.get());
  ValidateChoice(true);
}

void ScanCulpritMinigamePanel::OnSecondSuspectChoosed() {
  SpawnChoiceFx(m_secondSuspectButton.get());
  ValidateChoice(false);
}

void ScanCulpritMinigamePanel::SpawnChoiceFx(Tarvel::UI::PushButton* button) {
  if (!m_choiceFX || !button) return;
  platform::Instantiate(m_choiceFX, button->transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void ScanCulpritMinigamePanel::ValidateChoice(bool isLeft) {
  if (*FXManager::IsFading) return;
  onChoiceDone->Invoke(isLeft == m_isLeftSuspect);
}
