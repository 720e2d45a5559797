#pragma once
// The audio manager of the main scene: every sound of the game is played through it by its
// clip name (AudioClipPath), on a source of its pool. The music is the clip "BGM" looped;
// the sound setting of the save data decides whether the sources are muted.
#include <memory>
#include <string>

#include "audio/AudioSourcePool.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"

class AudioMrg : public platform::Behaviour {
 public:
  // The audio manager, set when it is created; none before or once it is gone.
  static AudioMrg* instance() { return m_instance->get(); }

  AudioSourcePool& audioSourcePool() { return *m_audioSourcePool; }

  void PlaySound(const std::string& path, bool loop);
  void StopSound(const std::string& path);
  bool IsPlaying(const std::string& path);
  // Sound on: every source of the scenes unmuted; off: all muted.
  void UpdateSoundState();

  void Awake() override;

 private:
  // A path with no sound gives a clip that plays nothing (logged once by the loader).
  static std::shared_ptr<platform::AudioClip> LoadClip(const std::string& path);
  static bool isSoundActive();

  static inline platform::Static<platform::Ref<AudioMrg>> m_instance{};
  std::unique_ptr<AudioSourcePool> m_audioSourcePool;
};
