// Any text as a cached entry in the preference store: read as nothing or as its value, and
// the other entries are left alone.
#include <cstdint>
#include <string>

#include "platform/core/Log.h"
#include "platform/io/PlayerPrefs.h"
#include "services/DataCache.h"

using Brannock::Services::DevTools::Cache::DataCache;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::Log::SetLevel(platform::LogLevel::None);
  platform::PlayerPrefs::Open("");
  platform::PlayerPrefs::SetString("kept", "untouched");
  platform::PlayerPrefs::SetString("entry", std::string(reinterpret_cast<const char*>(data), size));
  DataCache::ClearLists();
  (void)DataCache::GetJSONObject("entry");
  (void)DataCache::GetJSONArray("entry");
  if (platform::PlayerPrefs::GetString("kept") != "untouched") __builtin_trap();
  platform::PlayerPrefs::Close();
  return 0;
}
