#pragma once
// A popup the player may close, by its close button or the back key. Whoever wants to hear
// about the next close subscribes to onClosed; it is heard once, then forgotten.
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "ui/AUIPopup.h"

namespace Tarvel::UI {

class PushButton;

class AClosablePopup : public AUIPopup {
 public:
  // set by content
  platform::Ref<PushButton> m_closeButton;

  platform::OneShotEvent<> onClosed;

  PushButton* closeButton() const { return m_closeButton.get(); }

  bool IsClosable() override { return true; }
  void OnClose() override;
  void Awake() override;
  void OnDestroy() override;
  virtual void OnCloseButtonPressed();

 protected:
  AClosablePopup() = default;
};

}  // namespace Tarvel::UI
