/*
 * Runs as three phases: it watches and measures both traces, presses a button, and lifts the
 * finger on the next update. Time and heights build up only while `Ready` holds, so a fade pauses
 * the watching without losing what was seen. After the lift it stays idle until `Restart`.
 */
#include "minigames/lie_detector/LieDetectorAutoPlayer.h"

#include <algorithm>

#include "game/FXManager.h"
#include "minigames/lie_detector/LieDetectorCulpritMinigamePanel.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/RectTransform.h"

namespace {

platform::InputSystem* Pointer() { return platform::Engine::Find<platform::InputSystem>(); }

}  // namespace

// The heights are running maxima, so they must go back to zero or the last round's spike would
// sway the new decision.
void LieDetectorAutoPlayer::Restart(bool guilty) {
  chooseGuilty = guilty;
  m_phase = Phase::Watching;
  m_watched = 0.0f;
  m_heights = {0.0f, 0.0f};
  m_suspected = -1;
}

void LieDetectorAutoPlayer::Update() {
  switch (m_phase) {
    case Phase::Watching:
      if (!Ready()) return;
      Watch();
      if (m_watched < watchSeconds) return;
      // On a tie the first trace is taken.
      m_suspected = m_heights[0] >= m_heights[1] ? 0 : 1;
      // The argument means "tap the first button". With suspect 1 taken for the liar, choosing the
      // guilty passes false and taps the second; losing on purpose passes true and taps the first.
      Tap(chooseGuilty ? m_suspected == 0 : m_suspected != 0);
      break;
    case Phase::Lifting:
      // Lifted at the very point that was pressed, even if the button has moved since.
      if (platform::InputSystem* input = Pointer()) input->InjectPointerUp(kFingerId, m_at);
      m_phase = Phase::Done;
      break;
    case Phase::Done:
      break;
  }
}

bool LieDetectorAutoPlayer::Ready() const {
  const LieDetectorCulpritMinigameManager* step = minigame.get();
  return step && step->isInitialized() && step->gameObject().activeInHierarchy() && !*FXManager::IsFading &&
         LieDetectorCulpritMinigameManager::attachedUI->get();
}

void LieDetectorAutoPlayer::Watch() {
  m_watched += platform::Time::deltaTime();
  for (size_t i = 0; i < m_heights.size(); ++i) {
    if (const LieDetectorBehaviour* detector = minigame->m_detectors[i].get()) {
      // Keeps the peak, since a spike may have scrolled away by the time the decision is made.
      m_heights[i] = std::max(m_heights[i], TraceHeight(*detector));
    }
  }
}

float LieDetectorAutoPlayer::TraceHeight(const LieDetectorBehaviour& detector) {
  const platform::ParticleSystem* trace = detector.m_particleSystem.get();
  // An empty trace has no swing, and the early return keeps `front()` below valid.
  if (!trace || trace->particleCount() == 0) return 0.0f;
  const auto& particles = trace->simulation().particles();
  float low = particles.front().position.y;
  float high = low;
  for (const platform::Particle& p : particles) {
    low = std::min(low, p.position.y);
    high = std::max(high, p.position.y);
  }
  return high - low;
}

void LieDetectorAutoPlayer::Tap(bool first) {
  platform::InputSystem* input = Pointer();
  // When the tap cannot be made the phase stays at watching. The watch time is already used up, so
  // the next ready update decides and tries again.
  if (!input || !ButtonOnScreen(first, m_at)) return;
  input->InjectPointerDown(kFingerId, m_at);
  m_phase = Phase::Lifting;
}

bool LieDetectorAutoPlayer::ButtonOnScreen(bool first, glm::vec2& at) const {
  LieDetectorCulpritMinigamePanel* panel = LieDetectorCulpritMinigameManager::attachedUI->get();
  if (!panel) return false;
  Tarvel::UI::PushButton* button = first ? panel->m_firstSuspectButton.get() : panel->m_secondSuspectButton.get();
  auto* rect = button ? dynamic_cast<platform::RectTransform*>(&button->transform()) : nullptr;
  if (!rect) return false;
  // A screen-space canvas: its world corners are screen pixels.
  const auto corners = rect->GetWorldCorners();
  // Corners 0 and 2 lie opposite each other, so their average is the middle: (100, 40) and (300,
  // 120) give (200, 80).
  at = glm::vec2((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
  return true;
}
