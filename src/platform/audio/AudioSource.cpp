#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <limits>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

namespace platform {
namespace {

// Sums of frame times are not exact; a clip counts as over within this margin of its end,
// as on the silent device.
constexpr double kEndMargin = 1e-9;

// A clip with no sound in it is over before it starts, looped or not.
double PlayedLength(const AudioClip& clip, bool loop) {
  if (clip.length() <= kEndMargin) return 0.0;
  return loop ? std::numeric_limits<double>::infinity() : clip.length();
}

}  // namespace

AudioSystem* AudioSource::ChannelSystem() const {
  if (!m_system || !m_channel) return nullptr;
  AudioSystem* current = Engine::Find<AudioSystem>();
  return current == m_system ? current : nullptr;
}

void AudioSource::MakeChannel(AudioSystem& system) {
  m_system = &system;
  m_channel = system.device().CreateChannel(m_group ? m_group->deviceGroup() : std::string());
  ApplyVolume();
}

void AudioSource::ApplyVolume() const {
  if (AudioSystem* system = ChannelSystem()) system->device().SetChannelVolume(m_channel, m_mute ? 0.0f : m_volume);
}

void AudioSource::mute(bool mute) {
  m_mute = mute;
  ApplyVolume();
}

void AudioSource::volume(float volume) {
  m_volume = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::outputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
  m_group = std::move(group);
  if (AudioSystem* system = ChannelSystem()) {
    system->device().SetChannelGroup(m_channel, m_group ? m_group->deviceGroup() : std::string());
  }
}

double AudioSource::PlaybackClock() const {
  if (AudioSystem* system = Engine::Find<AudioSystem>()) return system->playbackTime();
  Engine* engine = Engine::TryGet();
  return engine ? engine->time().unscaledTime : 0.0;
}

void AudioSource::Play() {
  Stop();
  if (!m_clip) return;
  m_playing = true;
  m_startedAt = PlaybackClock();
  m_length = PlayedLength(*m_clip, m_loop);
  AudioSystem* system = Engine::Find<AudioSystem>();
  if (!system) return;
  if (!ChannelSystem()) MakeChannel(*system);
  if (AudioClipId id = system->DeviceClip(*m_clip)) {
    system->device().Play(m_channel, id, m_loop);
    m_onDevice = true;
  }
}

void AudioSource::Stop() {
  m_playing = false;
  m_onDevice = false;
  if (AudioSystem* system = ChannelSystem()) system->device().Stop(m_channel);
}

void AudioSource::Pause() { Stop(); }

bool AudioSource::isPlaying() const {
  if (!m_playing) return false;
  if (m_onDevice) {
    AudioSystem* system = ChannelSystem();
    return system && system->device().IsPlaying(m_channel);
  }
  // Nothing is heard: the clip lasts its length on the playback clock.
  return PlaybackClock() - m_startedAt < m_length - kEndMargin;
}

void AudioSource::OnEnable() {
  if (playOnAwake && m_clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  if (AudioSystem* system = ChannelSystem()) system->device().DestroyChannel(m_channel);
  m_system = nullptr;
  m_channel = {};
  m_playing = false;
  m_onDevice = false;
}

}  // namespace platform
