#pragma once
// Haptics that only remember what was played, for tests.
#include <vector>

#include "platform/device/Haptics.h"

namespace platform {

class RecordingHaptics : public Haptics {
 public:
  void Play(HapticImpact impact) override { m_played.push_back(impact); }
  const std::vector<HapticImpact>& Played() const { return m_played; }
  void Clear() { m_played.clear(); }

 private:
  std::vector<HapticImpact> m_played;
};

}  // namespace platform
