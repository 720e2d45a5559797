#pragma once
// The sound device's place in the frame. It holds the device, keeps the device's master and
// group volumes at the levels of the game's mixer, holds every channel while the app is
// paused (Engine::SetPaused) and tells the device how much playback time passed.
//
// The time is given at the start of each frame, in the platform-events step, as the frame's
// unscaled delta time: that is the time between the previous frame and this one. A sound
// started while frame N runs has then been given exactly the time from frame N to frame
// N + k when frame N + k runs its behaviours, so a clip of length L plays until the first
// frame at least L seconds after the one that started it, however uneven the frames are.
// Advancing at the end of the frame instead would charge a sound the time of the frame it
// started in, which passed before it began (after a stall, a short sound would be over
// before anyone heard it). The time is unscaled because a real device plays in real time
// whatever the game clock does (a stopped game clock must not freeze the music).
//
// Reached through Engine::Find<AudioSystem>(); without one the sources are silent and time their
// clips on the engine's unscaled clock themselves.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"

namespace platform {

class AudioSystem : public EngineSystem {
 public:
  // Plays on `device` at the levels of `mixer` (the game's main mixer when empty).
  explicit AudioSystem(std::unique_ptr<AudioDevice> device, std::shared_ptr<AudioMixer> mixer = nullptr);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  AudioDevice& device() { return *m_device; }
  AudioMixer& mixer() { return *m_mixer; }
  // Seconds of playback given to the device so far (the app's paused time left out).
  double playbackTime() const { return m_playbackTime; }
  bool paused() const { return m_paused; }

  // The device's handle for the clip, loading its file the first time; none for a clip the
  // device cannot play (asked only once per clip).
  AudioClipId DeviceClip(AudioClip& clip);

  void PollEvents(Engine& engine) override;

 private:
  void ApplyGroup(const AudioMixerGroup& group);

  std::unique_ptr<AudioDevice> m_device;
  std::shared_ptr<AudioMixer> m_mixer;
  int m_mixerToken = 0;
  double m_playbackTime = 0.0;
  bool m_paused = false;
};

}  // namespace platform
