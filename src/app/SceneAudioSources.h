#pragma once
// The audio sources present in the loaded scenes, as the game sees them when it mutes every
// sound (the sound setting off, an ad on screen). The audio system fills `provider` with the
// sources it knows; until it does there are none, and muting changes nothing.
#include <functional>
#include <vector>

#include "platform/core/StaticState.h"

class SceneAudioSources {
 public:
  // One source: whether it is muted, and a way to mute or unmute it. Both stay safe to call
  // after the source is gone (they then answer "muted" and do nothing).
  struct Source {
    std::function<bool()> isMuted;
    std::function<void(bool mute)> setMute;
  };

  // set by the audio system: every source of the loaded scenes
  static inline platform::Static<std::function<std::vector<Source>()>> provider;

  static std::vector<Source> All();
  // Mutes (true) or unmutes (false) every source; a source already in that state is left alone.
  static void SetAllMuted(bool mute);
  // Mutes every source that is not muted yet and answers those, so that exactly they can be
  // given their sound back later.
  static std::vector<Source> MuteUnmuted();
};
