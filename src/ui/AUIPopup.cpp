#include "ui/AUIPopup.h"

#include "platform/core/GameObject.h"

namespace Tarvel::UI {

void AUIPopup::OnEnable() { onPopupOpened->Invoke(*this); }

void AUIPopup::OnDisable() { onPopupClosed->Invoke(*this); }

void AUIPopup::Close() {
  OnClose();
  gameObject().SetActive(false);
}

}  // namespace Tarvel::UI
