#pragma once
// The silent audio device: nothing is heard, but a clip plays for exactly its length of
// the time passed to Advance, so whether a sound is playing is the same on every run.
// Clip lengths come from the WAV headers; tests may also make clips of a given length.
#include <map>
#include <string>
#include <unordered_map>

#include "platform/audio/AudioDevice.h"

namespace platform {

class NullAudioDevice : public AudioDevice {
 public:
  AudioClipId LoadClip(const std::string& path) override;
  void UnloadClip(AudioClipId clip) override;
  double ClipLength(AudioClipId clip) const override;

  AudioChannelId CreateChannel(const std::string& group) override;
  void DestroyChannel(AudioChannelId channel) override;
  void SetChannelGroup(AudioChannelId channel, const std::string& group) override;
  void SetChannelVolume(AudioChannelId channel, float volume) override;

  void Play(AudioChannelId channel, AudioClipId clip, bool loop) override;
  void Stop(AudioChannelId channel) override;
  bool IsPlaying(AudioChannelId channel) const override;

  void SetMasterVolume(float volume) override;
  void SetGroupVolume(const std::string& group, float volume) override;
  void SetPaused(bool paused) override { m_paused = paused; }

  void Advance(double seconds) override;

  // A clip of this many seconds that no file backs.
  AudioClipId AddClip(double lengthSeconds);
  // What the channel would be heard at: master x group x channel; 0 for no channel.
  float EffectiveVolume(AudioChannelId channel) const;
  // The clip the channel plays (or played last), none for no channel.
  AudioClipId ClipOf(AudioChannelId channel) const;

 private:
  struct Channel {
    std::string group;
    float volume = 1.0f;
    AudioClipId clip;
    double remaining = 0.0;
    bool loop = false;
    bool playing = false;
  };

  const Channel* FindChannel(AudioChannelId channel) const;
  Channel* FindChannel(AudioChannelId channel);

  std::unordered_map<AudioClipId, double> m_clips;
  std::unordered_map<AudioChannelId, Channel> m_channels;
  std::map<std::string, float> m_groupVolumes;
  float m_masterVolume = 1.0f;
  bool m_paused = false;
  uint32_t m_nextClip = 1;
  uint32_t m_nextChannel = 1;
};

}  // namespace platform
