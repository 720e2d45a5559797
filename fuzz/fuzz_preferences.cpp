// Any bytes as the preference file: the store opens (empty or with the values it could
// read) and answers every kind of read.
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "platform/io/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/io/PlayerPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::Log::SetLevel(platform::LogLevel::None);
  static std::string path = "/tmp/detective-fuzz-prefs-" + std::to_string(getpid()) + ".json";
  platform::AtomicFile::Write(path, std::string_view(reinterpret_cast<const char*>(data), size));
  platform::PlayerPrefs::Open(path);
  platform::PlayerPrefs::GetInt("sound");
  platform::PlayerPrefs::GetFloat("volume");
  platform::PlayerPrefs::GetString("name");
  platform::PlayerPrefs::Close();
  std::remove((path + ".corrupt").c_str());
  return 0;
}
