#include "data/ConfigLoader.h"

#include <filesystem>

#include "data/GameAssets.h"
#include "data/GameConfig.h"
#include "data/SavedDatas.h"
#include "platform/core/Json.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/JsonFieldReader.h"

namespace {

constexpr int32_t kRegularCaseCount = 50;
constexpr size_t kCardsPerDeal = 4;

bool ReadJsonFile(const std::string& path, platform::Json& json, std::string& error) {
  std::string reason;
  std::optional<std::string> text = platform::AtomicFile::Read(path, &reason);
  if (!text) {
    error = path + ": cannot read: " + reason;
    return false;
  }
  std::optional<platform::Json> parsed = JsonFieldReader::Parse(*text, error);
  if (!parsed) {
    error = path + ": " + error;
    return false;
  }
  json = std::move(*parsed);
  return true;
}

bool Fail(std::string& error, const std::string& message) {
  error = message;
  return false;
}

// The sub-kinds a mission may name, by minigame kind; the other kinds have none.
bool IsSubKindOf(MiniGameType type, const std::string& sub) {
  if (sub.empty()) return true;
  switch (type) {
    case MiniGameType::RevealBrush:
      return sub == "Fingerprint" || sub == "DNA";
    case MiniGameType::Scan:
      return sub == "Fingerprint" || sub == "DNA" || sub == "Weapon";
    case MiniGameType::Mugshot:
      return sub == "Face" || sub == "Weapon" || sub == "DNA" || sub == "Fingerprint";
    default:
      return false;
  }
}

bool ValidateMission(const MissionInfo& m, const std::string& where, std::string& error) {
  if (m.missionType == MissionType::CheckXMinigameCount && !IsSubKindOf(m.miniGameType, m.subGameType)) {
    return Fail(error, where + ".subGameType: " + MiniGameTypeName(m.miniGameType) + " has no sub-kind \"" +
                           m.subGameType + "\"");
  }
  if (m.missionType == MissionType::CheckSpecificFamousCaseIndexXFinished &&
      (m.value < 0 || m.value >= static_cast<int32_t>(SavedDatas::kFamousLevelCount))) {
    return Fail(error, where + ".value: no famous case " + std::to_string(m.value));
  }
  if (m.value < 0) return Fail(error, where + ".value: must not be negative");
  if (m.reward < 0) return Fail(error, where + ".reward: must not be negative");
  return true;
}

bool ValidateMissions(const GameAssets& assets, std::string& error) {
  if (assets.dailyMissions.empty()) return Fail(error, "dailyMissions: expected at least one mission set");
  for (size_t i = 0; i < assets.dailyMissions.size(); ++i) {
    const std::string where = "dailyMissions[" + std::to_string(i) + "].missions";
    const auto& missions = assets.dailyMissions[i].missions;
    if (missions.size() < SavedDatas::kDailyMissionCount) {
      return Fail(error, where + ": expected at least 3 missions, got " + std::to_string(missions.size()));
    }
    for (size_t k = 0; k < missions.size(); ++k) {
      if (!ValidateMission(missions[k], where + "[" + std::to_string(k) + "]", error)) return false;
    }
  }
  return true;
}

bool ValidateDeals(const std::vector<PredefinedLevels>& deals, const char* name, std::string& error) {
  for (size_t i = 0; i < deals.size(); ++i) {
    const std::string where = std::string(name) + "[" + std::to_string(i) + "].levelIDs";
    const auto& ids = deals[i].levelIDs;
    if (ids.size() != kCardsPerDeal) {
      return Fail(error, where + ": expected 4 cases (one per card), got " + std::to_string(ids.size()));
    }
    for (int32_t id : ids) {
      if (id < 0 || id >= kRegularCaseCount) return Fail(error, where + ": no regular case " + std::to_string(id));
    }
  }
  return true;
}

bool ValidateCount(size_t count, size_t expected, const char* name, std::string& error) {
  if (count == expected) return true;
  return Fail(error,
              std::string(name) + ": expected " + std::to_string(expected) + " entries, got " + std::to_string(count));
}

}  // namespace

bool ConfigLoader::LoadGameConfig(const std::string& path, GameConfig& config, std::string& error) {
  platform::Json json;
  if (!ReadJsonFile(path, json, error)) return false;
  if (config.FromJson(json, error)) return true;
  error = path + ": " + error;
  return false;
}

bool ConfigLoader::LoadGameAssets(const std::string& path, GameAssets& assets, std::string& error) {
  platform::Json json;
  if (!ReadJsonFile(path, json, error)) return false;
  if (assets.FromJson(json, error)) return true;
  error = path + ": " + error;
  return false;
}

bool ConfigLoader::Validate(const GameConfig& config, const GameAssets& assets, std::string& error) {
  const GameSettings& game = config.game;
  const std::string configFile = std::string(kGameConfigFile) + ": ";
  const std::string assetsFile = std::string(kGameAssetsFile) + ": ";
  if (config.application.targetFrameRate <= 0) {
    return Fail(error, configFile + "application.targetFrameRate: must be above 0");
  }
  // The offer card picks one of four comment tiers with three thresholds.
  if (!ValidateCount(game.rewardRankSteps.size(), 3, "game.rewardRankSteps", error) ||
      !ValidateCount(game.changeOfBadgeLevels.size(), assets.badges.size(),
                     "game.changeOfBadgeLevels (one per badge of the catalogue)", error)) {
    error = configFile + error;
    return false;
  }
  if (game.useOldLevel && assets.levels.size() < static_cast<size_t>(kRegularCaseCount)) {
    return Fail(error, assetsFile + "levels: useOldLevel plays the old list, which needs 50 cases");
  }
  const bool ok = ValidateCount(assets.newLevels.size(), kRegularCaseCount, "newLevels", error) &&
                  ValidateCount(assets.famousLevels.size(), SavedDatas::kFamousLevelCount, "famousLevels", error) &&
                  ValidateCount(assets.vipLevels.size(), SavedDatas::kVIPLevelCount, "vipLevels", error) &&
                  ValidateCount(assets.secretLevels.size(), SavedDatas::kSecretLevelCount, "secretLevels", error) &&
                  ValidateMissions(assets, error) &&
                  ValidateDeals(assets.predefinedLevels, "predefinedLevels", error) &&
                  ValidateDeals(assets.predefinedNewLevels, "predefinedNewLevels", error);
  if (!ok) error = assetsFile + error;
  return ok;
}

bool ConfigLoader::Load(const std::string& folder, GameConfig& config, GameAssets& assets, std::string& error) {
  const std::filesystem::path dir(folder);
  if (!LoadGameConfig((dir / kGameConfigFile).string(), config, error)) return false;
  if (!LoadGameAssets((dir / kGameAssetsFile).string(), assets, error)) return false;
  if (Validate(config, assets, error)) return true;
  error = folder + "/" + error;
  return false;
}
