#pragma once
// Fades, locks or lets touches through a whole branch of the UI: every graphic below it
// takes its alpha (multiplied down the hierarchy), a button below it only reacts when
// every group above allows interaction, and a group that does not block raycasts lets a
// press go to whatever lies under its graphics. A group that ignores its parents starts
// the chain afresh.
#include "platform/core/Behaviour.h"
#include "platform/ui/ICanvasRaycastFilter.h"

namespace platform {

class Transform;

class CanvasGroup : public Behaviour, public ICanvasRaycastFilter {
 public:
  // set by content
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  bool IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) override;

  // The product of the alphas of the enabled groups on this object and above it.
  static float GroupAlpha(const Transform& transform);
  // Whether every enabled group on this object and above it allows interaction.
  static bool AllowsInteraction(const Transform& transform);
};

}  // namespace platform
