#pragma once
// What the player is doing this frame: fingers (the mouse is finger 0 and mouse button 0),
// keys and the two keyboard axes. Down and up hold for exactly the frame in which they
// happened. Positions are screen pixels with the origin at the bottom left. With no
// InputSystem running, nothing is pressed.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace platform {

class Input {
 public:
  static int touchCount();
  // The touch at `index` (0 .. touchCount() - 1), in the order the fingers went down.
  static Touch GetTouch(int index);
  static std::vector<Touch> touches();

  // Only button 0 exists: finger 0.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  // Where finger 0 was last seen (z is 0).
  static glm::vec3 mousePosition();

  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  // "Horizontal" or "Vertical": smoothed, in -1 .. 1.
  static float GetAxis(const std::string& axisName);
  // The same without smoothing: -1, 0 or 1.
  static float GetAxisRaw(const std::string& axisName);
};

}  // namespace platform
