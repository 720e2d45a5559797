// Any bytes as the configuration file: loaded and checked, or refused with an error.
#include <cstdint>
#include <string>

#include "data/ConfigLoader.h"
#include "data/GameAssets.h"
#include "data/GameConfig.h"
#include "platform/core/Log.h"
#include "support/ScratchFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::Log::SetLevel(platform::LogLevel::None);
  static fuzzing::ScratchFolder folder;
  const std::string path = folder.Input("game_config.json", data, size);
  GameConfig config;
  GameAssets assets;
  std::string error;
  ConfigLoader::LoadGameConfig(path, config, error);
  ConfigLoader::LoadGameAssets(path, assets, error);
  return 0;
}
