#pragma once
// The built-in player of the witness: once the title has opened, it taps the witness for
// each clue, a short pause after each so the clue can be seen, until every clue is told.
// It waits while the screen fades. (The witness cannot be lost.)
#include "minigames/identification/ButtonTapFinger.h"
#include "minigames/identification/WitnessMinigameManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class WitnessAutoPlayer : public platform::Behaviour {
 public:
  static constexpr int kFingerId = 7;

  // set by content (or by whoever starts the built-in player)
  platform::Ref<WitnessMinigameManager> minigame;
  int pauseFrames = 20;  // frames between two taps

  void Update() override;
  int taps() const { return m_finger.taps(); }

 private:
  bool Ready() const;

  ButtonTapFinger m_finger{kFingerId};
  int m_wait = 0;
};
