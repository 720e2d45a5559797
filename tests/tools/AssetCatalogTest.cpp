// The generated pictures: every catalogue entry was drawn at its size, and the
// catalogue holds every picture the game looks up by name.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/AssetLookups.h"
#include "app/WeaponSpriteNames.h"
#include "tools/artgen/AssetCatalog.h"

namespace {

const std::string kCatalog = std::string(DETECTIVE_SOURCE_DIR) + "/tools/artgen/catalog.json";
const std::string kAssets = std::string(DETECTIVE_BINARY_DIR) + "/assets";

struct PngSize {
  bool valid = false;
  uint32_t width = 0, height = 0;
};

uint32_t BigEndian(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// The signature and the size in the header chunk of a PNG file.
PngSize ReadPngSize(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char head[24] = {};
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return {};
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!std::equal(kSignature, kSignature + 8, head) || std::string(head + 12, head + 16) != "IHDR") return {};
  return {true, BigEndian(head + 16), BigEndian(head + 20)};
}

std::set<std::string> CataloguePaths() {
  std::set<std::string> paths;
  for (const auto& p : artgen::AssetCatalog::Load(kCatalog)) paths.insert(p.path);
  return paths;
}

}  // namespace

TEST(AssetCatalogTest, FormatsNumbersIntoPaths) {
  struct Case {
    const char* pattern;
    int number;
    const char* path;
  };
  const Case cases[] = {
      {"vilain-{n}", 7, "vilain-7"},
      {"level_preview_{n:3}", 7, "level_preview_007"},
      {"level_preview_{n:3}", 54, "level_preview_054"},
      {"fingerprint_{n:2}", 0, "fingerprint_00"},
      {"adn-{n:1}", 10, "adn-10"},
      {"icons/coin", 3, "icons/coin"},
  };
  for (const Case& c : cases) EXPECT_EQ(artgen::AssetCatalog::FormatPath(c.pattern, c.number), c.path) << c.pattern;
  EXPECT_THROW(artgen::AssetCatalog::FormatPath("broken_{n", 1), std::runtime_error);
}

TEST(AssetCatalogTest, EveryPictureWasDrawnAtItsSize) {
  const auto pictures = artgen::AssetCatalog::Load(kCatalog);
  ASSERT_FALSE(pictures.empty());
  ASSERT_TRUE(std::filesystem::is_directory(kAssets)) << kAssets << " is missing: build the `assets` target";
  std::set<std::string> seen;
  for (const auto& picture : pictures) {
    EXPECT_TRUE(seen.insert(picture.path).second) << "listed twice: " << picture.path;
    const PngSize size = ReadPngSize(kAssets + "/" + picture.path + ".png");
    ASSERT_TRUE(size.valid) << picture.path << ".png is missing or not a PNG";
    EXPECT_EQ(size.width, static_cast<uint32_t>(picture.width)) << picture.path;
    EXPECT_EQ(size.height, static_cast<uint32_t>(picture.height)) << picture.path;
  }
}

// The pictures the game loads by name: the culprits of the mugshot catalogue and of
// the case tables, the weapons, the DNA profiles, the fingerprints and the offer cards.
TEST(AssetCatalogTest, HoldsEveryPictureTheGameLooksUp) {
  struct Range {
    const char* pattern;
    int from, to;
  };
  const Range ranges[] = {
      {"vilain-{n}", 1, 6},
      {"vilain-{n}", 8, 29},
      {"vilain-{n}", 49, 65},
      {"adn-{n}", 1, 10},
      {"fingerprint_{n:2}", 0, 9},
      {"level_preview_{n:3}", 0, 44},
      {"level_preview_{n:3}", 50, 54},
      {"SecretLevel_preview_{n:3}", 0, 6},
      {"vilains-{n}", 1, 19},
  };
  const std::set<std::string> paths = CataloguePaths();
  for (const Range& r : ranges) {
    for (int n = r.from; n <= r.to; ++n) {
      const std::string path = artgen::AssetCatalog::FormatPath(r.pattern, n);
      EXPECT_TRUE(paths.count(path)) << path;
    }
  }
  // The weapons by the game's own names; the catalogue offers one picture more than there
  // are names, looked up by its index.
  for (int index = 0; index <= kWeaponSpriteNameCount; ++index) {
    const std::string weapon = AssetLookups::WeaponSpritePath(index);
    EXPECT_TRUE(paths.count(weapon)) << weapon;
  }
  for (const char* other : {"icon", "icons/coin", "icons/gem", "badges/badge_0"})
    EXPECT_TRUE(paths.count(other)) << other;
}

TEST(AssetCatalogTest, AFaultyCatalogueNamesItsFile) {
  EXPECT_THROW(artgen::AssetCatalog::Load(kCatalog + ".missing"), std::runtime_error);
}
