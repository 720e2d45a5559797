#pragma once
// The sizes that the layout elements of one object agree on: along an axis (0 across,
// 1 up), the highest-priority element with an opinion wins, the largest value among
// equals; no opinion at all reads as 0.
#include "platform/ui/LayoutInterfaces.h"

namespace platform {

class RectTransform;

class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform& rect, int axis);
  // Never below the minimum.
  static float GetPreferredSize(const RectTransform& rect, int axis);
  static float GetFlexibleSize(const RectTransform& rect, int axis);
  // A child that a layout group leaves where it is (a layout element set to ignore).
  static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace platform
