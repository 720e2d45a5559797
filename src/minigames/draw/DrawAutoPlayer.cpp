/*
 * Drives a simulated finger: Update presses it once Ready allows, moves it with the chalk's tip,
 * and lifts it when the path is complete or the manager is gone.
 */
#include "minigames/draw/DrawAutoPlayer.h"

#include <glm/vec3.hpp>

#include "game/FXManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

void DrawAutoPlayer::Update() {
  DrawMinigameManager* draw = minigame.get();
  // Tested before Ready, which is false in both of these cases and would return with the finger
  // still down.
  if (m_down && (!draw || draw->complete())) {
    m_finger.Up(m_at);
    m_down = false;
    return;
  }
  if (!Ready()) return;
  m_at = TipCursor();
  if (m_down) {
    m_finger.MoveTo(m_at);
  } else {
    m_finger.Down(m_at);
    m_down = true;
  }
}

bool DrawAutoPlayer::Ready() const {
  const DrawMinigameManager* draw = minigame.get();
  return draw && draw->gameObject().activeInHierarchy() && draw->isInitialized() && !draw->complete() &&
         !*FXManager::IsFading;
}

// The pointer service reads offsets from the screen's centre, which the game camera looks at.
glm::vec2 DrawAutoPlayer::TipCursor() const {
  // Needs minigame to be set, which Update ensures by calling Ready first.
  const platform::Transform* tip = minigame->m_drawPoint.get();
  const glm::vec3 at = tip ? tip->position() : minigame->transform().position();
  const platform::Camera* camera = platform::Camera::main();
  const glm::vec3 eye = camera ? camera->transform().position() : glm::vec3(0.0f);
  // A tip at (5, 3) seen by a camera at (2, 1) gives (3, 2).
  return glm::vec2(at.x - eye.x, at.y - eye.y);
}
