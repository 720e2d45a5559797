#include "channel/NativeAdRect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Qx {

NativeAdRect NativeAdRect::Measure(const platform::RectTransform& rect) {
  platform::Canvas* canvas = rect.GetComponentInParent<platform::Canvas>();
  const platform::RectTransform* space = canvas ? canvas->rootCanvas().rectTransform() : &rect;
  const platform::Rect area = space->rect();
  const auto corners = rect.GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
  const glm::vec3 bottomLeft = space->InverseTransformPoint(corners[0]);
  const glm::vec3 topRight = space->InverseTransformPoint(corners[2]);

  NativeAdRect measured;
  measured.x = bottomLeft.x - area.xMin();
  measured.y = bottomLeft.y - area.yMin();
  measured.width = topRight.x - bottomLeft.x;
  measured.height = topRight.y - bottomLeft.y;
  measured.canvasWidth = area.width;
  measured.canvasHeight = area.height;
  measured.screenWidth = static_cast<float>(platform::Screen::width());
  measured.screenHeight = static_cast<float>(platform::Screen::height());
  return measured;
}

}  // namespace Qx
