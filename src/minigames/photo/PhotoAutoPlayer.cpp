#include "minigames/photo/PhotoAutoPlayer.h"

#include "game/FXManager.h"
#include "platform/core/GameObject.h"

void PhotoAutoPlayer::Update() {
  switch (m_phase) {
    case Phase::Idle:
      if (!Ready()) return;
      if (PhotoEvidence* evidence = NextEvidence()) Begin(*evidence);
      break;
    case Phase::Moving: {
      ++m_frame;
      const float t = static_cast<float>(m_frame) / static_cast<float>(kMoveFrames);
      m_finger.MoveTo(m_from + (m_to - m_from) * t);
      if (m_frame < kMoveFrames) return;
      // The viewfinder goes on focusing with the finger lifted.
      m_finger.Up(m_to);
      m_phase = Phase::Waiting;
      break;
    }
    case Phase::Waiting:
      if (!m_target || m_target->alreadyTaken) m_phase = Phase::Idle;
      break;
  }
}

bool PhotoAutoPlayer::Ready() const {
  const PhotoMinigameManager* photo = minigame.get();
  return photo && photo->gameObject().activeInHierarchy() && photo->isInitialized() && !*FXManager::IsFading;
}

PhotoEvidence* PhotoAutoPlayer::NextEvidence() const {
  for (const auto& evidence : minigame->m_evidences) {
    if (evidence && !evidence->alreadyTaken) return evidence.get();
  }
  return nullptr;
}

void PhotoAutoPlayer::Begin(PhotoEvidence& evidence) {
  const glm::vec3 from =
      minigame->m_scanCameraTransform ? minigame->m_scanCameraTransform->position() : glm::vec3(0.0f);
  const glm::vec3 to = evidence.transform().position();
  m_from = glm::vec2(from.x, from.y);
  m_to = glm::vec2(to.x, to.y);
  m_target = evidence;
  m_frame = 0;
  m_phase = Phase::Moving;
  m_finger.Down(m_from);
}
