#pragma once
// A desktop has nothing to buzz: each impact is a debug log line.
#include "platform/device/Haptics.h"

namespace platform {

class DesktopHaptics : public Haptics {
 public:
  void Play(HapticImpact impact) override;
};

}  // namespace platform
