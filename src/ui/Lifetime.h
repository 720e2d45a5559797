#pragma once
// An object that lives a fixed time from its start (an effect, a floating text). The
// destruction is booked with the engine, so hiding the object does not cancel it.
#include "platform/core/Behaviour.h"

class Lifetime : public platform::Behaviour {
 public:
  // set by content
  float lifetime = 1.0f;  // seconds of game time

  void Start() override;
};
