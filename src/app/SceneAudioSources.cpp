#include "app/SceneAudioSources.h"

std::vector<SceneAudioSources::Source> SceneAudioSources::All() {
  return *provider ? (*provider)() : std::vector<Source>{};
}

void SceneAudioSources::SetAllMuted(bool mute) {
  for (const Source& source : All()) {
    if (source.isMuted() != mute) source.setMute(mute);
  }
}

std::vector<SceneAudioSources::Source> SceneAudioSources::MuteUnmuted() {
  std::vector<Source> muted;
  for (const Source& source : All()) {
    if (source.isMuted()) continue;
    source.setMute(true);
    muted.push_back(source);
  }
  return muted;
}
