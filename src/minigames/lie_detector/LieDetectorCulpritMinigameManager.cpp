#include "minigames/lie_detector/LieDetectorCulpritMinigameManager.h"

#include "audio/AudioClipPath.h"
#include "audio/AudioMrg.h"
#include "minigames/lie_detector/LieDetectorCulpritMinigamePanel.h"

Tarvel::UI::TypeKey LieDetectorCulpritMinigameManager::GetSubmenuType() {
  return Tarvel::UI::TypeKey::Of<LieDetectorCulpritMinigamePanel>();
}

std::string LieDetectorCulpritMinigameManager::GetMinigameType() { return MiniGameTypeName(MiniGameType::LieDetector); }

void LieDetectorCulpritMinigameManager::Awake() {
  LieDetectorCulpritMinigamePanel::onChoiceDone->Add(this, &LieDetectorCulpritMinigameManager::OnChoiceDone);
}

void LieDetectorCulpritMinigameManager::OnDestroy() {
  LieDetectorCulpritMinigamePanel::onChoiceDone->Remove(this, &LieDetectorCulpritMinigameManager::OnChoiceDone);
  AMinigameManager::OnDestroy();
}

void LieDetectorCulpritMinigameManager::Init(int32_t stepIndex) {
  AMinigameManager::Init(stepIndex);
  if (LieDetectorCulpritMinigamePanel* panel = attachedUI->get()) panel->Init(m_isLeftSuspect);
  if (LieDetectorBehaviour* first = m_detectors[0].get()) first->Init(m_isLeftSuspect);
  if (LieDetectorBehaviour* second = m_detectors[1].get()) second->Init(!m_isLeftSuspect);
  if (platform::GameObject* sweat = m_sweatFX[0].get()) sweat->SetActive(m_isLeftSuspect);
  if (platform::GameObject* sweat = m_sweatFX[1].get()) sweat->SetActive(!m_isLeftSuspect);
  gameObject().SetActive(true);
  m_isInitialized = true;
}

void LieDetectorCulpritMinigameManager::OnChoiceDone(bool culpritFound) {
  Finish(culpritFound, 0.0f);
  if (AudioMrg* audio = AudioMrg::instance()) audio->PlaySound(AudioClipPath::discover, false);
}
