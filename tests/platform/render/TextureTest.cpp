/*
 * Checks textures from their pixels to the device and from picture files to sprites. Pixels are
 * addressed from the bottom-left but stored top row first, and Apply sends them to a device once a
 * render system runs. The loading tests write placeholder files to a temporary asset folder and
 * install a fake loader that notes each read. One loader cannot tell a size beforehand, so loading
 * reads the file; the other can, and the read waits for the first pixel asked for.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Resources.h"
#include "platform/io/AssetPaths.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/ImageResources.h"
#include "platform/render/NullRenderDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "support/TestWorld.h"

using platform::Color;
using platform::Texture2D;

namespace {

// Reads every file as a 4 x 2 picture, and remembers what it was asked for.
class FakeImageLoader : public platform::ImageLoader {
 public:
  // The name is noted before the outcome is decided, so failed reads are counted too. The file
  // itself is not opened: its name alone decides between an empty picture with a problem and a
  // blank one of 4 x 2.
  platform::PixelBuffer Read(const std::string& path, std::string& problem) override {
    loaded.push_back(std::filesystem::path(path).filename().string());
    if (path.ends_with("broken.png")) {
      problem = "broken on purpose";
      return {};
    }
    return platform::PixelBuffer(4, 2);
  }
  std::vector<std::string> loaded;
};

// Knows each picture's size from its header (4 x 2; 3 x 3 for "odd.png", which then reads
// as 4 x 2), and reads the pixels only when asked.
class SizingImageLoader : public FakeImageLoader {
 public:
  // Answering true is what lets a load finish without a read; the pixels then come through the
  // inherited Read.
  bool ReadSize(const std::string& path, int& width, int& height) override {
    width = path.ends_with("odd.png") ? 3 : 4;
    height = path.ends_with("odd.png") ? 3 : 2;
    return true;
  }
};

class TextureFixture : public ::testing::Test {
 protected:
  // Declared before the world, so it is destroyed after it: the render system added to the world's
  // engine works on this very device, whose texture count the tests read.
  platform::NullRenderDevice device{{540, 960}};
  support::TestWorld world;
};

}  // namespace

TEST_F(TextureFixture, PixelsCountFromTheBottomLeftCorner) {
  Texture2D texture(3, 2);
  texture.SetPixel(0, 0, Color(1, 0, 0, 1));
  texture.SetPixel(2, 1, Color(0, 0, 1, 1));
  EXPECT_EQ(texture.pixels().At(0, 1), platform::Color32(255, 0, 0, 255)) << "the bottom row is the last one stored";
  EXPECT_EQ(texture.GetPixel(2, 1), Color(0, 0, 1, 1));
  EXPECT_EQ(texture.GetPixel(9, -4), Color(0, 0, 0, 0)) << "clamped to the nearest edge pixel, (2, 0)";
  texture.SetPixel(5, 5, Color(1, 1, 1, 1));  // outside: nothing happens

  std::vector<Color> all = texture.GetPixels();
  ASSERT_EQ(all.size(), 6u);
  // The list runs row by row from the bottom, at index y * 3 + x: (2, 1) is entry 5, and entry 1
  // is (1, 0).
  EXPECT_EQ(all[0], Color(1, 0, 0, 1));
  EXPECT_EQ(all[5], Color(0, 0, 1, 1));
  all[1] = Color(0, 1, 0, 1);
  texture.SetPixels(all);
  EXPECT_EQ(texture.GetPixel(1, 0), Color(0, 1, 0, 1));
}

TEST_F(TextureFixture, SetPixelsRefusesACountThatDoesNotMatch) {
  Texture2D texture(2, 2);
  std::vector<Color> three(3, Color(1, 1, 1, 1));
  // Three colours for four pixels: the whole call is refused, and not even the first three are
  // written.
  texture.SetPixels(three);
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Error, "Texture2D.SetPixels"));
  EXPECT_EQ(texture.GetPixel(0, 0), Color(0, 0, 0, 0));
}

TEST_F(TextureFixture, ApplySendsThePixelsToTheRunningDevice) {
  Texture2D texture(4, 4);
  texture.Apply();
  EXPECT_EQ(device.TextureCount(), 0u) << "no device is running yet";
  // Textures reach the device through the running render system, so the Apply before this line had
  // nowhere to send its pixels.
  world.engine().AddSystem(std::make_shared<platform::RenderSystem>(device, nullptr));
  texture.Apply();
  EXPECT_EQ(device.TextureCount(), 1u);
  texture.SetPixel(1, 1, Color(1, 1, 1, 1));
  texture.Apply();
  EXPECT_EQ(device.TextureCount(), 1u) << "the same device texture is updated";
  {
    // The inner scope ends this texture while the device still runs, so that the release of its
    // device copy can be counted.
    Texture2D brief(2, 2);
    brief.Apply();
    EXPECT_EQ(device.TextureCount(), 2u);
  }
  EXPECT_EQ(device.TextureCount(), 1u) << "a texture takes its device copy with it";
}

TEST_F(TextureFixture, PicturesOfTheAssetFolderLoadAsSpritesAndTextures) {
  support::TempDir assets;
  std::filesystem::create_directories(assets.File("ui"));
  // The file only has to exist to be found; the fake loader does not look at its content.
  std::ofstream(assets.File("ui/panel.png")) << "png";
  std::ofstream(assets.File("broken.png")) << "png";
  // The root is set through a static call and would outlast this test, so it is set again at the
  // end, before the temporary folder is removed.
  platform::AssetPaths::SetRoot(assets.path());
  FakeImageLoader loader;
  platform::ImageResources::Install(loader);

  auto sprite = platform::Resources::Load<platform::Sprite>("ui/panel");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->name, "panel");
  EXPECT_EQ(sprite->rect, platform::Rect(0, 0, 4, 2));
  // The pointers are compared, not the pixels: the sprite and the later load have to share one
  // texture object.
  EXPECT_EQ(platform::Resources::Load<Texture2D>("ui/panel"), sprite->texture) << "one picture, read once";
  EXPECT_EQ(loader.loaded, (std::vector<std::string>{"panel.png"}));

  EXPECT_FALSE(platform::Resources::Load<platform::Sprite>("ui/missing"));
  EXPECT_TRUE(world.logs().Contains("ui/missing"));
  // With no size known beforehand the file is read during the load, so a failed read leaves no
  // texture at all.
  EXPECT_FALSE(platform::Resources::Load<Texture2D>("broken"));
  EXPECT_TRUE(world.logs().Contains("could not be read"));
  EXPECT_FALSE(platform::Resources::Load<Texture2D>("../outside")) << "paths stay inside the asset folder";
  platform::AssetPaths::SetRoot("");
}

TEST_F(TextureFixture, APictureOfKnownSizeIsReadOnlyWhenItsPixelsAreFirstNeeded) {
  support::TempDir assets;
  for (const char* name : {"panel.png", "odd.png", "broken.png"}) std::ofstream(assets.File(name)) << "png";
  platform::AssetPaths::SetRoot(assets.path());
  SizingImageLoader loader;
  platform::ImageResources::Install(loader);

  auto sprite = platform::Resources::Load<platform::Sprite>("panel");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->rect, platform::Rect(0, 0, 4, 2)) << "laid out at its size";
  EXPECT_TRUE(loader.loaded.empty()) << "nothing decoded before it is needed";
  // The first call triggers the read, and the second has to find the pixels already there.
  sprite->texture->GetPixel(0, 0);
  sprite->texture->GetPixel(1, 1);
  EXPECT_EQ(loader.loaded, (std::vector<std::string>{"panel.png"})) << "decoded once";

  // Loading succeeds at the 3 x 3 of the header; the mismatch comes to light only when GetPixel
  // makes the loader return 4 x 2.
  auto odd = platform::Resources::Load<Texture2D>("odd");
  EXPECT_EQ(odd->GetPixel(0, 0), platform::Color::Clear()) << "pixels of another size than the header said are dropped";
  EXPECT_TRUE(world.logs().Contains("reads as 4 x 2, not 3 x 3"));
  auto broken = platform::Resources::Load<Texture2D>("broken");
  // Unlike a load without a known size, this one gives a texture, because the failure is met only
  // at the first pixel, which then reads as clear.
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->GetPixel(0, 0), platform::Color::Clear());
  EXPECT_TRUE(world.logs().Contains("could not be read"));
  platform::AssetPaths::SetRoot("");
}
