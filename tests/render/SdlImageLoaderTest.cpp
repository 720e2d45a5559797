#include "platform/sdl/SdlImageLoader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Log.h"
#include "support/TestWorld.h"

namespace {

using platform::PixelBuffer;
using platform::SdlImageLoader;

TEST(SdlImageLoaderTest, APngSavedAndLoadedKeepsEveryPixelAndAlpha) {
  PixelBuffer picture(5, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      picture.Set(x, y,
                  {static_cast<uint8_t>(x * 50), static_cast<uint8_t>(y * 100), 7, static_cast<uint8_t>(255 - x * 60)});
    }
  }
  support::TempDir dir;
  std::string path = dir.File("shot.png");
  ASSERT_TRUE(SdlImageLoader::SavePng(path, picture));
  SdlImageLoader loader;
  EXPECT_EQ(loader.Load(path), picture);
}

TEST(SdlImageLoaderTest, AMissingOrBrokenFileReadsAsEmptyWithALogLine) {
  support::TempDir dir;
  std::string broken = dir.File("broken.png");
  std::ofstream(broken) << "not a picture";
  platform::LogCapture logs;
  SdlImageLoader loader;
  EXPECT_TRUE(loader.Load(dir.File("vilain-99.png")).empty());
  EXPECT_TRUE(loader.Load(broken).empty());
  EXPECT_TRUE(logs.Contains("vilain-99.png"));
  EXPECT_TRUE(logs.Contains("broken.png"));
}

TEST(SdlImageLoaderTest, SavingNothingOrIntoNoFolderFails) {
  platform::LogCapture logs;
  EXPECT_FALSE(SdlImageLoader::SavePng("/tmp/never.png", PixelBuffer()));
  EXPECT_FALSE(SdlImageLoader::SavePng("/nonexistent/folder/shot.png", PixelBuffer(2, 2)));
  EXPECT_EQ(logs.Count("cannot save"), 1);
}

}  // namespace
