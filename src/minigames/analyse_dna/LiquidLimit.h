#pragma once
// The drain under the test tube: a 2D trigger that destroys whatever falls into it (the
// drops, once they have reached the liquid).
#include "platform/core/Behaviour.h"

class LiquidLimit : public platform::Behaviour {
 public:
  void OnTriggerEnter2D(platform::Collider2D& other) override;
};
