#pragma once
// The built-in player of the analyse DNA minigame. It looks at the tube as a player does
// (the liquid poured so far and the drops still falling) and presses, with a real finger,
// the button of the lowest layer that is still short of its mark, a little past the mark,
// one press at a time at the pace the dropper takes them. Asked to spoil its first try, it
// first fills the tube with the bottom liquid to the top, then presses retry and starts over.
// It waits while the step takes no presses (a fade, the emptying, the result).
#include <optional>

#include <glm/vec2.hpp>

#include "minigames/analyse_dna/AnalyseDNAMinigameManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

class AnalyseDNAAutoPlayer : public platform::Behaviour {
 public:
  static constexpr int kFingerId = 9;
  static constexpr float kPressSeconds = 0.12f;  // a little slower than the dropper
  static constexpr float kPastTheMark = 0.03f;   // where it stops each layer, above its mark

  // set by content (or by whoever starts the built-in player)
  platform::Ref<AnalyseDNAMinigameManager> minigame;
  bool spoilFirst = false;

  void Update() override;
  int presses() const { return m_presses; }

 private:
  bool Ready() const;
  // The button to press now, or none while the tube needs nothing more.
  platform::RectTransform* Choose();
  // What the tube will hold of liquid `index` once the falling drops of it have landed.
  float Expected(int index) const;
  static std::optional<glm::vec2> Centre(const platform::RectTransform* rect);

  std::optional<glm::vec2> m_down;  // where the finger is down
  float m_sinceLastPress = kPressSeconds;
  int m_presses = 0;
};
