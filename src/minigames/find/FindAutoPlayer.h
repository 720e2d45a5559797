#pragma once
// The built-in player of the find minigame: once the panel has opened, it taps the weapon
// that matches (or, to lose on purpose, the first one that does not) with a real finger on
// the button, then waits. Restart lets it decide again after a second chance.
#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>

#include "minigames/find/FindMinigameManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class FindAutoPlayer : public platform::Behaviour {
 public:
  static constexpr int kFingerId = 9;

  // set by content (or by whoever starts the built-in player)
  platform::Ref<FindMinigameManager> minigame;
  bool chooseRight = true;

  void Update() override;
  // Taps once more, choosing as told.
  void Restart(bool right);
  // The finger has tapped and is lifted.
  bool done() const { return m_phase == Phase::Done; }

 private:
  enum class Phase { Waiting, Down, Done };

  bool Ready() const;
  int32_t ChosenWeapon() const;
  // The middle of weapon button `index` on the screen.
  std::optional<glm::vec2> ButtonOnScreen(int32_t index) const;

  Phase m_phase = Phase::Waiting;
  glm::vec2 m_at{0.0f};
};
