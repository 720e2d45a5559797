// A face cut into strips: each strip frames its own band, the top strip the highest one.
#include <gtest/gtest.h>

#include <memory>

#include "game/PictureStrips.h"
#include "platform/render/Texture2D.h"

namespace {

TEST(PictureStripsTest, EachStripFramesItsBandCountedFromTheTop) {
  // A picture in a sheet: 40 x 100 pixels at (8, 20), 50 pixels a unit.
  auto picture = platform::Sprite::Create(std::make_shared<platform::Texture2D>(64, 128), {8.0f, 20.0f, 40.0f, 100.0f},
                                          {0.5f, 0.5f}, 50.0f);
  picture->name = "vilain-3";
  const struct {
    int strip;
    float y;
  } cases[] = {{0, 100.0f}, {1, 80.0f}, {4, 20.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.strip);
    const auto part = PictureStrips::StripOf(picture, c.strip, 5);
    ASSERT_NE(part, picture);
    EXPECT_EQ(part->texture, picture->texture);
    EXPECT_FLOAT_EQ(part->rect.x, 8.0f);
    EXPECT_FLOAT_EQ(part->rect.y, c.y);
    EXPECT_FLOAT_EQ(part->rect.width, 40.0f);
    EXPECT_FLOAT_EQ(part->rect.height, 20.0f);
    EXPECT_FLOAT_EQ(part->pixelsPerUnit, 50.0f);
    EXPECT_EQ(part->name, "vilain-3");
  }
}

TEST(PictureStripsTest, APictureWithoutTextureIsEveryStripAsItIs) {
  auto bare = std::make_shared<platform::Sprite>();
  EXPECT_EQ(PictureStrips::StripOf(bare, 2, 5), bare);
  EXPECT_EQ(PictureStrips::StripOf(nullptr, 0, 5), nullptr);
}

}  // namespace
