#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"

namespace platform {
namespace {

// Visits the enabled groups from this object up until one ignores its parents; the
// visitor answers false to stop early.
template <class Visit>
void ForEachGroupUp(const Transform& transform, Visit visit) {
  for (const Transform* t = &transform; t; t = t->parent()) {
    bool stop = false;
    for (CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
      if (!group->isActiveAndEnabled()) continue;
      if (!visit(*group)) return;
      stop = stop || group->ignoreParentGroups;
    }
    if (stop) return;
  }
}

}  // namespace

bool CanvasGroup::IsRaycastLocationValid(glm::vec2, const Camera*) { return blocksRaycasts; }

float CanvasGroup::GroupAlpha(const Transform& transform) {
  float alpha = 1.0f;
  ForEachGroupUp(transform, [&](const CanvasGroup& g) {
    alpha *= g.alpha;
    return true;
  });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const Transform& transform) {
  bool allowed = true;
  ForEachGroupUp(transform, [&](const CanvasGroup& g) {
    allowed = g.interactable;
    return allowed;
  });
  return allowed;
}

}  // namespace platform
