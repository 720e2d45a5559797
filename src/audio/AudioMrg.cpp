#include "audio/AudioMrg.h"

#include "app/ApplicationManager.h"
#include "audio/AudioClipPath.h"
#include "data/GameDatas.h"
#include "data/PlayerPrefDatas.h"
#include "platform/core/Resources.h"

void AudioMrg::Awake() {
  m_instance = platform::Ref<AudioMrg>(this);
  m_audioSourcePool = std::make_unique<AudioSourcePool>();
  if (isSoundActive()) PlaySound(AudioClipPath::bgm, true);
}

bool AudioMrg::isSoundActive() {
  // Before the player data exists the setting has its default.
  GameDatas* datas = ApplicationManager::datas();
  return datas ? datas->isSoundActive() : PlayerPrefDatas{}.soundActive;
}

std::shared_ptr<platform::AudioClip> AudioMrg::LoadClip(const std::string& path) {
  return platform::Resources::Load<platform::AudioClip>(path);
}

void AudioMrg::PlaySound(const std::string& path, bool loop) {
  m_audioSourcePool->Play(LoadClip(path), loop);
  UpdateSoundState();
}

void AudioMrg::UpdateSoundState() {
  // With sound off every sound still starts, and is muted at once with every other source.
  if (isSoundActive()) {
    ApplicationManager::UnMuteSound();
  } else {
    ApplicationManager::MuteSound();
  }
}

void AudioMrg::StopSound(const std::string& path) { m_audioSourcePool->Stop(LoadClip(path)); }

bool AudioMrg::IsPlaying(const std::string& path) { return m_audioSourcePool->IsPlaying(LoadClip(path)); }
