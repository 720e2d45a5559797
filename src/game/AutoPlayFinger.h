#pragma once
// The built-in player's finger: pointer events injected at the points a minigame reads from
// the case's pointer service (offsets from the screen centre in the main camera's world
// units), so the game sees exactly what a player's finger would give it. Events reach the
// game on the next frame, as a real finger's do.
#include <glm/vec2.hpp>

class AutoPlayFinger {
 public:
  explicit AutoPlayFinger(int fingerId) : m_fingerId(fingerId) {}

  void Down(glm::vec2 cursor) const;
  void MoveTo(glm::vec2 cursor) const;
  void Up(glm::vec2 cursor) const;

  // The screen pixel (from the bottom-left) that the pointer service reads as `cursor`.
  static glm::vec2 ScreenOf(glm::vec2 cursor);

 private:
  int m_fingerId;
};
