#pragma once
// The game's tuning values as the configuration holds them now (remote settings applied),
// or the built-in defaults before the application manager has loaded it.
#include "data/GameSettings.h"

class CurrentSettings {
 public:
  static const GameSettings& Game();
};
