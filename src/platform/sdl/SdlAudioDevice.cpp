#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkSamples = 1024;
// Mixer channels are added in steps of this many when every one is taken.
constexpr int kChannelStep = 16;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("SdlAudioDevice: no sound system, playing silently: ") + SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSamples) != 0) {
    Log::Warning(std::string("SdlAudioDevice: no audio device, playing silently: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  auto device = std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice());
  device->m_mixChannelCount = Mix_AllocateChannels(0);
  for (int c = device->m_mixChannelCount - 1; c >= 0; --c) device->m_freeMixChannels.push_back(c);
  return device;
}

SdlAudioDevice::~SdlAudioDevice() {
  Mix_HaltChannel(-1);
  for (auto& [id, clip] : m_clips) Mix_FreeChunk(clip.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClipId SdlAudioDevice::LoadClip(const std::string& path) {
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    Log::Warning("SdlAudioDevice: cannot load " + path + ": " + Mix_GetError());
    return {};
  }
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  double bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  AudioClipId id(m_nextClip++);
  m_clips[id] = {chunk, bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0.0};
  return id;
}

void SdlAudioDevice::UnloadClip(AudioClipId clip) {
  auto it = m_clips.find(clip);
  if (it == m_clips.end()) return;
  for (auto& [id, channel] : m_channels) {
    if (channel.clip == clip) Mix_HaltChannel(channel.mixChannel);
  }
  Mix_FreeChunk(it->second.chunk);
  m_clips.erase(it);
}

double SdlAudioDevice::ClipLength(AudioClipId clip) const {
  auto it = m_clips.find(clip);
  return it == m_clips.end() ? 0.0 : it->second.length;
}

int SdlAudioDevice::TakeMixChannel() {
  if (m_freeMixChannels.empty()) {
    int grown = Mix_AllocateChannels(m_mixChannelCount + kChannelStep);
    for (int c = grown - 1; c >= m_mixChannelCount; --c) m_freeMixChannels.push_back(c);
    m_mixChannelCount = grown;
  }
  if (m_freeMixChannels.empty()) return -1;
  int channel = m_freeMixChannels.back();
  m_freeMixChannels.pop_back();
  return channel;
}

AudioChannelId SdlAudioDevice::CreateChannel(const std::string& group) {
  int mixChannel = TakeMixChannel();
  if (mixChannel < 0) {
    Log::Error("SdlAudioDevice: no mixer channel left");
    return {};
  }
  AudioChannelId id(m_nextChannel++);
  Channel& channel = m_channels[id];
  channel.mixChannel = mixChannel;
  channel.group = group;
  ApplyVolume(channel);
  return id;
}

void SdlAudioDevice::DestroyChannel(AudioChannelId channel) {
  auto it = m_channels.find(channel);
  if (it == m_channels.end()) return;
  Mix_HaltChannel(it->second.mixChannel);
  m_freeMixChannels.push_back(it->second.mixChannel);
  m_channels.erase(it);
}

SdlAudioDevice::Channel* SdlAudioDevice::FindChannel(AudioChannelId channel) {
  auto it = m_channels.find(channel);
  return it == m_channels.end() ? nullptr : &it->second;
}

const SdlAudioDevice::Channel* SdlAudioDevice::FindChannel(AudioChannelId channel) const {
  auto it = m_channels.find(channel);
  return it == m_channels.end() ? nullptr : &it->second;
}

void SdlAudioDevice::SetChannelGroup(AudioChannelId channel, const std::string& group) {
  if (Channel* c = FindChannel(channel)) {
    c->group = group;
    ApplyVolume(*c);
  }
}

void SdlAudioDevice::SetChannelVolume(AudioChannelId channel, float volume) {
  if (Channel* c = FindChannel(channel)) {
    c->volume = Clamp01(volume);
    ApplyVolume(*c);
  }
}

void SdlAudioDevice::Play(AudioChannelId channel, AudioClipId clip, bool loop) {
  Channel* c = FindChannel(channel);
  if (!c) return;
  auto it = m_clips.find(clip);
  if (it == m_clips.end()) {
    Log::Warning("SdlAudioDevice: no clip " + std::to_string(clip.value) + " to play");
    Mix_HaltChannel(c->mixChannel);
    return;
  }
  c->clip = clip;
  if (Mix_PlayChannel(c->mixChannel, it->second.chunk, loop ? -1 : 0) < 0) {
    Log::Warning(std::string("SdlAudioDevice: cannot play: ") + Mix_GetError());
    return;
  }
  if (m_paused) Mix_Pause(c->mixChannel);
}

void SdlAudioDevice::Stop(AudioChannelId channel) {
  if (Channel* c = FindChannel(channel)) Mix_HaltChannel(c->mixChannel);
}

bool SdlAudioDevice::IsPlaying(AudioChannelId channel) const {
  const Channel* c = FindChannel(channel);
  return c && Mix_Playing(c->mixChannel) != 0;
}

void SdlAudioDevice::SetMasterVolume(float volume) {
  m_masterVolume = Clamp01(volume);
  ApplyAllVolumes();
}

void SdlAudioDevice::SetGroupVolume(const std::string& group, float volume) {
  m_groupVolumes[group] = Clamp01(volume);
  ApplyAllVolumes();
}

void SdlAudioDevice::SetPaused(bool paused) {
  m_paused = paused;
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

void SdlAudioDevice::ApplyVolume(const Channel& channel) const {
  auto group = m_groupVolumes.find(channel.group);
  float groupVolume = group == m_groupVolumes.end() ? 1.0f : group->second;
  float heard = m_masterVolume * groupVolume * channel.volume;
  Mix_Volume(channel.mixChannel, static_cast<int>(std::lround(heard * MIX_MAX_VOLUME)));
}

void SdlAudioDevice::ApplyAllVolumes() const {
  for (const auto& [id, channel] : m_channels) ApplyVolume(channel);
}

}  // namespace platform
