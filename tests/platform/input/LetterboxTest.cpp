#include "platform/input/Letterbox.h"

#include <gtest/gtest.h>

namespace {

using platform::Letterbox;
using platform::PixelRect;

TEST(LetterboxTest, FramesThePortraitViewInAnyShape) {
  struct Case {
    glm::ivec2 drawable;
    PixelRect frame;
  };
  const Case cases[] = {
      {{540, 960}, {0, 0, 540, 960}},  // the default window: no bars
      {{1080, 1920}, {0, 0, 1080, 1920}},
      {{960, 960}, {210, 0, 540, 960}},  // square: bars left and right
      {{1920, 1080}, {656, 0, 607, 1080}},
      {{540, 1200}, {0, 120, 540, 960}},  // taller phone: bars above and below
      {{1, 1}, {0, 0, 0, 1}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Letterbox::Fit(c.drawable), c.frame) << c.drawable.x << " x " << c.drawable.y;
  }
}

TEST(LetterboxTest, ANothingSizedWindowGivesAnEmptyFrame) {
  for (glm::ivec2 drawable : {glm::ivec2{0, 0}, glm::ivec2{0, 960}, glm::ivec2{540, 0}, glm::ivec2{-5, -5}}) {
    EXPECT_TRUE(Letterbox::Fit(drawable).empty());
    EXPECT_EQ(Letterbox::Scale(drawable), 0.0f);
  }
}

TEST(LetterboxTest, ScaleIsDrawablePixelsPerDesignUnit) {
  EXPECT_FLOAT_EQ(Letterbox::Scale({540, 960}), 0.5f);
  EXPECT_FLOAT_EQ(Letterbox::Scale({2160, 3840}), 2.0f);
  EXPECT_FLOAT_EQ(Letterbox::Scale({4000, 960}), 0.5f);
}

}  // namespace
