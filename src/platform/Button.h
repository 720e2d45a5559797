#pragma once
// A control that clicks: released over itself after a press, while interactable (its
// own flag and every canvas group above), it raises onClick.
#include "platform/Event.h"
#include "platform/EventInterfaces.h"
#include "platform/Selectable.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace platform
