#pragma once
// A control that clicks: released over itself after a press, while interactable (its
// own flag and every canvas group above), it raises onClick.
#include "platform/core/Event.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace platform
