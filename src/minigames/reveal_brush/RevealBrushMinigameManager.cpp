#include "minigames/reveal_brush/RevealBrushMinigameManager.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "audio/AudioClipPath.h"
#include "audio/AudioMrg.h"
#include "game/CurrentSettings.h"
#include "game/FXManager.h"
#include "game/InputManager.h"
#include "minigames/reveal_brush/RevealBrushMinigamePanel.h"
#include "platform/core/Time.h"
#include "platform/io/Localization.h"
#include "platform/render/Camera.h"

namespace {

// The wobble of the brush while it dusts: degrees of swing, and radians per second.
constexpr float kWobbleDegrees = 10.0f;
constexpr float kWobbleSpeed = 30.0f;
// How much the traces' carrier swells at the end.
constexpr float kEndScale = 1.1f;

void SetAlpha(platform::SpriteRenderer& renderer, float alpha) { renderer.color = renderer.color.WithAlpha(alpha); }

void Emit(platform::ParticleSystem* powder, bool emitting) {
  if (!powder || powder->isEmitting() == emitting) return;
  if (emitting) {
    powder->Play();
  } else {
    powder->Stop();
  }
}

void PaceHaptic(platform::HapticImpact impact) {
  if (FXManager* fx = FXManager::Instance()) fx->UpdateHapticTimer(impact);
}

}  // namespace

Tarvel::UI::TypeKey RevealBrushMinigameManager::GetSubmenuType() {
  return Tarvel::UI::TypeKey::Of<RevealBrushMinigamePanel>();
}

std::string RevealBrushMinigameManager::GetMinigameType() {
  return MiniGameTypeName(MiniGameType::RevealBrush) + "_" + BrushTypeName(m_brushType);
}

std::shared_ptr<platform::Sprite> RevealBrushMinigameManager::GetClueSprite() {
  if (m_fingerprintsSpriteRenderer.empty()) return nullptr;
  platform::SpriteRenderer* first = m_fingerprintsSpriteRenderer.front().get();
  return first ? first->sprite : nullptr;
}

// ---- start ----

void RevealBrushMinigameManager::Init(int32_t stepIndex) {
  AMinigameManager::Init(stepIndex);
  m_collectedCount = 0;
  m_title = ChooseTitle();
  if (RevealBrushMinigamePanel* panel = attachedUI->get()) panel->Init(m_title);
  if (m_brushContainer) m_brushContainer->SetPosition(CurrentSettings::Game().revealGPEBrushStartPos);
  // Every trace starts hidden and undusted.
  for (const auto& renderer : m_fingerprintsSpriteRenderer) {
    m_fingerprints.push_back(Fingerprint{renderer, false, 0.0f});
    if (renderer) SetAlpha(*renderer, 0.0f);
  }
  m_isInitialized = true;
}

std::string RevealBrushMinigameManager::ChooseTitle() const {
  switch (m_brushType) {
    case BrushType::DNA:
      return platform::Localization::Get("revealbrush_reveal_dna");
    case BrushType::Fingerprint:
      return platform::Localization::Get("revealbrush_reveal_fingerprint");
  }
  return "NO TITLE";
}

// ---- brushing ----

void RevealBrushMinigameManager::UpdateManager() {
  if (*FXManager::IsFading || !m_isInitialized) return;
  m_onClueZone = false;
  if (!InputManager::isMoving() || AllRevealed()) {
    StopBrushing();
    return;
  }
  AudioMrg* audio = AudioMrg::instance();
  if (audio && !audio->IsPlaying(AudioClipPath::brushing)) audio->PlaySound(AudioClipPath::brushing, true);
  PlaceBrushAtCursor();
  WobbleBrush();
  if (BrushTraces(CurrentSettings::Game())) return;
  UpdatePowder();
  PaceHaptic(platform::HapticImpact::Light);
}

bool RevealBrushMinigameManager::AllRevealed() const {
  return std::all_of(m_fingerprints.begin(), m_fingerprints.end(), [](const Fingerprint& f) { return f.found; });
}

void RevealBrushMinigameManager::StopBrushing() {
  Emit(m_powderSmall.get(), false);
  Emit(m_powderBig.get(), false);
  if (AudioMrg* audio = AudioMrg::instance()) audio->StopSound(AudioClipPath::brushing);
}

// The cursor is in the main camera's own frame; the brush lies on the surface, at depth 0.
void RevealBrushMinigameManager::PlaceBrushAtCursor() {
  if (!m_brushContainer) return;
  const glm::vec2 cursor = InputManager::cursorPosition();
  glm::vec3 world(cursor, 0.0f);
  if (platform::Camera* camera = platform::Camera::main()) world = camera->transform().TransformPoint(world);
  m_brushContainer->SetPosition(glm::vec3(world.x, world.y, 0.0f));
}

void RevealBrushMinigameManager::WobbleBrush() {
  if (!m_brushRotationPivot) return;
  const float degrees = kWobbleDegrees * std::sin(kWobbleSpeed * platform::Time::time());
  m_brushRotationPivot->SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
}

bool RevealBrushMinigameManager::BrushTraces(const GameSettings& settings) {
  if (!m_brushDetectionTfm) return false;
  const glm::vec3 tip = m_brushDetectionTfm->position();
  for (Fingerprint& fingerprint : m_fingerprints) {
    platform::SpriteRenderer* renderer = fingerprint.spriteRenderer.get();
    if (fingerprint.found || !renderer) continue;
    if (glm::distance(tip, renderer->transform().position()) > settings.detectionRadius) continue;
    m_onClueZone = true;
    // Each trace in reach paces the pulses once more, so they come faster over traces.
    PaceHaptic(platform::HapticImpact::Medium);
    fingerprint.elapsedTime += platform::Time::deltaTime();
    SetAlpha(*renderer, std::clamp(fingerprint.elapsedTime / settings.revealBrushTime, 0.0f, 1.0f));
    if (fingerprint.elapsedTime >= settings.revealBrushTime) {
      CollectFingerprint(fingerprint);
      return true;
    }
  }
  return false;
}

void RevealBrushMinigameManager::UpdatePowder() {
  // Heavy powder over a trace, light powder elsewhere.
  Emit(m_powderSmall.get(), !m_onClueZone);
  Emit(m_powderBig.get(), m_onClueZone);
}

// ---- revealing ----

void RevealBrushMinigameManager::CollectFingerprint(Fingerprint& fingerprint) {
  fingerprint.found = true;
  if (m_revealFX && fingerprint.spriteRenderer) {
    platform::Instantiate(m_revealFX, fingerprint.spriteRenderer->bounds().center, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
  ++m_collectedCount;
  if (m_collectedCount == static_cast<int32_t>(m_fingerprints.size())) StartCoroutine(EndSequence());
  if (AudioMrg* audio = AudioMrg::instance()) audio->PlaySound(AudioClipPath::discover, false);
}

// The traces light up in the highlight colour, their carrier swells, and the brush drifts
// back to where it started, slowing as it nears.
platform::Coroutine RevealBrushMinigameManager::EndSequence() {
  Finish(true, m_endDelay);
  platform::SpriteRenderer* first = m_fingerprints.front().spriteRenderer.get();
  const platform::Color baseColor = first ? first->color : platform::Color::White();
  const glm::vec3 baseScale = m_clue ? m_clue->localScale() : glm::vec3(1.0f);
  const glm::vec3 brushStart = CurrentSettings::Game().revealGPEBrushStartPos;
  float elapsed = 0.0f;
  while (elapsed < m_endDelay) {
    elapsed += platform::Time::deltaTime();
    const float p = elapsed / m_endDelay;
    const platform::Color tint =
        platform::Color::Lerp(baseColor, m_highlightColor, m_endCurve.Evaluate(p)).WithAlpha(1.0f);
    for (Fingerprint& fingerprint : m_fingerprints) {
      if (fingerprint.spriteRenderer) fingerprint.spriteRenderer->color = tint;
    }
    if (m_clue) m_clue->SetLocalScale(baseScale + (kEndScale * baseScale - baseScale) * m_endScaleCurve.Evaluate(p));
    if (m_brushContainer) {
      const glm::vec3 from = m_brushContainer->position();
      m_brushContainer->SetPosition(from + (brushStart - from) * p);
    }
    co_await platform::NextFrame{};
  }
}
