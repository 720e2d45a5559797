#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioClipLoader.h"
#include "platform/core/Engine.h"

namespace platform {

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device, std::shared_ptr<AudioMixer> mixer)
    : m_device(std::move(device)), m_mixer(std::move(mixer)) {
  if (Engine::TryGet()) {
    AudioClipLoader::Install();
    if (!m_mixer) m_mixer = AudioMixer::Main();
  }
  if (!m_mixer) m_mixer = std::make_shared<AudioMixer>();
  for (const auto& group : m_mixer->groups()) ApplyGroup(*group);
  m_mixerToken = m_mixer->onVolumeChanged.Add([this](const AudioMixerGroup& group) { ApplyGroup(group); });
}

AudioSystem::~AudioSystem() { m_mixer->onVolumeChanged.Remove(m_mixerToken); }

void AudioSystem::ApplyGroup(const AudioMixerGroup& group) {
  if (group.parent()) {
    m_device->SetGroupVolume(group.deviceGroup(), group.linearVolume());
  } else {
    m_device->SetMasterVolume(group.linearVolume());
  }
}

AudioClipId AudioSystem::DeviceClip(AudioClip& clip) {
  if (!clip.LoadedOn(*m_device)) {
    clip.SetDeviceClip(*m_device, clip.file().empty() ? AudioClipId{} : m_device->LoadClip(clip.file()));
  }
  return clip.deviceClip();
}

void AudioSystem::PollEvents(Engine& engine) {
  if (engine.paused() != m_paused) {
    m_paused = engine.paused();
    m_device->SetPaused(m_paused);
  }
  if (m_paused) return;
  const double seconds = engine.time().unscaledDeltaTime;
  m_playbackTime += seconds;
  m_device->Advance(seconds);
}

}  // namespace platform
