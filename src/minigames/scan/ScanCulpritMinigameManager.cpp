#include "minigames/scan/ScanCulpritMinigameManager.h"

#include <glm/vec3.hpp>

#include "audio/AudioClipPath.h"
#include "audio/AudioMrg.h"
#include "game/FXManager.h"
#include "game/InputManager.h"
#include "minigames/scan/ScanCulpritMinigamePanel.h"
#include "platform/core/GameObject.h"

Tarvel::UI::TypeKey ScanCulpritMinigameManager::GetSubmenuType() {
  return Tarvel::UI::TypeKey::Of<ScanCulpritMinigamePanel>();
}

std::string ScanCulpritMinigameManager::GetMinigameType() { return MiniGameTypeName(MiniGameType::ScanSuspect); }

void ScanCulpritMinigameManager::Awake() {
  ScanCulpritMinigamePanel::onChoiceDone->Add(this, &ScanCulpritMinigameManager::OnChoiceDone);
}

void ScanCulpritMinigameManager::OnDestroy() {
  ScanCulpritMinigamePanel::onChoiceDone->Remove(this, &ScanCulpritMinigameManager::OnChoiceDone);
  AMinigameManager::OnDestroy();
}

void ScanCulpritMinigameManager::Init(int32_t stepIndex) {
  AMinigameManager::Init(stepIndex);
  if (ScanCulpritMinigamePanel* panel = attachedUI->get()) panel->Init(m_isLeftSuspect, m_weaponSprite);
  gameObject().SetActive(true);
  m_isInitialized = true;
}

void ScanCulpritMinigameManager::UpdateManager() {
  platform::Transform* scanner = m_scannerTransform.get();
  if (*FXManager::IsFading || !m_isInitialized || !InputManager::isMoving() || !scanner) return;
  // The cursor is taken as a world point as it is; the scanner keeps its depth.
  const glm::vec2 cursor = InputManager::cursorPosition();
  scanner->SetPosition(glm::vec3(cursor.x, cursor.y, scanner->position().z));
}

void ScanCulpritMinigameManager::OnChoiceDone(bool culpritFound) {
  Finish(culpritFound, 0.0f);
  if (AudioMrg* audio = AudioMrg::instance()) audio->PlaySound(AudioClipPath::discover, false);
}
