#include "content/catalogue/StepPlayer.h"

#include <algorithm>

#include "game/FXManager.h"
#include "game/Level.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace content {

void StepPlayer::Update() {
  platform::InputSystem* input = platform::Engine::Find<platform::InputSystem>();
  AMinigameManager* current = step.get();
  if (!current || !current->gameObject().activeInHierarchy()) {
    if (input) LiftFingers(*input);
    return;
  }
  if (*Level::minigameFinished) {
    m_resultGiven = true;
    if (input) LiftFingers(*input);
    return;
  }
  if (m_resultGiven) {
    // The step runs again after its result: a second chance.
    m_resultGiven = false;
    m_done = false;
    if (restart) restart();
  }
  if (input) TrackFingers(*input);
  if (m_done || !play || !input || *FXManager::IsFading) return;
  m_done = !play(*input);
}

void StepPlayer::TrackFingers(const platform::InputSystem& input) {
  for (const platform::Touch& touch : input.touches()) {
    if (std::find(m_fingers.begin(), m_fingers.end(), touch.fingerId) == m_fingers.end()) {
      m_fingers.push_back(touch.fingerId);
    }
  }
}

void StepPlayer::LiftFingers(platform::InputSystem& input) {
  for (int finger : m_fingers) {
    const platform::Touch* touch = input.FindTouch(finger);
    if (touch && touch->phase != platform::TouchPhase::Ended && touch->phase != platform::TouchPhase::Canceled) {
      input.InjectPointerUp(finger, touch->position);
    }
  }
  m_fingers.clear();
}

}  // namespace content
