#pragma once
// The driver of one step's built-in player. It drives a player that plays one frame at a
// time (`play` answers false once its work is done) while its step is the current one: never
// while the screen fades or after the step has given its result. When a second chance sends
// the step back to the player, `restart` (if any) readies the player to play it again.
// Whatever kind of player it is, the fingers held while the step was in play are lifted once
// the step has given its result: a finger left down would read as held by the next step.
#include <functional>
#include <vector>

#include "game/AMinigameManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/input/InputSystem.h"

namespace content {

class StepPlayer : public platform::Behaviour {
 public:
  platform::Ref<AMinigameManager> step;
  std::function<bool(platform::InputSystem& input)> play;
  std::function<void()> restart;

  void Update() override;

 private:
  void TrackFingers(const platform::InputSystem& input);
  void LiftFingers(platform::InputSystem& input);

  std::vector<int> m_fingers;  // held while the step was in play
  bool m_done = false;
  bool m_resultGiven = false;
};

}  // namespace content
