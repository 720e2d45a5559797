#include "audio/AudioHooks.h"

#include <string>
#include <vector>

#include "app/SceneAudioSources.h"
#include "data/GameAssets.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FindObjects.h"
#include "platform/core/Ref.h"

void AudioHooks::BindMixer(GameAssets& assets, std::shared_ptr<platform::AudioMixer> mixer) {
  if (!mixer) mixer = platform::AudioMixer::Main();
  assets.audioMixer = [mixer](const std::string& parameter, float decibels) { mixer->SetFloat(parameter, decibels); };
}

void AudioHooks::BindSceneSources() {
  SceneAudioSources::provider = [] {
    std::vector<SceneAudioSources::Source> sources;
    for (platform::AudioSource* found : platform::FindObjectsOfType<platform::AudioSource>(true)) {
      // Kept by the caller (the sources muted for an ad), so it must survive the source.
      platform::Ref<platform::AudioSource> source(found);
      sources.push_back({[source] { return !source || source->mute(); },
                         [source](bool mute) {
                           if (source) source->mute(mute);
                         }});
    }
    return sources;
  };
}

void AudioHooks::BindAll(GameAssets& assets) {
  BindMixer(assets);
  BindSceneSources();
}
