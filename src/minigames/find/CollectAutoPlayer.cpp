/*
 * Taps through the remaining clues, using two Update calls per tap: one presses at a clue's cursor
 * position, the next lifts at the same stored point.
 */
#include "minigames/find/CollectAutoPlayer.h"

#include "game/FXManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

void CollectAutoPlayer::Update() {
  // The lift comes before the Ready check, so a fade that begins mid-tap cannot leave the finger
  // down.
  if (m_down) {
    m_finger.Up(m_at);
    m_down = false;
    return;
  }
  if (!Ready()) return;
  platform::SpriteRenderer* clue = NextClue();
  if (!clue) return;
  m_at = CursorOf(clue->transform().position());
  m_finger.Down(m_at);
  m_down = true;
}

bool CollectAutoPlayer::Ready() const {
  const CollectMinigameManager* collect = minigame.get();
  return collect && collect->gameObject().activeInHierarchy() && !*FXManager::IsFading;
}

platform::SpriteRenderer* CollectAutoPlayer::NextClue() const {
  for (const auto& clue : minigame->m_clues) {
    if (clue) return clue.get();
  }
  return nullptr;
}

glm::vec2 CollectAutoPlayer::CursorOf(glm::vec3 world) {
  const platform::Camera* camera = platform::Camera::main();
  if (!camera) return glm::vec2(world);
  // Reverses the TransformPoint in CollectMinigameManager::CursorInWorld.
  return glm::vec2(camera->transform().InverseTransformPoint(world));
}
