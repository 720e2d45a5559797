#pragma once
// The look-ups behind the application manager's level assets and mugshot pictures: each
// logs what it was asked, answers the asset cached under the index, or loads it by resource
// path and caches it. The caches only grow, for the whole run.
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "app/AssetCache.h"
#include "platform/core/Prefab.h"
#include "platform/core/StaticState.h"
#include "platform/render/Sprite.h"

class AssetLookups {
 public:
  using LevelAsset = std::shared_ptr<platform::Prefab>;
  using Picture = std::shared_ptr<platform::Sprite>;

  static LevelAsset GetAssetNewLevel(int32_t index);
  static LevelAsset GetAssetFamousLevel(int32_t index);
  static LevelAsset GetAssetVipLevel(int32_t index);
  static LevelAsset GetAssetSecretLevel(int32_t index);
  // Regular cases 45-49 are stored as 50-54.
  static int32_t GetNewLevelIndex(int32_t levelIndex);

  // Cases whose content was found broken when the game started: they are never offered.
  static void RefuseLevel(const std::string& path) { refusedLevels->insert(path); }
  static bool IsNewLevelRefused(int32_t index);
  static bool IsFamousLevelRefused(int32_t index);

  static Picture GetFaceSprites(int32_t index);
  static Picture GetWeaponSprites(int32_t index);
  static Picture GetDNASprites(int32_t index);
  static Picture GetFingerPrintSprites(int32_t index);

  // Resource paths of the mugshot pictures.
  static std::string FaceSpritePath(int32_t index);
  static std::string WeaponSpritePath(int32_t index);
  static std::string DNASpritePath(int32_t index);
  static std::string FingerPrintSpritePath(int32_t index);

 private:
  static LevelAsset GetLevel(AssetCache<platform::Prefab>& cache, const std::string& logName, int32_t index,
                             const std::string& path);

  static Picture GetPicture(AssetCache<platform::Sprite>& cache, const std::string& logName, int32_t index,
                            const std::string& path);

  static inline platform::Static<AssetCache<platform::Sprite>> faceSprites;
  static inline platform::Static<AssetCache<platform::Sprite>> weaponSprites;
  static inline platform::Static<AssetCache<platform::Sprite>> dnaSprites;
  static inline platform::Static<AssetCache<platform::Sprite>> fingerPrintSprites;
  static inline platform::Static<AssetCache<platform::Prefab>> newLevels;
  static inline platform::Static<AssetCache<platform::Prefab>> famousLevels;
  static inline platform::Static<AssetCache<platform::Prefab>> vipLevels;
  static inline platform::Static<AssetCache<platform::Prefab>> secretLevels;
  static inline platform::Static<std::set<std::string>> refusedLevels;
};
