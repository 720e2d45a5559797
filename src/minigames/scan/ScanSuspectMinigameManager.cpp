#include "minigames/scan/ScanSuspectMinigameManager.h"

#include <glm/vec3.hpp>

#include "audio/AudioClipPath.h"
#include "audio/AudioMrg.h"
#include "game/FXManager.h"
#include "game/InputManager.h"
#include "minigames/scan/ScanSuspectMinigamePanel.h"
#include "platform/core/GameObject.h"

Tarvel::UI::TypeKey ScanSuspectMinigameManager::GetSubmenuType() {
  return Tarvel::UI::TypeKey::Of<ScanSuspectMinigamePanel>();
}

std::string ScanSuspectMinigameManager::GetMinigameType() { return MiniGameTypeName(MiniGameType::ScanSuspect); }

void ScanSuspectMinigameManager::Awake() {
  ScanSuspectMinigamePanel::onChoiceDone->Add(this, &ScanSuspectMinigameManager::OnChoiceDone);
}

void ScanSuspectMinigameManager::OnDestroy() {
  ScanSuspectMinigamePanel::onChoiceDone->Remove(this, &ScanSuspectMinigameManager::OnChoiceDone);
  AMinigameManager::OnDestroy();
}

void ScanSuspectMinigameManager::Init(int32_t stepIndex) {
  AMinigameManager::Init(stepIndex);
  if (ScanSuspectMinigamePanel* panel = attachedUI->get()) panel->Init(m_isLeftSuspect, m_weaponSprite);
  gameObject().SetActive(true);
  m_isInitialized = true;
}

void ScanSuspectMinigameManager::UpdateManager() {
  platform::Transform* scanner = m_scannerTransform.get();
  if (*FXManager::IsFading || !m_isInitialized || !InputManager::isMoving() || !scanner) return;
  // The cursor is taken as a world point as it is; the scanner keeps its depth.
  const glm::vec2 cursor = InputManager::cursorPosition();
  scanner->SetPosition(glm::vec3(cursor.x, cursor.y, scanner->position().z));
}

void ScanSuspectMinigameManager::OnChoiceDone(bool culpritFound) {
  Finish(culpritFound, 0.0f);
  if (AudioMrg* audio = AudioMrg::instance()) audio->PlaySound(AudioClipPath::discover, false);
}
