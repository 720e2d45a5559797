#pragma once
// A sound asset: its name (the resource path it was loaded by), its length in seconds and
// the WAV file it comes from. The sound device decodes the file the first time the clip is
// needed and keeps its own handle here, so a clip loaded before the audio system started
// still plays once it runs.
#include <string>

#include "platform/audio/AudioDevice.h"

namespace platform {

class AudioClip {
 public:
  // `file` empty: a clip no device can play (a missing sound, or one made by a test); it is
  // silent but still lasts `length` seconds for whoever asks whether it plays.
  AudioClip(std::string name, double length, std::string file = {});

  const std::string& name() const { return m_name; }
  double length() const { return m_length; }
  const std::string& file() const { return m_file; }

  // Whether this device was already asked for the clip (answered or not), and its answer.
  bool LoadedOn(const AudioDevice& device) const { return m_device == &device; }
  AudioClipId deviceClip() const { return m_deviceClip; }
  void SetDeviceClip(const AudioDevice& device, AudioClipId clip);

 private:
  std::string m_name;
  double m_length = 0.0;
  std::string m_file;
  const AudioDevice* m_device = nullptr;
  AudioClipId m_deviceClip;
};

}  // namespace platform
