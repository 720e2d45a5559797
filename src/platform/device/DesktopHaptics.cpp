#include "platform/device/DesktopHaptics.h"

#include <string>

#include "platform/core/Log.h"

namespace platform {

void DesktopHaptics::Play(HapticImpact impact) { Log::Debug("Haptics - " + std::string(Name(impact)) + " impact"); }

}  // namespace platform
