#pragma once
// One finger on the screen in the current frame (the mouse is finger 0).
#include <glm/vec2.hpp>

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};       // screen pixels, origin bottom-left
  glm::vec2 deltaPosition{0.0f};  // moved since the last frame
  TouchPhase phase = TouchPhase::Began;

  bool operator==(const Touch&) const = default;
};

}  // namespace platform
