#include "ui/AClosablePopup.h"

#include "ui/PushButton.h"

namespace Tarvel::UI {

void AClosablePopup::OnClose() { onClosed.Invoke(); }

void AClosablePopup::Awake() {
  if (PushButton* button = closeButton()) button->onClick.Add(this, &AClosablePopup::OnCloseButtonPressed);
}

void AClosablePopup::OnDestroy() {
  if (PushButton* button = closeButton()) button->onClick.Remove(this, &AClosablePopup::OnCloseButtonPressed);
}

void AClosablePopup::OnCloseButtonPressed() { Close(); }

}  // namespace Tarvel::UI
