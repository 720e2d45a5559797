#pragma once
// Answers the device's back key in the main scene: the publisher's own exit dialog where
// the publisher has one, otherwise the game's exit popup with an interstitial behind it.
// The key I toggles the scene manager's test flag.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class ExitDetector : public platform::Behaviour {
 public:
  // set by content: the exit popup's object
  platform::Ref<platform::GameObject> exitPopup;

  void Update() override;

 private:
  void OnBackKey();
};
