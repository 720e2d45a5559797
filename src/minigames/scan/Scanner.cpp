#include "minigames/scan/Scanner.h"

#include <cmath>

#include "audio/AudioClipPath.h"
#include "audio/AudioMrg.h"
#include "game/FXManager.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "ui/Vibration.h"

namespace {

constexpr float kGaugeFadeTime = 0.5f;

}  // namespace

void Scanner::Start() {
  platform::CanvasGroup* gauge = m_progressionCG.get();
  if (gauge) {
    platform::Tweens::Kill(gauge);
    gauge->alpha = 0.0f;
  }
  if (platform::Image* fill = m_progressionImage.get()) {
    m_maxProgression = fill->fillAmount();
    fill->SetFillAmount(0.0f);
  }
  if (platform::Text* text = m_progressionText.get()) text->text = "0%";
}

void Scanner::FadeGauge(float alpha) {
  platform::CanvasGroup* gauge = m_progressionCG.get();
  if (!gauge) return;
  platform::Tweens::Kill(gauge);
  platform::Tweens::To<float>(
      gauge, [gauge] { return gauge->alpha; }, [gauge](const float& a) { gauge->alpha = a; }, alpha, kGaugeFadeTime);
}

void Scanner::OnTriggerEnter2D(platform::Collider2D& other) {
  if (!other.CompareTag(kEvidenceTag)) return;
  Vibration::Play(platform::HapticImpact::Light);
  FadeGauge(1.0f);
  m_isLoadingEvidence = true;
  if (AudioMrg* audio = AudioMrg::instance()) audio->PlaySound(AudioClipPath::scanning, true);
}

void Scanner::OnTriggerExit2D(platform::Collider2D& other) {
  if (!other.CompareTag(kEvidenceTag)) return;
  // Off the evidence the scan is lost: it starts again from nothing.
  m_progression = 0.0f;
  FadeGauge(0.0f);
  m_isLoadingEvidence = false;
  if (AudioMrg* audio = AudioMrg::instance()) audio->StopSound(AudioClipPath::scanning);
}

void Scanner::Update() {
  if (*FXManager::IsFading || !m_isLoadingEvidence || m_scanFinished || m_progression >= m_maxProgression) return;
  m_progression += platform::Time::deltaTime() * m_fillSpeed;
  if (m_progression >= m_maxProgression) CompleteScan();
  ShowProgression();
}

void Scanner::CompleteScan() {
  Vibration::Play(platform::HapticImpact::Medium);
  if (AudioMrg* audio = AudioMrg::instance()) {
    audio->PlaySound(AudioClipPath::scanSuccess, false);
    audio->StopSound(AudioClipPath::scanning);
  }
  FadeGauge(0.0f);
  m_progression = m_maxProgression;
  onEvidenceFound->Invoke();
  if (platform::Animator* animator = m_animator.get()) animator->SetTrigger("Hide");
  m_scanFinished = true;
}

void Scanner::ShowProgression() {
  if (platform::Image* fill = m_progressionImage.get()) fill->SetFillAmount(m_progression);
  if (platform::Text* text = m_progressionText.get()) {
    // To the nearest whole percent, halves to the even neighbour.
    const float percent = std::nearbyint(m_progression / m_maxProgression * 100.0f);
    text->text = std::to_string(static_cast<int>(percent)) + "%";
  }
}
