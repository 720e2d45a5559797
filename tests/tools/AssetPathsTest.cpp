// Finding the assets folder beside the program, in the build tree and after an install.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/io/AssetPaths.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;
using platform::AssetPaths;

namespace {

void Touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "x";
}

// Every test leaves the search beside the program in place for the next one.
class AssetPathsTest : public ::testing::Test {
 protected:
  void TearDown() override { AssetPaths::SetRoot(""); }
  support::TempDir dir;
  fs::path Root() const { return fs::path(dir.path()); }
};

}  // namespace

TEST_F(AssetPathsTest, FindsTheBuildTreeFolderFirstThenTheInstalledOne) {
  const fs::path bin = Root() / "bin";
  fs::create_directories(bin);
  EXPECT_EQ(AssetPaths::FindRootFrom(bin.string()), "");

  fs::create_directories(Root() / "share" / "detective" / "assets");
  EXPECT_EQ(AssetPaths::FindRootFrom(bin.string()), (Root() / "share" / "detective" / "assets").string());

  fs::create_directories(Root() / "assets");
  EXPECT_EQ(AssetPaths::FindRootFrom(bin.string()), (Root() / "assets").string());
  EXPECT_EQ(AssetPaths::FindRootFrom(""), "");
}

TEST_F(AssetPathsTest, ResolvesFilesInsideTheRootOnly) {
  Touch(Root() / "assets" / "vilain-7.png");
  Touch(Root() / "assets" / "ui" / "panel.png");
  Touch(Root() / "assets" / "click.wav");
  Touch(Root() / "secret.txt");
  AssetPaths::SetRoot((Root() / "assets").string());

  EXPECT_EQ(AssetPaths::ResolvePicture("vilain-7"), (Root() / "assets" / "vilain-7.png").string());
  EXPECT_EQ(AssetPaths::ResolvePicture("ui/panel"), (Root() / "assets" / "ui" / "panel.png").string());
  EXPECT_EQ(AssetPaths::ResolveClip("click"), (Root() / "assets" / "click.wav").string());
  struct Case {
    const char* relative;
    const char* why;
  };
  const Case refused[] = {
      {"vilain-8.png", "missing"},
      {"ui", "a folder"},
      {"", "empty"},
      {"../secret.txt", "outside the root"},
      {"ui/../../secret.txt", "outside the root"},
      {"/etc/passwd", "absolute"},
  };
  for (const Case& c : refused) EXPECT_EQ(AssetPaths::Resolve(c.relative), "") << c.relative << ": " << c.why;
}

TEST_F(AssetPathsTest, AMissingRootIsALogLineAndEmptyAnswers) {
  platform::LogCapture logs;
  AssetPaths::SetRoot((Root() / "nowhere").string());
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Warning, "AssetPaths"));
  EXPECT_EQ(AssetPaths::ResolvePicture("vilain-7"), "");
  EXPECT_EQ(AssetPaths::FontPath(), AssetPaths::kSystemFont);
}

TEST_F(AssetPathsTest, TheFontBesideTheAssetsFolderComesFirst) {
  fs::create_directories(Root() / "assets");
  AssetPaths::SetRoot((Root() / "assets").string() + "/");
  EXPECT_EQ(AssetPaths::FontPath(), AssetPaths::kSystemFont);
  Touch(Root() / AssetPaths::kFontFile);
  EXPECT_EQ(AssetPaths::FontPath(), (Root() / AssetPaths::kFontFile).string());
}

// The test program lives in the build tree's bin folder, beside the generated assets.
TEST_F(AssetPathsTest, TheRunningProgramFindsTheBuildTreeAssets) {
  EXPECT_EQ(fs::path(AssetPaths::Root()), fs::path(std::string(DETECTIVE_BINARY_DIR) + "/assets").lexically_normal());
  EXPECT_NE(AssetPaths::ResolvePicture("vilain-1"), "");
  EXPECT_NE(AssetPaths::ResolveClip("BGM"), "");
}
