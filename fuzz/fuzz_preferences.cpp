// Any bytes as the preference file: the store opens (empty or with the values it could
// read) and answers every kind of read.
#include <cstdint>
#include <string>

#include "platform/core/Log.h"
#include "platform/io/PlayerPrefs.h"
#include "support/ScratchFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::Log::SetLevel(platform::LogLevel::None);
  static fuzzing::ScratchFolder folder;
  platform::PlayerPrefs::Open(folder.Input("prefs.json", data, size));
  platform::PlayerPrefs::GetInt("sound");
  platform::PlayerPrefs::GetFloat("volume");
  platform::PlayerPrefs::GetString("name");
  platform::PlayerPrefs::Close();
  return 0;
}
