#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <utility>

namespace platform {

AudioClip::AudioClip(std::string name, double length, std::string file)
    : m_name(std::move(name)), m_length(std::max(0.0, length)), m_file(std::move(file)) {}

void AudioClip::SetDeviceClip(const AudioDevice& device, AudioClipId clip) {
  m_device = &device;
  m_deviceClip = clip;
}

}  // namespace platform
