#include "platform/audio/AudioMixerGroup.h"

#include <utility>

#include "platform/audio/AudioMixer.h"

namespace platform {

AudioMixerGroup::AudioMixerGroup(std::string name, const AudioMixerGroup* parent)
    : m_name(std::move(name)), m_parent(parent) {}

float AudioMixerGroup::linearVolume() const { return AudioMixer::DecibelsToLinear(m_volumeDecibels); }

std::string AudioMixerGroup::deviceGroup() const { return m_parent ? m_name : std::string(); }

}  // namespace platform
