#pragma once
// Audio sources of a scene as plain switches, handed to the game through its source list.
#include <memory>
#include <vector>

#include "app/SceneAudioSources.h"

namespace apptest {

class FakeAudioSources {
 public:
  // `muted` gives the number of sources and which of them start muted.
  explicit FakeAudioSources(std::vector<bool> muted) : m_muted(std::make_shared<std::vector<bool>>(std::move(muted))) {
    m_changes = std::make_shared<int>(0);
    SceneAudioSources::provider = [muted = m_muted, changes = m_changes] {
      std::vector<SceneAudioSources::Source> sources;
      for (size_t i = 0; i < muted->size(); ++i) {
        sources.push_back({[muted, i] { return bool((*muted)[i]); },
                           [muted, changes, i](bool mute) {
                             (*muted)[i] = mute;
                             ++*changes;
                           }});
      }
      return sources;
    };
  }

  const std::vector<bool>& muted() const { return *m_muted; }
  int changes() const { return *m_changes; }

 private:
  std::shared_ptr<std::vector<bool>> m_muted;
  std::shared_ptr<int> m_changes;
};

}  // namespace apptest
