/*
 * Samples the spline once into m_positions, then draws those points one by one. Init samples the
 * path, resets the position and draws the opening part; UpdateManager then calls DrawNextPoint on
 * frames with input and no fade, and the call that uses up the last point runs End.
 * m_currentPosition is both the number of points drawn and the index of the next one, whose place
 * m_nextPosition holds.
 */
#include "minigames/draw/DrawMinigameManager.h"

#include "audio/AudioClipPath.h"
#include "audio/AudioMrg.h"
#include "game/FXManager.h"
#include "game/InputManager.h"
#include "minigames/draw/DrawMinigamePanel.h"
#include "platform/anim/TransformTweens.h"
#include "platform/core/GameObject.h"

namespace {

constexpr int kLineSortingOrder = 1;

// Accepts null, so a reference that content left unset is skipped.
void SetActive(platform::Transform* transform, bool active) {
  if (transform) transform->gameObject().SetActive(active);
}

}  // namespace

Tarvel::UI::TypeKey DrawMinigameManager::GetSubmenuType() { return Tarvel::UI::TypeKey::Of<DrawMinigamePanel>(); }

// ---- start ----

void DrawMinigameManager::Init(int32_t stepIndex) {
  AMinigameManager::Init(stepIndex);
  if (DrawMinigamePanel* panel = attachedUI->get()) panel->Init();
  SetActive(m_toolContainer.get(), true);
  // The cast drops the fraction: a speed of 0.003 gives 333 steps, hence 334 points. The speed
  // must not be 0, as it divides here.
  const auto steps = static_cast<int32_t>(1.0f / m_speed);
  const auto alreadyDrawn = static_cast<int32_t>(m_initialCompltetionPercent * static_cast<float>(steps));
  SamplePath(steps);
  m_currentPosition = 0;
  // Must be set before DrawStart, because DrawNextPoint draws m_nextPosition first and only then
  // fetches the one after it.
  m_nextPosition = m_positions.front();
  DrawStart(alreadyDrawn);
  m_isInitialized = true;
  if (m_weaponSprite && m_weaponRenderer) m_weaponRenderer->material().SetMainTexture(m_weaponSprite->texture);
}

// Point i lies at i steps along the path, so steps + 1 points run from its start to its last
// whole step.
void DrawMinigameManager::SamplePath(int32_t steps) {
  m_positions.assign(static_cast<size_t>(steps) + 1, glm::vec3(0.0f));
  const platform::Spline* spline = m_spline.get();
  for (int32_t i = 0; i <= steps; ++i) {
    // With 333 steps of 0.003 the last point lies at 0.999 of the path. Without a spline the
    // points stay at the origin, but their number is the same.
    const float t = m_speed * static_cast<float>(i);
    m_positions[static_cast<size_t>(i)] = spline ? spline->EvaluatePosition(t) : glm::vec3(0.0f);
  }
}

void DrawMinigameManager::DrawStart(int32_t initialPositionCount) {
  if (m_line) m_line->SetPositionCount(0);
  // The <= draws one point more than the count, so a count of 0 still draws the first. A count of
  // 333 draws all 334 points, and End then runs from here.
  for (int32_t i = 0; i <= initialPositionCount; ++i) DrawNextPoint();
  if (platform::LineRenderer* line = m_line.get()) {
    line->startWidth = m_lineWidth;
    line->endWidth = m_lineWidth;
    if (m_lineMaterial) line->SetSharedMaterial(m_lineMaterial);
    line->sortingOrder = kLineSortingOrder;
  }
  // Once every point is drawn there is no next point: the last one stays the next.
  if (!complete()) m_nextPosition = m_positions[static_cast<size_t>(m_currentPosition)];
}

// ---- drawing ----

void DrawMinigameManager::UpdateManager() {
  // Set again below when a point is drawn in this frame.
  if (m_toolAnimator) m_toolAnimator->SetBool("draw", false);
  if (!m_isInitialized || *FXManager::IsFading) return;
  AudioMrg* audio = AudioMrg::instance();
  if (!InputManager::isMoving()) {
    if (audio) audio->StopSound(AudioClipPath::drawing);
    return;
  }
  // One step per frame wherever the finger is, moving or still.
  DrawNextPoint();
  // Started only when it is not already playing, otherwise the sound would be started again every
  // frame.
  if (audio && !audio->IsPlaying(AudioClipPath::drawing)) audio->PlaySound(AudioClipPath::drawing, true);
}

void DrawMinigameManager::DrawNextPoint() {
  if (complete()) return;
  if (m_toolAnimator) m_toolAnimator->SetBool("draw", true);
  if (platform::Transform* tip = m_drawPoint.get()) {
    tip->SetPosition(glm::vec3(m_nextPosition.x, m_nextPosition.y, tip->position().z));
  }
  if (platform::LineRenderer* line = m_line.get()) {
    // The line must have room for the index before SetPosition writes to it: for point 0 the count
    // becomes 1.
    line->SetPositionCount(m_currentPosition + 1);
    line->SetPosition(m_currentPosition, m_nextPosition);
  }
  ++m_currentPosition;
  if (DrawMinigamePanel* panel = attachedUI->get()) {
    // Computed after the increment, so the last of 334 points gives 334 / 334, a full gauge.
    panel->UpdateGauge(static_cast<float>(m_currentPosition) / static_cast<float>(m_positions.size()));
  }
  if (!complete()) {
    m_nextPosition = m_positions[static_cast<size_t>(m_currentPosition)];
  } else {
    // Reached once per run through the path, since further calls return at the complete() check
    // above.
    End();
  }
}

// ---- the end ----

void DrawMinigameManager::End() {
  if (m_endFX) m_endFX->Play();
  if (m_weaponAnimator) m_weaponAnimator->SetTrigger("Bounce");
  // Init switches the tool on again when a step opens.
  SetActive(m_toolContainer.get(), false);
  if (m_shapeAnimator) m_shapeAnimator->SetTrigger("End");
  if (m_weaponRenderer) m_weaponRenderer->gameObject().SetActive(m_revealWeapon);
  Finish(true, kFinishDelay);
  if (m_weaponRenderer) {
    // LocalAxisAdd adds the turn to the weapon's current rotation, so it need not start from 0.
    platform::DOLocalRotate(m_weaponRenderer->transform(), glm::vec3(0.0f, kWeaponTurnDegrees, 0.0f),
                            kWeaponTurnSeconds, platform::RotateMode::LocalAxisAdd);
  }
}
