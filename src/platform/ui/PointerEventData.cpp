#include "platform/ui/PointerEventData.h"

#include "platform/ui/GraphicRaycaster.h"

namespace platform {

const Camera* PointerEventData::pressEventCamera() const {
  return pointerPressRaycast.module ? pointerPressRaycast.module->eventCamera() : nullptr;
}

const Camera* PointerEventData::enterEventCamera() const {
  return pointerCurrentRaycast.module ? pointerCurrentRaycast.module->eventCamera() : nullptr;
}

}  // namespace platform
