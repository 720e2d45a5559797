#include "ui/AConfirmPopup.h"

#include "ui/PushButton.h"

namespace Tarvel::UI {

void AConfirmPopup::Awake() {
  AClosablePopup::Awake();
  if (PushButton* accept = confirmButton()) accept->onClick.Add(this, &AConfirmPopup::OnAcceptButtonPressed);
  if (PushButton* decline = declineButton()) decline->onClick.Add(this, &AConfirmPopup::OnDeclineButtonPressed);
}

void AConfirmPopup::OnDestroy() {
  if (PushButton* accept = confirmButton()) accept->onClick.Remove(this, &AConfirmPopup::OnAcceptButtonPressed);
  if (PushButton* decline = declineButton()) decline->onClick.Remove(this, &AConfirmPopup::OnDeclineButtonPressed);
  AClosablePopup::OnDestroy();
}

void AConfirmPopup::OnAcceptButtonPressed() { onConfirm.Invoke(); }

void AConfirmPopup::OnDeclineButtonPressed() { onDecline.Invoke(); }

void AConfirmPopup::OnClose() {
  OnDeclineButtonPressed();
  AClosablePopup::OnClose();
}

void AConfirmPopup::OnDisable() {
  // A hidden question has no one waiting for its answer any more.
  onConfirm.Clear();
  onDecline.Clear();
  AClosablePopup::OnDisable();
}

}  // namespace Tarvel::UI
