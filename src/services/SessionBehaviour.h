#pragma once
// The focus hook of the game's events: losing focus ends a stretch of play ("session time"),
// gaining it starts the next one.
#include "platform/core/Behaviour.h"

class SessionBehaviour : public platform::Behaviour {
 public:
  void OnApplicationFocus(bool focused) override;
};
