#pragma once
// The tuning values of the game, made with the content (content/config/game_config.json).
#include <string>

#include "data/AdsSettings.h"
#include "data/ApplicationConfig.h"
#include "data/GameSettings.h"
#include "platform/core/Json.h"
#include "platform/device/RemoteSettings.h"

class GameConfig {
 public:
  GameConfig() = default;
  GameConfig(const GameConfig& other)
      : application(other.application), ads(other.ads), game(other.game), remoteSettings(other.remoteSettings) {}
  GameConfig& operator=(const GameConfig& other);
  ~GameConfig() { OnDisable(); }

  ApplicationConfig application;
  AdsSettings ads;
  GameSettings game;

  // set by content: the device's remote settings, when there are any
  platform::RemoteSettings* remoteSettings = nullptr;

  // Listens to remote-settings updates when they are enabled.
  void Inititialize();
  // Stops listening (the configuration object is disabled).
  void OnDisable();

  // Overwrites the values the text gives; false and a message naming the field otherwise.
  bool FromJson(const platform::Json& json, std::string& error);

 private:
  void OnRemoteSettingsUpdate();
  int m_remoteSettingsToken = 0;  // a copy is not subscribed
};
