#include "platform/sdl/SdlImageLoader.h"

#include <SDL.h>
#include <SDL_image.h>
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

TEST(SdlImageLoaderTest, APngWithoutAlphaLoadsOpaqueWithItsColours) {
  // Three pixels a row of three bytes each: the rows are padded in the surface, not in the picture.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 24, SDL_PIXELFORMAT_RGB24);
  ASSERT_NE(surface, nullptr);
  for (int y = 0; y < 2; ++y) {
    auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < 3; ++x) {
      row[x * 3] = static_cast<uint8_t>(40 * x);
      row[x * 3 + 1] = static_cast<uint8_t>(90 * y);
      row[x * 3 + 2] = 200;
    }
  }
  support::TempDir dir;
  const std::string path = dir.File("opaque.png");
  const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  ASSERT_TRUE(saved);

  const PixelBuffer loaded = SdlImageLoader().Load(path);
  ASSERT_EQ(loaded.width(), 3);
  ASSERT_EQ(loaded.height(), 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
      const auto p = loaded.At(x, y);
      EXPECT_EQ(p.r, 40 * x);
      EXPECT_EQ(p.g, 90 * y);
      EXPECT_EQ(p.b, 200);
      EXPECT_EQ(p.a, 255);
    }
  }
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
