#include "minigames/rotate/RotateAutoPlayer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "game/FXManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void RotateAutoPlayer::Update() {
  if (!Ready()) {
    if (m_down) m_finger.Up(m_at);
    m_down = false;
    return;
  }
  if (!m_down) {
    if (startDelay > 0.0f) {
      startDelay -= platform::Time::deltaTime();
      return;
    }
    m_at = kStart;
    m_finger.Down(m_at);
    m_down = true;
    ++m_presses;
    return;
  }
  const glm::vec2 next = m_at + NextDrag();
  if (std::abs(next.x - kStart.x) > kReach || std::abs(next.y - kStart.y) > kReach) {
    // Out of room: lift, and start again from the middle next frame.
    m_finger.Up(m_at);
    m_down = false;
    return;
  }
  m_at = next;
  m_finger.MoveTo(m_at);
}

bool RotateAutoPlayer::Ready() const {
  const RotateMinigameManager* rotate = minigame.get();
  return rotate && rotate->gameObject().activeInHierarchy() && !*FXManager::IsFading && !rotate->founded() &&
         !rotate->inTimer() && rotate->m_Fingerprint && rotate->m_Camera;
}

// The turn that takes the face's direction onto the direction of the camera, as a rotation
// vector; a drag turns the object about x by its height and about y against its width, at
// the step's degrees per unit.
glm::vec2 RotateAutoPlayer::NextDrag() const {
  const RotateMinigameManager& rotate = *minigame;
  const platform::Transform& trace = rotate.m_Fingerprint->transform();
  const glm::vec3 face = -trace.forward();
  const glm::vec3 toCamera = glm::normalize(rotate.m_Camera->transform().position() - trace.position());
  glm::vec3 axis = glm::cross(face, toCamera);
  const float sine = glm::length(axis);
  const float degrees = glm::degrees(std::atan2(sine, glm::dot(face, toCamera)));
  axis = sine > 1e-5f ? axis / sine : glm::vec3(0.0f, 1.0f, 0.0f);
  const glm::vec3 turn = axis * std::min(degrees, kDegreesPerFrame);
  return glm::vec2(-turn.y, turn.x) / rotate.m_speedMultiplier;
}
