#include "minigames/photo/ScanCamera.h"

#include "audio/AudioClipPath.h"
#include "audio/AudioMrg.h"
#include "game/FXManager.h"
#include "game/InputManager.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "ui/Vibration.h"

namespace {

void PlaySound(const char* name) {
  if (AudioMrg* audio = AudioMrg::instance()) audio->PlaySound(name, false);
}

}  // namespace

void ScanCamera::OnTriggerEnter2D(platform::Collider2D& other) {
  if (!other.CompareTag(PhotoEvidence::kTag)) return;
  Vibration::Play(platform::HapticImpact::Light);
  m_currentEvidence = other.GetComponent<PhotoEvidence>();
  m_isOnEvidence = true;
  PlaySound(AudioClipPath::focus);
}

void ScanCamera::OnTriggerExit2D(platform::Collider2D& other) {
  if (!other.CompareTag(PhotoEvidence::kTag)) return;
  if (PhotoEvidence* evidence = m_currentEvidence.get()) {
    if (evidence->animator) evidence->animator->SetBool("scanning", false);
  }
  m_isOnEvidence = false;
  m_currentEvidence = nullptr;
}

void ScanCamera::Update() {
  if (*FXManager::IsFading) return;
  if (InputManager::isMoving()) m_hasClicked = true;
  PhotoEvidence* evidence = m_currentEvidence.get();
  if (!m_isOnEvidence || !evidence || evidence->alreadyTaken || !m_hasClicked) {
    StopFocusing();
    return;
  }
  if (m_focusTimer <= 0.0f) Vibration::Play(platform::HapticImpact::Light);
  if (animator) animator->SetBool("scanning", true);
  if (evidence->animator) evidence->animator->SetBool("scanning", true);
  m_focusTimer += platform::Time::deltaTime();
  if (m_focusTimer >= m_focusTimeLength) TakePicture();
}

void ScanCamera::StopFocusing() {
  if (animator) animator->SetBool("scanning", false);
  m_focusTimer = 0.0f;
}

void ScanCamera::TakePicture() {
  PhotoEvidence* evidence = m_currentEvidence.get();
  onEvidenceFound->Invoke(evidence);
  if (animator) {
    animator->SetBool("scanning", false);
    animator->SetTrigger("Take");
  }
  if (evidence && evidence->animator) evidence->animator->SetTrigger("Take");
  Vibration::Play(platform::HapticImpact::Heavy);
  m_focusTimer = 0.0f;
  if (evidence) evidence->alreadyTaken = true;
  PlaySound(AudioClipPath::focusSuccess);
}
