#include "minigames/mugshot/MugshotAutoPlayer.h"

#include "game/FXManager.h"
#include "platform/core/GameObject.h"

void MugshotAutoPlayer::Update() {
  switch (m_phase) {
    case Phase::Idle: {
      int strip = 0;
      float direction = 0.0f;
      if (ReadyForSwipe() && ChooseSwipe(strip, direction)) Begin(strip, direction);
      break;
    }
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
      ++m_swipes;
      break;
    case Phase::Lifted:
      // The step must see a frame with no finger to take the release.
      if (++m_frame >= kLiftedFrames) m_phase = Phase::Idle;
      break;
  }
}

bool MugshotAutoPlayer::ReadyForSwipe() const {
  const MugshotMinigameManager* mugshot = minigame.get();
  return mugshot && mugshot->gameObject().activeInHierarchy() && !mugshot->isInAnimation() && !*FXManager::IsFading;
}

bool MugshotAutoPlayer::ChooseSwipe(int& strip, float& direction) const {
  const MugshotMinigameManager& mugshot = *minigame;
  const auto& target = mugshot.m_targetSprite;
  for (int i = 0; i < MugshotMinigameManager::kStripCount; ++i) {
    const auto& ring = mugshot.StripSprites(i);
    if (mugshot.CurrentSprite(i) == target || ring.Count() == 0) continue;
    // Steps forward (a swipe to the left) from the current candidate to the target.
    const auto* node = ring.Find(mugshot.CurrentSprite(i));
    int forward = 0;
    while (node && node->Value() != target && forward < ring.Count()) {
      node = node->Next();
      ++forward;
    }
    strip = i;
    direction = forward <= ring.Count() - forward ? -1.0f : 1.0f;
    return true;
  }
  return false;
}

// Half a spacing: well past the fifth that moves the strip, short of the clamp.
void MugshotAutoPlayer::Begin(int strip, float direction) {
  const platform::Collider2D* collider = minigame->StripCollider(strip);
  if (!collider) return;
  const glm::vec3 centre = collider->bounds().center;
  m_from = glm::vec2(centre.x, centre.y);
  m_to = m_from + glm::vec2(direction * minigame->spaceBetweenSlides() * 0.5f, 0.0f);
  m_frame = 0;
  m_phase = Phase::Moving;
  m_finger.Down(m_from);
}
