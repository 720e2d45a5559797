// Any bytes as the configuration file: loaded and checked, or refused with an error.
#include <cstdint>
#include <string>
#include <unistd.h>

#include "data/ConfigLoader.h"
#include "data/GameAssets.h"
#include "data/GameConfig.h"
#include "platform/io/AtomicFile.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::Log::SetLevel(platform::LogLevel::None);
  static std::string path = "/tmp/detective-fuzz-config-" + std::to_string(getpid()) + ".json";
  platform::AtomicFile::Write(path, std::string_view(reinterpret_cast<const char*>(data), size));
  GameConfig config;
  GameAssets assets;
  std::string error;
  ConfigLoader::LoadGameConfig(path, config, error);
  ConfigLoader::LoadGameAssets(path, assets, error);
  return 0;
}
