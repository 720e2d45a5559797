#pragma once
// The built-in player of the reveal brush minigame: it puts a finger on the screen and
// dusts each hidden trace in turn with small circles of the brush until it shows, then
// lifts the finger. It plays only through pointer events, as a person would.
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "minigames/reveal_brush/RevealBrushMinigameManager.h"
#include "platform/core/Ref.h"
#include "platform/input/InputSystem.h"

class RevealBrushAutoPlayer {
 public:
  explicit RevealBrushAutoPlayer(RevealBrushMinigameManager& manager, int fingerId = 0);

  // One frame of play: moves, puts down or lifts the finger. False once every trace shows
  // and the finger is up.
  bool Play(platform::InputSystem& input);

 private:
  // Where the brush's body must be for its tip to rest on the next hidden trace; none when
  // every trace shows.
  std::optional<glm::vec3> NextBrushPosition() const;
  std::optional<glm::vec2> ToScreen(const glm::vec3& world) const;

  platform::Ref<RevealBrushMinigameManager> m_manager;
  int m_fingerId;
  bool m_down = false;
  glm::vec2 m_last{0.0f};
  int m_frame = 0;
};
