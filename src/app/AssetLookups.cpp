#include "app/AssetLookups.h"

#include "app/WeaponSpriteNames.h"
#include "data/Constant.h"
#include "platform/core/Log.h"

AssetLookups::LevelAsset AssetLookups::GetLevel(AssetCache<platform::Prefab>& cache, const std::string& logName,
                                                int32_t index, const std::string& path) {
  platform::Log::Info(logName + " load level -----------" + std::to_string(index));
  return cache.Get(index, path);
}

AssetLookups::LevelAsset AssetLookups::GetAssetNewLevel(int32_t index) {
  return GetLevel(*newLevels, "GetAssetNewLevel", index, "NewLevel" + std::to_string(GetNewLevelIndex(index)));
}

AssetLookups::LevelAsset AssetLookups::GetAssetFamousLevel(int32_t index) {
  return GetLevel(*famousLevels, "GetAssetFamousLevel", index, "FamousLevel" + std::to_string(index));
}

AssetLookups::LevelAsset AssetLookups::GetAssetVipLevel(int32_t index) {
  return GetLevel(*vipLevels, "GetAssetVipLevel", index, "SubcriptionLevel" + std::to_string(index));
}

AssetLookups::LevelAsset AssetLookups::GetAssetSecretLevel(int32_t index) {
  return GetLevel(*secretLevels, "GetAssetSecretLevel", index, "SecretLevel" + std::to_string(index));
}

int32_t AssetLookups::GetNewLevelIndex(int32_t levelIndex) { return Constant::GetNewLevelIndex(levelIndex); }

bool AssetLookups::IsNewLevelRefused(int32_t index) {
  return refusedLevels->count("NewLevel" + std::to_string(GetNewLevelIndex(index))) > 0;
}

bool AssetLookups::IsFamousLevelRefused(int32_t index) {
  return refusedLevels->count("FamousLevel" + std::to_string(index)) > 0;
}

AssetLookups::Picture AssetLookups::GetPicture(AssetCache<platform::Sprite>& cache, const std::string& logName,
                                               int32_t index, const std::string& path) {
  platform::Log::Info(logName + std::to_string(index));
  return cache.Get(index, path);
}

AssetLookups::Picture AssetLookups::GetFaceSprites(int32_t index) {
  return GetPicture(*faceSprites, "GetFaceSprites", index, FaceSpritePath(index));
}

AssetLookups::Picture AssetLookups::GetWeaponSprites(int32_t index) {
  const std::string name = WeaponSpritePath(index);
  platform::Log::Info("GetWeaponSprites:" + name);
  return GetPicture(*weaponSprites, "GetWeaponSprites", index, name);
}

AssetLookups::Picture AssetLookups::GetDNASprites(int32_t index) {
  return GetPicture(*dnaSprites, "GetDNASprites", index, DNASpritePath(index));
}

AssetLookups::Picture AssetLookups::GetFingerPrintSprites(int32_t index) {
  return GetPicture(*fingerPrintSprites, "GetFingerPrintSprites", index, FingerPrintSpritePath(index));
}

std::string AssetLookups::FaceSpritePath(int32_t index) {
  // The culprit pictures are numbered with gaps: there is no 7, and 30 to 48 are not used.
  int32_t number = index;
  if (index < 6) {
    number = index + 1;
  } else if (index < 28) {
    number = index + 2;
  } else if (index < 44) {
    number = index + 22;
  } else if (index == 44) {
    number = 49;
  }
  return "vilain-" + std::to_string(number);
}

std::string AssetLookups::WeaponSpritePath(int32_t index) { return WeaponSpriteName(index); }
std::string AssetLookups::DNASpritePath(int32_t index) { return "adn-" + std::to_string(index + 1); }
std::string AssetLookups::FingerPrintSpritePath(int32_t index) { return "fingerprint_0" + std::to_string(index); }
