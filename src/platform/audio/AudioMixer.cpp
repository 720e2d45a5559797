#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace platform {

AudioMixer::AudioMixer() {
  auto master = std::make_shared<AudioMixerGroup>("Master", nullptr);
  m_groups = {master, std::make_shared<AudioMixerGroup>("Music", master.get()),
              std::make_shared<AudioMixerGroup>("Sfx", master.get())};
}

std::shared_ptr<AudioMixer> AudioMixer::Main() {
  if (!Resources::Exists<AudioMixer>(kMainPath)) Resources::Register(kMainPath, std::make_shared<AudioMixer>());
  return Resources::Load<AudioMixer>(kMainPath);
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& name) const {
  for (const auto& group : m_groups) {
    if (group->name() == name) return group;
  }
  return nullptr;
}

bool AudioMixer::SetFloat(const std::string& exposedParameterName, float decibels) {
  std::shared_ptr<AudioMixerGroup> group = FindGroup(exposedParameterName);
  if (!group) {
    Log::Warning("AudioMixer - no exposed parameter '" + exposedParameterName + "'");
    return false;
  }
  if (std::isnan(decibels)) {
    Log::Warning("AudioMixer - '" + exposedParameterName + "' is not set to a number");
    return false;
  }
  group->m_volumeDecibels = std::clamp(decibels, kSilenceDecibels, kMaxDecibels);
  onVolumeChanged.Invoke(*group);
  return true;
}

bool AudioMixer::GetFloat(const std::string& exposedParameterName, float& decibels) const {
  std::shared_ptr<AudioMixerGroup> group = FindGroup(exposedParameterName);
  if (!group) return false;
  decibels = group->volumeDecibels();
  return true;
}

float AudioMixer::DecibelsToLinear(float decibels) {
  if (!(decibels > kSilenceDecibels)) return 0.0f;
  return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace platform
