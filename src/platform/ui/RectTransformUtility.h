#pragma once
// Meeting points of screen points and UI rectangles: a point of the screen (pixels from
// the bottom-left, y up) seen through a canvas's event camera, or straight on for an
// overlay canvas (camera none), lands on the rectangle's plane.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace platform {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint, const Camera* camera,
                                                 glm::vec3& worldPoint);
  // The point in the rectangle's own space; false when the view runs along its plane.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint, const Camera* camera,
                                                 glm::vec2& localPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint, const Camera* camera);
  // Where a world point shows on the screen: through the camera, or as it is for the overlay.
  static glm::vec2 WorldToScreenPoint(const Camera* camera, glm::vec3 worldPoint);
};

}  // namespace platform
