#pragma once
// Reads the configuration and the catalogue from the content's files and checks that the
// game can run on them. Every error names the file and the field.
#include <string>

class GameAssets;
class GameConfig;

class ConfigLoader {
 public:
  static constexpr const char* kGameConfigFile = "game_config.json";
  static constexpr const char* kGameAssetsFile = "game_assets.json";

  // Both files of `folder` (content/config), read over the given objects, then checked.
  static bool Load(const std::string& folder, GameConfig& config, GameAssets& assets, std::string& error);
  static bool LoadGameConfig(const std::string& path, GameConfig& config, std::string& error);
  static bool LoadGameAssets(const std::string& path, GameAssets& assets, std::string& error);
  // The rules the game relies on beyond the types: counts, index ranges, sub-kinds.
  static bool Validate(const GameConfig& config, const GameAssets& assets, std::string& error);
};
