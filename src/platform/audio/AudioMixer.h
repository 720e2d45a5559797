#pragma once
// The game's audio mixer: the groups "Master", "Music" and "Sfx", each with a level in
// decibels exposed under the group's own name. 0 dB is full level, -80 dB is silence;
// the sound device is given the linear factor 10^(dB / 20).
//
// The mixer the game's settings drive is Main(), kept with the engine's resources, so the
// audio system and the settings find the same one and a new engine starts at full level.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/Event.h"

namespace platform {

class AudioMixer {
 public:
  static constexpr float kSilenceDecibels = -80.0f;
  static constexpr float kMaxDecibels = 20.0f;
  static constexpr const char* kMainPath = "AudioMixer";

  AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // The mixer registered under kMainPath, made at full level on first use.
  static std::shared_ptr<AudioMixer> Main();

  // Sets an exposed level, kept within -80..20 dB; false, with a log line, for a name the
  // mixer does not expose or a value that is not a number.
  bool SetFloat(const std::string& exposedParameterName, float decibels);
  // False for a name the mixer does not expose.
  bool GetFloat(const std::string& exposedParameterName, float& decibels) const;

  // The group of that name, or empty.
  std::shared_ptr<AudioMixerGroup> FindGroup(const std::string& name) const;
  std::shared_ptr<AudioMixerGroup> master() const { return m_groups.front(); }
  const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return m_groups; }

  // 0 at or below -80 dB.
  static float DecibelsToLinear(float decibels);

  // Raised after a group's level changed.
  Event<const AudioMixerGroup&> onVolumeChanged;

 private:
  std::vector<std::shared_ptr<AudioMixerGroup>> m_groups;  // the master group first
};

}  // namespace platform
