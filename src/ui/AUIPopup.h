#pragma once
// A dialog over the panels. Every popup tells the whole game when it is shown and hidden,
// through two class-wide events, so the UI manager tracks a popup however it was opened
// (even one activated directly by content).
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"

namespace Tarvel::UI {

class AUIManager;

class AUIPopup : public platform::Behaviour {
 public:
  static inline platform::Static<platform::Event<AUIPopup&>> onPopupOpened{};
  static inline platform::Static<platform::Event<AUIPopup&>> onPopupClosed{};

  // set by the manager
  platform::Ref<AUIManager> UIManager;

  void OnEnable() override;
  void OnDisable() override;
  // Whether the back key may close it (a plain popup stays until the game closes it).
  virtual bool IsClosable() { return false; }
  // OnClose, then hides the popup (which raises onPopupClosed).
  virtual void Close();
  virtual void OnClose() {}

 protected:
  AUIPopup() = default;
};

}  // namespace Tarvel::UI
