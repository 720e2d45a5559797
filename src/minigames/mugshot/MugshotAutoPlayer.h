#pragma once
// The built-in player's way of rebuilding a mugshot: it looks at the strips as the player
// sees them and swipes the first strip that does not show the target, the short way round
// its ring, with a real finger (pointer down, moves over a few frames, up). It waits while
// the step blocks input (start-up, a slide settling, a fade).
#include "game/AutoPlayFinger.h"
#include "minigames/mugshot/MugshotMinigameManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class MugshotAutoPlayer : public platform::Behaviour {
 public:
  static constexpr int kMoveFrames = 6;
  static constexpr int kLiftedFrames = 2;
  static constexpr int kFingerId = 7;

  // set by content (or by whoever starts the built-in player)
  platform::Ref<MugshotMinigameManager> minigame;

  void Update() override;
  // How many swipes it has made.
  int swipes() const { return m_swipes; }

 private:
  enum class Phase { Idle, Moving, Lifting, Lifted };

  bool ReadyForSwipe() const;
  // The first strip not on the target and which way to swipe it; false when all are right.
  bool ChooseSwipe(int& strip, float& direction) const;
  void Begin(int strip, float direction);

  AutoPlayFinger m_finger{kFingerId};
  Phase m_phase = Phase::Idle;
  glm::vec2 m_from{0.0f};  // where the pointer service reads the finger
  glm::vec2 m_to{0.0f};
  int m_frame = 0;
  int m_swipes = 0;
};
