#pragma once
// A component that may turn a pointer away from the UI graphic it sits on (or from every
// graphic below it in the hierarchy): canvas groups that do not block, images with an
// alpha threshold, masks with a hole. The point is in screen pixels, y up; the camera is
// the canvas's event camera, or none for an overlay canvas.
#include <glm/vec2.hpp>

namespace platform {

class Camera;

class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) = 0;
};

}  // namespace platform
