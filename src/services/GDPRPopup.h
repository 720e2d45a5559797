#pragma once
// The game's own consent popup: accept, reject or close, and a button to the privacy page.
// Its promise answers whether consent was given (rejected with "No status defined." when the
// player closes it), and the answer is passed on to the ads center.
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Promise.h"
#include "platform/core/StaticState.h"

class GDPRPopup : public platform::Behaviour {
 public:
  // The configured privacy page, used when the popup has none of its own.
  static inline platform::Static<std::string> defaultPrivacyAddress{""};
  // How a web address is opened (the desktop's browser; tests put a recorder here).
  static inline platform::Static<std::function<bool(const std::string&)>> openAddress{};

  // set by content
  std::string privacyAddress;

  platform::Promise<bool> promise;

  // Accept: consent given; reject: consent refused; close: no answer.
  void OnAcceptClick();
  void OnRejectClick();
  void OnCloseClick();
  // Opens the privacy page while the question is open.
  void OnPrivacyClick();

 protected:
  void Awake() override;

 private:
  platform::Coroutine DestroyAfterClosing();
  void Answer(bool given);
  void Close();
};
