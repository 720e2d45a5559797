#pragma once
// Where the built-in players put the finger for the scanners, which read the cursor (the
// finger's offset from the screen's centre, in the camera's units) as a world point.
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class ScanPointer {
 public:
  // The screen pixel (from the bottom-left corner) whose cursor is this world point.
  static std::optional<glm::vec2> ScreenOf(const glm::vec3& world);
};
