#include "minigames/photo/PhotoMinigameManager.h"

#include <glm/vec3.hpp>

#include "app/ApplicationManager.h"
#include "data/GameConfig.h"
#include "game/FXManager.h"
#include "game/InputManager.h"
#include "minigames/photo/ScanCamera.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

void PhotoMinigameManager::Awake() { ScanCamera::onEvidenceFound->Add(this, &PhotoMinigameManager::OnEvidenceFound); }

void PhotoMinigameManager::OnDestroy() {
  ScanCamera::onEvidenceFound->Remove(this, &PhotoMinigameManager::OnEvidenceFound);
  AMinigameManager::OnDestroy();
}

void PhotoMinigameManager::Init(int32_t stepIndex) {
  AMinigameManager::Init(stepIndex);
  gameObject().SetActive(true);
  if (PhotoMinigamePanel* panel = attachedUI->get()) panel->Init();
  if (platform::Transform* viewfinder = m_scanCameraTransform.get()) {
    const GameConfig* config = ApplicationManager::config();
    viewfinder->SetPosition(config ? config->game.photoGPECamStartPos : glm::vec3(0.0f));
  }
  m_isInitialized = true;
  m_evidencesFound.assign(m_evidences.size(), false);
  m_evidenceCount = 0;
  SecureScreenshot();
}

void PhotoMinigameManager::UpdateManager() {
  if (!m_isInitialized || *FXManager::IsFading || !InputManager::isMoving()) return;
  platform::Transform* viewfinder = m_scanCameraTransform.get();
  if (!viewfinder) return;
  const glm::vec2 cursor = InputManager::cursorPosition();
  viewfinder->SetPosition({cursor.x, cursor.y, viewfinder->position().z});
}

void PhotoMinigameManager::SecureScreenshot() {
  platform::Transform* holder = m_photoEvidenceCameraTransform.get();
  platform::Camera* camera = holder ? holder->GetComponent<platform::Camera>() : nullptr;
  if (!camera) return;
  for (const auto& evidence : m_evidences) {
    if (evidence) PhotographEvidence(*camera, *evidence);
  }
}

void PhotoMinigameManager::PhotographEvidence(platform::Camera& camera, const PhotoEvidence& evidence) {
  platform::Transform& holder = camera.transform();
  const glm::vec3 at = evidence.transform().position();
  holder.SetPosition({at.x, at.y, holder.position().z});
  camera.targetTexture = PhotoMinigamePanel::EvidenceTexture(evidence.index);
  if (camera.targetTexture) camera.Render();
  camera.targetTexture = nullptr;
}

void PhotoMinigameManager::OnEvidenceFound(PhotoEvidence* evidence) {
  if (*FXManager::IsFading || !evidence) return;
  const int i = IndexOf(evidence);
  // An evidence the step does not list has no slot.
  if (i < 0 || m_evidencesFound[static_cast<size_t>(i)]) return;
  if (PhotoMinigamePanel* panel = attachedUI->get()) panel->CollectEvidence(m_evidenceCount, evidence->index);
  m_evidencesFound[static_cast<size_t>(i)] = true;
  ++m_evidenceCount;
  if (m_evidenceCount == static_cast<int32_t>(m_evidences.size())) Finish(true, m_endDelay);
}

int PhotoMinigameManager::IndexOf(const PhotoEvidence* evidence) const {
  for (size_t i = 0; i < m_evidences.size() && i < m_evidencesFound.size(); ++i) {
    if (m_evidences[i].get() == evidence) return static_cast<int>(i);
  }
  return -1;
}
