// Any bytes as the kept reminders file: read back at start, then written again whole.
#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/io/AtomicFile.h"
#include "platform/device/DesktopNotifications.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::Log::SetLevel(platform::LogLevel::None);
  static const std::string folder = "/tmp/detective-fuzz-notes-" + std::to_string(getpid());
  std::filesystem::create_directories(folder);
  platform::AtomicFile::Write(folder + "/notifications.json", std::string_view(reinterpret_cast<const char*>(data), size));
  platform::DesktopNotifications notifications(folder);
  notifications.CancelAll();
  return 0;
}
