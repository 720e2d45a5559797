#pragma once
// The built-in player's way of solving a puzzle: it puts a real finger (pointer down, moves
// over a few frames, up) on the first loose piece, finds which piece answers there (a piece
// lying over it may), and drags that one by the way it lies from its place. It waits while
// the fader covers the screen.
#include <glm/vec2.hpp>

#include "game/AutoPlayFinger.h"
#include "minigames/puzzle/PuzzleMinigameManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class PuzzleAutoPlayer : public platform::Behaviour {
 public:
  static constexpr int kMoveFrames = 8;
  static constexpr int kLiftedFrames = 2;
  static constexpr int kFingerId = 7;

  // set by content (or by whoever starts the built-in player)
  platform::Ref<PuzzleMinigameManager> minigame;

  void Update() override;
  // How many pieces it has carried.
  int moves() const { return m_moves; }

 private:
  enum class Phase { Idle, Moving, Lifting, Lifted };

  bool Ready() const;
  // The point to press and where to carry it; false when no piece is loose.
  bool ChooseMove(glm::vec2& from, glm::vec2& to) const;

  AutoPlayFinger m_finger{kFingerId};
  Phase m_phase = Phase::Idle;
  glm::vec2 m_from{0.0f};  // where the pointer service reads the finger
  glm::vec2 m_to{0.0f};
  int m_frame = 0;
  int m_moves = 0;
};
