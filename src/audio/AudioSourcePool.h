#pragma once
// The audio sources the audio manager plays its sounds on. A sound takes the oldest idle
// source, or a new one when none is idle; the sources handed out go back to the idle queue
// once their sound has ended, found by a sweep that runs at most once a frame and only when
// a sound is started. The pool never shrinks and never destroys a source.
#include <deque>
#include <list>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"

class AudioSourcePool {
 public:
  using Clip = std::shared_ptr<platform::AudioClip>;
  using Source = platform::Ref<platform::AudioSource>;

  // Idle sources, oldest first.
  std::deque<Source> audioSources;
  // The sources handed out, in hand-out order.
  std::list<Source> inuse;
  // The frame of the last sweep of `inuse`.
  int lastCheckFrame = -1;

  platform::AudioSource* Play(const Clip& clip, bool loop);
  // Stops every playing source of the scenes that holds the clip, the pool's and any other.
  // The stopped sources go back to the idle queue at the next sweep.
  void Stop(const Clip& clip);
  // Whether the first handed-out source holding the clip plays. No sweep runs first, so an
  // ended source still handed out answers for its clip.
  bool IsPlaying(const Clip& clip) const;
  platform::AudioSource* GetInUse(const Clip& clip) const;
  void CheckInUse();

 private:
  platform::AudioSource* TakeIdleSource();
};
