#include "platform/render/NullTextRasterizer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::NullTextRasterizer;

TEST(NullTextRasterizerTest, NarrowCharactersTakeHalfASizeAndChineseAWholeOne) {
  struct Case {
    std::string text;
    int size;
    float width;
    int lines;
  };
  const Case cases[] = {
      {"CASE", 20, 40.0f, 1},
      {"案件", 20, 40.0f, 1},
      {"LVL 3 等级", 10, 50.0f, 1},    // six narrow, two wide
      {"ab\n案件档案", 10, 40.0f, 2},  // the widest line counts
      {"\n", 10, 0.0f, 2},
      {"", 10, 0.0f, 0},
  };
  NullTextRasterizer text;
  for (const auto& c : cases) {
    auto m = text.Measure(c.text, c.size);
    EXPECT_FLOAT_EQ(m.width, c.width) << c.text;
    EXPECT_EQ(m.lines, c.lines) << c.text;
    EXPECT_FLOAT_EQ(m.lineHeight, 1.25f * c.size) << c.text;
    EXPECT_FLOAT_EQ(m.height, c.lines * 1.25f * c.size) << c.text;
  }
}

TEST(NullTextRasterizerTest, ThePictureHasTheMeasuredSizeRoundedUp) {
  NullTextRasterizer text;
  auto picture = text.Rasterize("abc", 11);  // 16.5 x 13.75
  EXPECT_EQ(picture.width(), 17);
  EXPECT_EQ(picture.height(), 14);
  EXPECT_TRUE(text.Rasterize("", 11).empty());
  EXPECT_TRUE(text.Rasterize("\n\n", 11).empty());
}

TEST(NullTextRasterizerTest, SizesAreBroughtIntoRange) {
  NullTextRasterizer text;
  EXPECT_FLOAT_EQ(text.Measure("ab", 0).width, 1.0f);
  EXPECT_FLOAT_EQ(text.Measure("ab", 100000).width, 512.0f);
}

}  // namespace
