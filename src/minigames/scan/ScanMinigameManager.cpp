#include "minigames/scan/ScanMinigameManager.h"

#include <glm/vec3.hpp>

#include "game/CurrentSettings.h"
#include "game/FXManager.h"
#include "game/InputManager.h"
#include "minigames/scan/ScanMinigamePanel.h"
#include "platform/core/GameObject.h"
#include "platform/io/Localization.h"

namespace {

// The step's result waits this long after the scan, while the scanner hides.
constexpr float kFinishDelay = 0.75f;

}  // namespace

Tarvel::UI::TypeKey ScanMinigameManager::GetSubmenuType() { return Tarvel::UI::TypeKey::Of<ScanMinigamePanel>(); }

std::string ScanMinigameManager::GetMinigameType() {
  return MiniGameTypeName(MiniGameType::Scan) + "_" + ScanTypeName(m_scanType);
}

void ScanMinigameManager::Init(int32_t stepIndex) {
  AMinigameManager::Init(stepIndex);
  m_title = ChooseTitle();
  if (ScanMinigamePanel* panel = attachedUI->get()) panel->Init(m_title);
  gameObject().SetActive(true);
  if (Scanner* scanner = m_scanner.get())
    scanner->transform().SetPosition(CurrentSettings::Game().scanGPEScannerStartPos);
  m_isInitialized = true;
}

std::string ScanMinigameManager::ChooseTitle() const {
  switch (m_scanType) {
    case ScanType::Weapon:
      return platform::Localization::Get("scan_search_weapon");
    case ScanType::DNA:
      return platform::Localization::Get("scan_scan_dna");
    case ScanType::Fingerprint:
      return platform::Localization::Get("scan_scan_fingerprint");
  }
  return "NO TITLE";
}

void ScanMinigameManager::UpdateManager() {
  Scanner* scanner = m_scanner.get();
  if (!m_isInitialized || *FXManager::IsFading || !InputManager::isMoving() || !scanner || scanner->ScanFinished()) {
    return;
  }
  // The cursor is taken as a world point as it is; the scanner keeps its depth.
  const glm::vec2 cursor = InputManager::cursorPosition();
  platform::Transform& at = scanner->transform();
  at.SetPosition(glm::vec3(cursor.x, cursor.y, at.position().z));
}

void ScanMinigameManager::OnEvidenceFound() { Finish(true, kFinishDelay); }

void ScanMinigameManager::OnEnable() { Scanner::onEvidenceFound->Add(this, &ScanMinigameManager::OnEvidenceFound); }

void ScanMinigameManager::OnDisable() { Scanner::onEvidenceFound->Remove(this, &ScanMinigameManager::OnEvidenceFound); }
