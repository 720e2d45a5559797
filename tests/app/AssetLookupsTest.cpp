// The level look-ups and the resource paths of the mugshot pictures.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <utility>

#include "app/ApplicationManager.h"
#include "app/AssetLookups.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Resources.h"
#include "platform/render/Sprite.h"
#include "support/TestWorld.h"

namespace {

std::shared_ptr<platform::Prefab> LevelPrefab(const std::string& name) {
  return std::make_shared<platform::Prefab>(name, [name](platform::Transform* parent) -> platform::GameObject& {
    return platform::GameObject::Create(name, parent);
  });
}

TEST(AssetLookupsTest, FacePicturesSkipTheUnusedNumbers) {
  const std::pair<int, const char*> faces[] = {{0, "vilain-1"},   {5, "vilain-6"},   {6, "vilain-8"},
                                               {27, "vilain-29"}, {28, "vilain-50"}, {43, "vilain-65"},
                                               {44, "vilain-49"}, {45, "vilain-45"}};
  for (const auto& [index, path] : faces) EXPECT_EQ(AssetLookups::FaceSpritePath(index), path) << index;
}

TEST(AssetLookupsTest, WeaponPicturesAreNamedByTheirEnumeration) {
  // All 58, in order: the mugshot cases name their weapons by index.
  const char* const names[] = {
      "ak_47",
      "anchor",
      "barley_sugar",
      "baseball",
      "book",
      "branch",
      "chainsaw",
      "chair_leg",
      "chalk",
      "chandelier",
      "chandelier_1",
      "circular_saw",
      "claws",
      "cleaver",
      "crossbow",
      "crowbar",
      "evil_baseball",
      "film_roll",
      "fireman_axe",
      "fishing_rod",
      "gas_hose",
      "glass_shard",
      "guitar",
      "hacksaw",
      "ham",
      "ham_eaten",
      "hammer",
      "joker_gun",
      "keys",
      "knife",
      "lightsaber",
      "machine_gun",
      "magic_wand",
      "magnetic_card",
      "match",
      "milk_bottle",
      "mushroom",
      "pen",
      "penknife",
      "pitchfork",
      "poison",
      "red_pen",
      "revolver",
      "saw",
      "scalpel",
      "shotgun",
      "small_nuclear_bomb",
      "smartphone",
      "spoon",
      "stethoscope",
      "suction_cup",
      "swordfish",
      "tnt",
      "tractor",
      "trumpet",
      "vampire_teeth",
      "viking_axe",
      "wood_hammer",
  };
  ASSERT_EQ(std::size(names), 58u);
  for (int index = 0; index < 58; ++index) {
    EXPECT_EQ(AssetLookups::WeaponSpritePath(index), names[index]) << index;
  }
  EXPECT_EQ(AssetLookups::WeaponSpritePath(58), "58") << "an index with no name is its digits";
  EXPECT_EQ(AssetLookups::WeaponSpritePath(-1), "-1");
}

TEST(AssetLookupsTest, DnaAndFingerprintPictures) {
  EXPECT_EQ(AssetLookups::DNASpritePath(0), "adn-1");
  EXPECT_EQ(AssetLookups::DNASpritePath(9), "adn-10");
  EXPECT_EQ(AssetLookups::FingerPrintSpritePath(3), "fingerprint_03");
}

class LevelLookupTest : public ::testing::Test {
 protected:
  support::TestWorld world;
};

using PictureLookupTest = LevelLookupTest;

std::shared_ptr<platform::Sprite> Picture(const std::string& path) {
  auto picture = std::make_shared<platform::Sprite>();
  picture->name = path;
  platform::Resources::Register(path, picture);
  return picture;
}

TEST_F(PictureLookupTest, FaceIndex44LoadsVilain49AndKeepsIt) {
  auto face = Picture("vilain-49");
  EXPECT_EQ(ApplicationManager::GetFaceSprites(44), face);
  EXPECT_TRUE(world.logs().Contains("GetFaceSprites44"));
  Picture("vilain-49");  // replaced in the resources; the cache keeps the first
  EXPECT_EQ(ApplicationManager::GetFaceSprites(44), face);
}

TEST_F(PictureLookupTest, EachKindOfPictureHasItsResourceName) {
  // Registered before the look-ups: the order in which a comparison's sides run is the compiler's.
  auto book = Picture("book");
  auto dna = Picture("adn-3");
  auto print = Picture("fingerprint_01");
  EXPECT_EQ(ApplicationManager::GetWeaponSprites(4), book);
  EXPECT_TRUE(world.logs().Contains("GetWeaponSprites:book"));
  EXPECT_EQ(ApplicationManager::GetDNASprites(2), dna);
  EXPECT_TRUE(world.logs().Contains("GetDNASprites2"));
  EXPECT_EQ(ApplicationManager::GetFingerPrintSprites(1), print);
  EXPECT_TRUE(world.logs().Contains("GetFingerPrintSprites1"));
}

TEST_F(PictureLookupTest, AMissingPictureIsAnErrorAndIsTriedAgainLater) {
  EXPECT_EQ(ApplicationManager::GetFaceSprites(6), nullptr);
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Error, "vilain-8is null"));
  EXPECT_EQ(ApplicationManager::GetWeaponSprites(58), nullptr);
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Error, "58is null"));
  auto face = Picture("vilain-8");
  EXPECT_EQ(ApplicationManager::GetFaceSprites(6), face);
}

TEST_F(LevelLookupTest, NewLevel47LoadsNewLevel52AndKeepsItUnder47) {
  auto level52 = LevelPrefab("NewLevel52");
  platform::Resources::Register("NewLevel52", level52);
  EXPECT_EQ(ApplicationManager::GetAssetNewLevel(47), level52);
  EXPECT_TRUE(world.logs().Contains("GetAssetNewLevel load level -----------47"));

  // Cached: a later change of the resource is not seen.
  platform::Resources::Register("NewLevel52", LevelPrefab("Other"));
  EXPECT_EQ(ApplicationManager::GetAssetNewLevel(47), level52);
}

TEST_F(LevelLookupTest, EachKindOfCaseHasItsResourceName) {
  const std::pair<const char*, ApplicationManager::LevelAsset (*)(int32_t)> kinds[] = {
      {"NewLevel3", &ApplicationManager::GetAssetNewLevel},
      {"FamousLevel3", &ApplicationManager::GetAssetFamousLevel},
      {"SubcriptionLevel3", &ApplicationManager::GetAssetVipLevel},
      {"SecretLevel3", &ApplicationManager::GetAssetSecretLevel},
  };
  for (const auto& [path, lookUp] : kinds) {
    auto level = LevelPrefab(path);
    platform::Resources::Register(path, level);
    EXPECT_EQ(lookUp(3), level) << path;
  }
}

TEST_F(LevelLookupTest, AMissingLevelIsAnErrorAndIsTriedAgainLater) {
  EXPECT_EQ(ApplicationManager::GetAssetNewLevel(12), nullptr);
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Error, "NewLevel12is null"));
  auto level = LevelPrefab("NewLevel12");
  platform::Resources::Register("NewLevel12", level);
  EXPECT_EQ(ApplicationManager::GetAssetNewLevel(12), level);
}

}  // namespace
