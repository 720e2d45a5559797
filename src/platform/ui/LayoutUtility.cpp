#include "platform/ui/LayoutUtility.h"

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

template <class Read>
float Agreed(const RectTransform& rect, Read read) {
  float best = 0.0f;
  int bestPriority = -1000000;
  for (auto& component : rect.gameObject().components()) {
    auto* element = dynamic_cast<const ILayoutElement*>(component.get());
    if (!element) continue;
    auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
    if (behaviour && !behaviour->isActiveAndEnabled()) continue;
    float value = read(*element);
    if (value < 0.0f) continue;
    int priority = element->layoutPriority();
    if (priority > bestPriority || (priority == bestPriority && value > best)) {
      best = value;
      bestPriority = priority;
    }
  }
  return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
  return Agreed(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  float preferred =
      Agreed(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.preferredWidth() : e.preferredHeight(); });
  float min = GetMinSize(rect, axis);
  return preferred > min ? preferred : min;
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  return Agreed(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.flexibleWidth() : e.flexibleHeight(); });
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
  for (LayoutElement* element : rect.gameObject().GetComponents<LayoutElement>()) {
    if (element->isActiveAndEnabled() && element->ignoreLayout) return true;
  }
  return false;
}

}  // namespace platform
