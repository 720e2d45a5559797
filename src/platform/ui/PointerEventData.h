#pragma once
// One pointer (a finger, or the mouse) as the event system follows it from press to
// release: where it is (screen pixels from the bottom-left), how far it moved since the
// last event, where and on what it was pressed, and what is being dragged.
#include <glm/vec2.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/RaycastResult.h"

namespace platform {

class Camera;

class PointerEventData {
 public:
  int pointerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};
  glm::vec2 pressPosition{0.0f};
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  // The object that took the press (and will hear the release and the click).
  Ref<GameObject> pointerPress;
  // The object under the pointer when it went down, handler or not.
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> pointerDrag;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0.0f;

  bool IsPointerMoving() const { return delta != glm::vec2(0.0f); }
  // The camera of the canvas the press landed on; none for an overlay canvas.
  const Camera* pressEventCamera() const;
  const Camera* enterEventCamera() const;
};

}  // namespace platform
