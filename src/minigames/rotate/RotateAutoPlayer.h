#pragma once
// The built-in player's way of finding the trace: it looks at where the trace's face points
// and where the close-up camera is, and drags a real finger (pointer down, a move each frame,
// up) a few degrees' worth at a time to turn the face towards the camera, lifting and putting
// the finger down again before it runs off the screen. Once the trace is in sight it lets go
// and waits. It waits while the fader covers the screen.
#include <glm/vec2.hpp>

#include "game/AutoPlayFinger.h"
#include "minigames/rotate/RotateMinigameManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class RotateAutoPlayer : public platform::Behaviour {
 public:
  static constexpr float kDegreesPerFrame = 5.0f;
  static constexpr int kFingerId = 7;
  // Where the finger goes down, and how far from there it may wander (pointer units).
  static constexpr glm::vec2 kStart{0.0f, -1.0f};
  static constexpr float kReach = 2.0f;

  // set by content (or by whoever starts the built-in player)
  platform::Ref<RotateMinigameManager> minigame;
  float startDelay = 0.0f;  // seconds of looking before the first drag

  void Update() override;
  // How many times it has put the finger down.
  int presses() const { return m_presses; }

 private:
  bool Ready() const;
  // The drag of this frame (pointer units) that turns the trace's face towards the camera.
  glm::vec2 NextDrag() const;

  AutoPlayFinger m_finger{kFingerId};
  bool m_down = false;
  glm::vec2 m_at{0.0f};
  int m_presses = 0;
};
