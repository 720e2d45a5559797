#pragma once
// A behaviour that plays one clip at a time on a channel of the sound device: clip, loop,
// mute, volume (0..1), the mixer group it is heard through, play-on-awake. The channel is
// made at the first Play and given back when the source is destroyed.
//
// isPlaying is true from Play until the clip has had its length of playback time (never
// ending when looped), Stop, Pause, or the source being disabled. With no audio system, or
// for a clip the device cannot play, nothing is heard and the source keeps the same time
// itself, so game code behaves the same with or without sound.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/Behaviour.h"

namespace platform {

class AudioSystem;

class AudioSource : public Behaviour {
 public:
  // set by content: start the clip whenever the source becomes enabled and active
  bool playOnAwake = true;

  const std::shared_ptr<AudioClip>& clip() const { return m_clip; }
  void clip(std::shared_ptr<AudioClip> clip) { m_clip = std::move(clip); }
  // Read when the clip starts.
  bool loop() const { return m_loop; }
  void loop(bool loop) { m_loop = loop; }
  bool mute() const { return m_mute; }
  void mute(bool mute);
  float volume() const { return m_volume; }
  void volume(float volume);
  const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return m_group; }
  void outputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group);

  // Starts the clip from its beginning; with no clip it plays nothing.
  void Play();
  void Stop();
  // Stops the sound where it is. The device cannot resume a channel, so the next Play
  // starts the clip again from its beginning.
  void Pause();
  bool isPlaying() const;

  // The device channel this source plays on; none before its first Play.
  AudioChannelId channel() const { return m_channel; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The system whose device holds this source's channel, when it is still the running one.
  AudioSystem* ChannelSystem() const;
  void MakeChannel(AudioSystem& system);
  void ApplyVolume() const;
  double PlaybackClock() const;

  std::shared_ptr<AudioClip> m_clip;
  bool m_loop = false;
  bool m_mute = false;
  float m_volume = 1.0f;
  std::shared_ptr<AudioMixerGroup> m_group;

  AudioSystem* m_system = nullptr;
  AudioChannelId m_channel;
  bool m_playing = false;
  bool m_onDevice = false;   // the device plays the clip and knows when it ends
  double m_startedAt = 0.0;  // on PlaybackClock(), for clips timed here
  // How long the sound being played lasts (endless when looped), kept at Play: the clip and
  // loop fields may have changed since.
  double m_length = 0.0;
};

}  // namespace platform
