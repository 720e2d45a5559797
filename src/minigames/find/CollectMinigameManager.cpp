/*
 * Turns touches on the scene into collected clues. UpdateManager casts at the world point under
 * the cursor, matches the hit object to an entry of m_clues and hands it to the panel. Once the
 * panel has counted enough clues, its static event comes back through OnClueCollected, which
 * finishes the step as won. m_click latches a touch that met bare ground, a decoy or an object
 * that is no clue, so it is not examined again while held.
 */
#include "minigames/find/CollectMinigameManager.h"

#include <glm/vec3.hpp>

#include "game/FXManager.h"
#include "game/InputManager.h"
#include "minigames/find/CollectMinigamePanel.h"
#include "minigames/find/FakeClue.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "ui/Vibration.h"

Tarvel::UI::TypeKey CollectMinigameManager::GetSubmenuType() { return Tarvel::UI::TypeKey::Of<CollectMinigamePanel>(); }

std::string CollectMinigameManager::GetMinigameType() { return MiniGameTypeName(MiniGameType::Collect); }

void CollectMinigameManager::Init(int32_t stepIndex) {
  AMinigameManager::Init(stepIndex);
  if (CollectMinigamePanel* panel = attachedUI->get()) panel->Init(m_clues);
  // Started again, the step still listens once.
  CollectMinigamePanel::onCluesCollected->Remove(this, &CollectMinigameManager::OnClueCollected);
  CollectMinigamePanel::onCluesCollected->Add(this, &CollectMinigameManager::OnClueCollected);
}

void CollectMinigameManager::OnDestroy() {
  AMinigameManager::OnDestroy();
  // The event is static and does not end with this object, so the handler has to be taken off
  // here.
  CollectMinigamePanel::onCluesCollected->Remove(this, &CollectMinigameManager::OnClueCollected);
}

void CollectMinigameManager::OnClueCollected(float delay) { Finish(true, delay); }

void CollectMinigameManager::UpdateManager() {
  // m_click is left as it was, so a touch latched before the fade is still latched afterwards if
  // the finger stays down.
  if (*FXManager::IsFading) return;
  if (!InputManager::isMoving()) {
    m_click = false;
    return;
  }
  if (m_click) return;
  const platform::RaycastHit2D hit =
      platform::Physics2D::Raycast(CursorInWorld(), glm::vec2(0.0f), kTapRayLength, m_clueLayer);
  if (!hit) {
    m_click = true;
    return;
  }
  platform::GameObject& touched = hit.collider->gameObject();
  if (hit.collider->CompareTag(FakeClue::kTag)) {
    Vibration::Play(platform::HapticImpact::Medium);
    if (FakeClue* decoy = touched.GetComponent<FakeClue>()) decoy->Shake();
    m_click = true;
    return;
  }
  Vibration::Play(platform::HapticImpact::Light);
  const int index = IndexOfClue(touched);
  // The hit object is in no slot of m_clues; without the latch a held finger would vibrate on
  // every frame.
  if (index < 0) {
    m_click = true;
    return;
  }
  // The touch stays unlatched: the next frame looks again under the finger, where the
  // collected clue is gone.
  const glm::vec3 centre = hit.collider->bounds().center;
  // The centre was read first because CollectClue destroys the clue's object, and the effect still
  // needs its place.
  if (CollectMinigamePanel* panel = attachedUI->get()) panel->CollectClue(*m_clues[static_cast<size_t>(index)], index);
  if (m_goodClueFX) {
    if (platform::GameObject* effect = platform::Instantiate(m_goodClueFX)) effect->transform().SetPosition(centre);
  }
}

glm::vec2 CollectMinigameManager::CursorInWorld() {
  const glm::vec2 cursor = InputManager::cursorPosition();
  const platform::Camera* camera = platform::Camera::main();
  if (!camera) return cursor;
  // The cursor is an offset in the camera's frame, so the same cursor gives another world point
  // once the camera moves.
  const glm::vec3 world = camera->transform().TransformPoint(glm::vec3(cursor, 0.0f));
  return {world.x, world.y};
}

int CollectMinigameManager::IndexOfClue(const platform::GameObject& object) const {
  for (size_t i = 0; i < m_clues.size(); ++i) {
    if (m_clues[i] && &m_clues[i]->gameObject() == &object) return static_cast<int>(i);
  }
  return -1;
}
