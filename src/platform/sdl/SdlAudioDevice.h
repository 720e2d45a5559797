#pragma once
// Sound on SDL2_mixer: each channel of ours is one mixer channel; clips are WAV files
// decoded in memory. With no audio device Open answers null after a log line, and the
// host plays on the silent device instead, so the game runs the same without sound.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioDevice.h"

struct Mix_Chunk;

namespace platform {

class SdlAudioDevice : public AudioDevice {
 public:
  static std::unique_ptr<SdlAudioDevice> Open();
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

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
  void SetPaused(bool paused) override;

  // The mixer plays in real time.
  void Advance(double) override {}

 private:
  struct Clip {
    Mix_Chunk* chunk = nullptr;
    double length = 0.0;
  };
  struct Channel {
    int mixChannel = -1;
    std::string group;
    float volume = 1.0f;
    AudioClipId clip;
  };

  SdlAudioDevice() = default;
  Channel* FindChannel(AudioChannelId channel);
  const Channel* FindChannel(AudioChannelId channel) const;
  int TakeMixChannel();
  void ApplyVolume(const Channel& channel) const;
  void ApplyAllVolumes() const;

  std::unordered_map<AudioClipId, Clip> m_clips;
  std::unordered_map<AudioChannelId, Channel> m_channels;
  std::map<std::string, float> m_groupVolumes;
  std::vector<int> m_freeMixChannels;
  int m_mixChannelCount = 0;
  float m_masterVolume = 1.0f;
  bool m_paused = false;
  uint32_t m_nextClip = 1;
  uint32_t m_nextChannel = 1;
};

}  // namespace platform
