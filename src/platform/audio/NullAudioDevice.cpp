#include "platform/audio/NullAudioDevice.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/io/WavInfo.h"

namespace platform {
namespace {

// Sums of frame times are not exact; a clip counts as over within this margin of its end.
constexpr double kEndMargin = 1e-9;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

AudioClipId NullAudioDevice::LoadClip(const std::string& path) {
  auto info = WavInfo::ReadFile(path);
  if (!info) {
    Log::Warning("NullAudioDevice: no clip from " + path);
    return {};
  }
  return AddClip(info->lengthSeconds);
}

AudioClipId NullAudioDevice::AddClip(double lengthSeconds) {
  AudioClipId id(m_nextClip++);
  m_clips[id] = std::max(0.0, lengthSeconds);
  return id;
}

void NullAudioDevice::UnloadClip(AudioClipId clip) {
  for (auto& [id, channel] : m_channels) {
    if (channel.clip == clip) channel.playing = false;
  }
  m_clips.erase(clip);
}

double NullAudioDevice::ClipLength(AudioClipId clip) const {
  auto it = m_clips.find(clip);
  return it == m_clips.end() ? 0.0 : it->second;
}

AudioChannelId NullAudioDevice::CreateChannel(const std::string& group) {
  AudioChannelId id(m_nextChannel++);
  m_channels[id].group = group;
  return id;
}

void NullAudioDevice::DestroyChannel(AudioChannelId channel) { m_channels.erase(channel); }

const NullAudioDevice::Channel* NullAudioDevice::FindChannel(AudioChannelId channel) const {
  auto it = m_channels.find(channel);
  return it == m_channels.end() ? nullptr : &it->second;
}

NullAudioDevice::Channel* NullAudioDevice::FindChannel(AudioChannelId channel) {
  auto it = m_channels.find(channel);
  return it == m_channels.end() ? nullptr : &it->second;
}

void NullAudioDevice::SetChannelGroup(AudioChannelId channel, const std::string& group) {
  if (Channel* c = FindChannel(channel)) c->group = group;
}

void NullAudioDevice::SetChannelVolume(AudioChannelId channel, float volume) {
  if (Channel* c = FindChannel(channel)) c->volume = Clamp01(volume);
}

void NullAudioDevice::Play(AudioChannelId channel, AudioClipId clip, bool loop) {
  Channel* c = FindChannel(channel);
  if (!c) return;
  auto it = m_clips.find(clip);
  if (it == m_clips.end()) {
    Log::Warning("NullAudioDevice: no clip " + std::to_string(clip.value) + " to play");
    c->playing = false;
    return;
  }
  c->clip = clip;
  c->remaining = it->second;
  c->loop = loop;
  // A clip with no sound in it is over before it starts, looped or not.
  c->playing = it->second > kEndMargin;
}

void NullAudioDevice::Stop(AudioChannelId channel) {
  if (Channel* c = FindChannel(channel)) c->playing = false;
}

bool NullAudioDevice::IsPlaying(AudioChannelId channel) const {
  const Channel* c = FindChannel(channel);
  return c && c->playing;
}

void NullAudioDevice::SetMasterVolume(float volume) { m_masterVolume = Clamp01(volume); }

void NullAudioDevice::SetGroupVolume(const std::string& group, float volume) {
  m_groupVolumes[group] = Clamp01(volume);
}

void NullAudioDevice::Advance(double seconds) {
  if (m_paused || !(seconds > 0.0)) return;
  for (auto& [id, c] : m_channels) {
    if (!c.playing || c.loop) continue;
    c.remaining -= seconds;
    if (c.remaining <= kEndMargin) c.playing = false;
  }
}

float NullAudioDevice::EffectiveVolume(AudioChannelId channel) const {
  const Channel* c = FindChannel(channel);
  if (!c) return 0.0f;
  auto group = m_groupVolumes.find(c->group);
  float groupVolume = group == m_groupVolumes.end() ? 1.0f : group->second;
  return m_masterVolume * groupVolume * c->volume;
}

AudioClipId NullAudioDevice::ClipOf(AudioChannelId channel) const {
  const Channel* c = FindChannel(channel);
  return c ? c->clip : AudioClipId{};
}

}  // namespace platform
