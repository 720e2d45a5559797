#include "platform/audio/AudioClipLoader.h"
#include "platform/core/Engine.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/io/AssetPaths.h"
#include "platform/io/WavInfo.h"

namespace platform {

void AudioClipLoader::Install() {
  if (*s_installed) return;
  s_installed = true;
  Resources::AddLoader<AudioClip>(&AudioClipLoader::Load);
}

std::shared_ptr<AudioClip> AudioClipLoader::Load(const std::string& resourcePath) {
  // Only files under the asset folder are read; a path that leaves it resolves to nothing.
  const std::string file = AssetPaths::ResolveClip(resourcePath);
  if (file.empty()) {
    Log::Warning("AudioClip - no sound file for '" + resourcePath + "'");
    return std::make_shared<AudioClip>(resourcePath, 0.0);
  }
  const auto info = WavInfo::ReadFile(file);  // logs what is wrong with the file
  if (!info) return std::make_shared<AudioClip>(resourcePath, 0.0);
  auto clip = std::make_shared<AudioClip>(resourcePath, info->lengthSeconds, file);
  // Decode it now rather than at its first play, when a hitch would be heard.
  if (AudioSystem* system = Engine::Find<AudioSystem>()) system->DeviceClip(*clip);
  return clip;
}

}  // namespace platform
