#pragma once
// A question with an accept and a decline button. Closing it any other way (the close
// button, the back key, another popup taking its place) counts as declining, so a caller
// always hears one of the two answers.
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "ui/AClosablePopup.h"

namespace Tarvel::UI {

class PushButton;

class AConfirmPopup : public AClosablePopup {
 public:
  // set by content
  platform::Ref<PushButton> m_acceptButton;
  platform::Ref<PushButton> m_declineButton;

  // Heard on every accept until the popup is hidden; the popup itself stays open (the
  // concrete popup closes it when the answer is dealt with).
  platform::Event<> onConfirm;
  // Heard once on the next decline.
  platform::OneShotEvent<> onDecline;

  PushButton* confirmButton() const { return m_acceptButton.get(); }
  PushButton* declineButton() const { return m_declineButton.get(); }

  void OnDisable() override;
  void OnClose() override;
  void Awake() override;
  void OnDestroy() override;
  virtual void OnAcceptButtonPressed();
  virtual void OnDeclineButtonPressed();

 protected:
  AConfirmPopup() = default;
};

}  // namespace Tarvel::UI
