// Any text as the remote settings: the values it could read, or the ones kept before.
#include <cstdint>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/device/RemoteSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::Log::SetLevel(platform::LogLevel::None);
  platform::RemoteSettings settings;
  settings.Load(std::string_view(reinterpret_cast<const char*>(data), size));
  settings.GetInt("key", 0);
  settings.GetFloat("key", 0);
  settings.GetBool("key", false);
  settings.GetString("key", "");
  return 0;
}
