#pragma once
// Connects the game's sound switches to the audio of the engine:
//  - the sound settings of the player data set the levels of the game's mixer through the
//    catalogue's `audioMixer` ("Master", "Music", "Sfx", in decibels);
//  - muting every sound (the sound setting off, an ad on screen) reaches every audio source
//    of the loaded scenes, active or not.
#include <memory>

#include "platform/audio/AudioMixer.h"

class GameAssets;

class AudioHooks {
 public:
  // Binds the catalogue's mixer to `mixer` (the engine's main mixer when empty).
  static void BindMixer(GameAssets& assets, std::shared_ptr<platform::AudioMixer> mixer = nullptr);
  // Lets the scene-wide mute and unmute find the sources; again after each engine start.
  static void BindSceneSources();
  static void BindAll(GameAssets& assets);
};
