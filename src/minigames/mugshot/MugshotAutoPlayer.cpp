#include "minigames/mugshot/MugshotAutoPlayer.h"

#include "game/FXManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"

namespace {

platform::InputSystem* Pointer() {
  platform::Engine* engine = platform::Engine::TryGet();
  return engine ? engine->GetSystem<platform::InputSystem>() : nullptr;
}

}  // namespace

void MugshotAutoPlayer::Update() {
  platform::InputSystem* input = Pointer();
  if (!input) return;
  switch (m_phase) {
    case Phase::Idle: {
      int strip = 0;
      float direction = 0.0f;
      if (ReadyForSwipe() && ChooseSwipe(strip, direction)) Begin(strip, direction);
      if (m_phase == Phase::Moving) input->InjectPointerDown(kFingerId, m_from);
      break;
    }
    case Phase::Moving: {
      ++m_frame;
      const float t = static_cast<float>(m_frame) / static_cast<float>(kMoveFrames);
      input->InjectPointerMove(kFingerId, m_from + (m_to - m_from) * t);
      if (m_frame >= kMoveFrames) m_phase = Phase::Lifting;
      break;
    }
    case Phase::Lifting:
      input->InjectPointerUp(kFingerId, m_to);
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
  const glm::vec2 start(centre.x, centre.y);
  const glm::vec2 end = start + glm::vec2(direction * minigame->spaceBetweenSlides() * 0.5f, 0.0f);
  m_from = ToScreen(start);
  m_to = ToScreen(end);
  m_frame = 0;
  m_phase = Phase::Moving;

}

// The pointer service reads a point as its offset from the screen centre in the main
// camera's world units; this is the way back.
glm::vec2 MugshotAutoPlayer::ToScreen(glm::vec2 world) const {
  const platform::Camera* camera = platform::Camera::main();
  const float size = camera ? camera->orthographicSize : 5.0f;
  const float height = static_cast<float>(platform::Screen::height());
  const glm::vec2 centre(static_cast<float>(platform::Screen::width()) / 2.0f, height / 2.0f);
  return centre + world * height / (2.0f * size);
}
