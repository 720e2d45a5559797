// Any bytes as the kept reminders file: read back at start, then written again whole.
#include <cstdint>
#include <string>

#include "platform/core/Log.h"
#include "platform/device/DesktopNotifications.h"
#include "support/ScratchFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::Log::SetLevel(platform::LogLevel::None);
  static fuzzing::ScratchFolder folder;
  folder.Input("notifications.json", data, size);
  platform::DesktopNotifications notifications(folder.path());
  notifications.CancelAll();
  return 0;
}
