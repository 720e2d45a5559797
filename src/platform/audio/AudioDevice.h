#pragma once
// The sound device under the audio sources and the mixer: clips loaded from WAV files,
// channels that play one clip at a time, and volumes (linear, 0..1) for the master, for
// each named group ("Music", "Sfx") and for each channel. What a channel is heard at is
// master x its group x its own volume; a group nobody set is at 1.
//
// Advance is called once a frame with the seconds of playback that passed; a device
// that plays in real time ignores it, the silent device plays its clips by it.
#include <string>

#include "platform/core/DeviceId.h"

namespace platform {

struct AudioClipTag;
struct AudioChannelTag;
using AudioClipId = DeviceId<AudioClipTag>;
using AudioChannelId = DeviceId<AudioChannelTag>;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // None, with a log line, for a missing or unreadable file.
  virtual AudioClipId LoadClip(const std::string& path) = 0;
  // Stops every channel playing the clip first.
  virtual void UnloadClip(AudioClipId clip) = 0;
  // Seconds; 0 for a clip the device does not know.
  virtual double ClipLength(AudioClipId clip) const = 0;

  virtual AudioChannelId CreateChannel(const std::string& group) = 0;
  virtual void DestroyChannel(AudioChannelId channel) = 0;
  virtual void SetChannelGroup(AudioChannelId channel, const std::string& group) = 0;
  virtual void SetChannelVolume(AudioChannelId channel, float volume) = 0;

  // Starts the clip from its beginning, replacing what the channel played.
  virtual void Play(AudioChannelId channel, AudioClipId clip, bool loop) = 0;
  virtual void Stop(AudioChannelId channel) = 0;
  virtual bool IsPlaying(AudioChannelId channel) const = 0;

  virtual void SetMasterVolume(float volume) = 0;
  virtual void SetGroupVolume(const std::string& group, float volume) = 0;
  // Holds every channel where it is while the app is in the background.
  virtual void SetPaused(bool paused) = 0;

  virtual void Advance(double seconds) = 0;
};

}  // namespace platform
