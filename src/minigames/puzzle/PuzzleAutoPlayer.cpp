#include "minigames/puzzle/PuzzleAutoPlayer.h"

#include <glm/vec3.hpp>

#include "game/FXManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

void PuzzleAutoPlayer::Update() {
  switch (m_phase) {
    case Phase::Idle:
      if (Ready() && ChooseMove(m_from, m_to)) {
        m_finger.Down(m_from);
        m_frame = 0;
        m_phase = Phase::Moving;
      }
      break;
    case Phase::Moving: {
      ++m_frame;
      const float t = static_cast<float>(m_frame) / static_cast<float>(kMoveFrames);
      m_finger.MoveTo(m_from + (m_to - m_from) * t);
      if (m_frame >= kMoveFrames) m_phase = Phase::Lifting;
      break;
    }
    case Phase::Lifting:
      m_finger.Up(m_to);
      m_phase = Phase::Lifted;
      m_frame = 0;
      ++m_moves;
      break;
    case Phase::Lifted:
      // The step must see a frame with no finger to take the release.
      if (++m_frame >= kLiftedFrames) m_phase = Phase::Idle;
      break;
  }
}

bool PuzzleAutoPlayer::Ready() const {
  const PuzzleMinigameManager* puzzle = minigame.get();
  return puzzle && puzzle->gameObject().activeInHierarchy() && !*FXManager::IsFading;
}

bool PuzzleAutoPlayer::ChooseMove(glm::vec2& from, glm::vec2& to) const {
  for (const auto& loose : minigame->m_parts) {
    const platform::Transform* part = loose.get();
    if (!part) continue;
    const glm::vec3 centre = part->position();
    from = glm::vec2(centre.x, centre.y);
    // The piece on top answers the press: that is the one carried home.
    const platform::RaycastHit2D hit = platform::Physics2D::Raycast(from, glm::vec2(0.0f), INFINITY);
    if (hit && hit.collider->gameObject().CompareTag(PuzzleMinigameManager::kPartTag))
      part = &hit.collider->transform();
    const glm::vec3 away = part->localPosition();
    to = from - glm::vec2(away.x, away.y);
    return true;
  }
  return false;
}
