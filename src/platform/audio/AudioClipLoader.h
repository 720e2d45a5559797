#pragma once
// Loads clips by resource path from the asset folder: "click" is <assets>/click.wav, the
// file the sound generator writes. A path with no readable sound file gives a silent clip of
// length 0 after one log line; the silent clip is kept like any other, so a sound that
// callers ask for every frame is reported once, not every frame.
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/StaticState.h"

namespace platform {

class AudioClipLoader {
 public:
  // Lets Resources::Load<AudioClip> find clips in the asset folder; once per engine, however
  // often it is called.
  static void Install();

  static std::shared_ptr<AudioClip> Load(const std::string& resourcePath);

 private:
  static inline Static<bool> s_installed{false};
};

}  // namespace platform
