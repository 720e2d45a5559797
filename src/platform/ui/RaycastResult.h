#pragma once
// What a pointer lands on: the object and graphic, the raycaster (its canvas) that found
// it, and where. Results sort topmost first.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Ref.h"

namespace platform {

class GameObject;
class Graphic;
class GraphicRaycaster;

struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  Ref<GraphicRaycaster> module;
  // Draw order within its canvas: later ones lie on top.
  int depth = 0;
  int sortingOrder = 0;
  bool overlay = true;
  float cameraDepth = 0.0f;
  glm::vec2 screenPosition{0.0f};
  glm::vec3 worldPosition{0.0f};

  bool isValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace platform
