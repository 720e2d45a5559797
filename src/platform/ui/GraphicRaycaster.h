#pragma once
// Finds the graphics of its canvas under a screen point: raycast targets that are
// active and enabled, contain the point, face the viewer and are let through by every
// raycast filter above them (canvas groups, the game's own filters). The event system
// asks every raycaster and takes the topmost result.
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/StaticState.h"
#include "platform/ui/RaycastResult.h"

namespace platform {

class Canvas;
class Camera;
class Transform;

class GraphicRaycaster : public Behaviour {
 public:
  // set by content
  bool ignoreReversedGraphics = true;

  // Appends the hits of its canvas, topmost first.
  void Raycast(glm::vec2 screenPoint, std::vector<RaycastResult>& results);
  const Camera* eventCamera() const;

  static std::vector<GraphicRaycaster*> enabledRaycasters() { return s_enabled.get(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Collect(Transform& branch, glm::vec2 screenPoint, const Camera* camera, int& depth,
               std::vector<RaycastResult>& hits);

  static inline Static<std::vector<GraphicRaycaster*>> s_enabled{};
};

}  // namespace platform
