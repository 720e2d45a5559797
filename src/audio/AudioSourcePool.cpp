#include "audio/AudioSourcePool.h"

#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

platform::AudioSource* AudioSourcePool::Play(const Clip& clip, bool loop) {
  const int frame = platform::Time::frameCount();
  if (lastCheckFrame != frame) {
    lastCheckFrame = frame;
    CheckInUse();
  }
  platform::AudioSource* source = TakeIdleSource();
  if (!source) source = &platform::GameObject::Create("audio Source").AddComponent<platform::AudioSource>();
  inuse.emplace_back(source);
  source->clip(clip);
  source->loop(loop);
  source->Play();
  return source;
}

platform::AudioSource* AudioSourcePool::TakeIdleSource() {
  // A source destroyed with its scene is no longer there to take.
  while (!audioSources.empty()) {
    platform::AudioSource* source = audioSources.front().get();
    audioSources.pop_front();
    if (source) return source;
  }
  return nullptr;
}

void AudioSourcePool::CheckInUse() {
  for (auto it = inuse.begin(); it != inuse.end();) {
    platform::AudioSource* source = it->get();
    if (source && source->isPlaying()) {
      ++it;
      continue;
    }
    if (source) audioSources.push_back(*it);
    it = inuse.erase(it);
  }
}

platform::AudioSource* AudioSourcePool::GetInUse(const Clip& clip) const {
  for (const Source& handle : inuse) {
    platform::AudioSource* source = handle.get();
    if (source && source->clip() == clip) return source;
  }
  return nullptr;
}

bool AudioSourcePool::IsPlaying(const Clip& clip) const {
  platform::AudioSource* source = GetInUse(clip);
  return source && source->isPlaying();
}

void AudioSourcePool::Stop(const Clip& clip) {
  for (platform::AudioSource* source : platform::FindObjectsOfType<platform::AudioSource>()) {
    if (source->clip() == clip && source->isPlaying()) source->Stop();
  }
}
