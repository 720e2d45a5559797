#include "game/CurrentSettings.h"

#include "app/ApplicationManager.h"
#include "data/GameConfig.h"

const GameSettings& CurrentSettings::Game() {
  static const GameSettings defaults{};
  GameConfig* config = ApplicationManager::config();
  return config ? config->game : defaults;
}
