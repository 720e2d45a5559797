#pragma once
// Removes its whole object a while after it is enabled (a spark, a floating reward), or
// when the object's animation clip says it has finished.
#include "platform/core/Behaviour.h"

class AutoDestroy : public platform::Behaviour {
 public:
  // set by content
  float timer = 0.0f;  // seconds of game time; 0 leaves the object to its clip or its owner

  // Called by the object's animation clip at its end.
  void DestroyOnFinishAE();

  void OnEnable() override;

 private:
  platform::Coroutine DestroyAfterTimer();
};
