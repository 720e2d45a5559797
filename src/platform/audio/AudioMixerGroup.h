#pragma once
// One group of the audio mixer ("Master", "Music", "Sfx"): a level in decibels that every
// source sent to the group is heard at, on top of the master level. Sources that name no
// group are heard at the master level alone.
#include <string>

namespace platform {

class AudioMixer;

class AudioMixerGroup {
 public:
  AudioMixerGroup(std::string name, const AudioMixerGroup* parent);

  const std::string& name() const { return m_name; }
  // The master group has none.
  const AudioMixerGroup* parent() const { return m_parent; }
  float volumeDecibels() const { return m_volumeDecibels; }
  float linearVolume() const;

  // The group name the sound device knows the group's sources by. The master group's level
  // is the device's master volume, so its own sources join no device group.
  std::string deviceGroup() const;

 private:
  friend class AudioMixer;
  std::string m_name;
  const AudioMixerGroup* m_parent = nullptr;
  float m_volumeDecibels = 0.0f;
};

}  // namespace platform
