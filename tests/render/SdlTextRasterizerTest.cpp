#include "platform/sdl/SdlTextRasterizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/core/Log.h"
#include "support/TempDir.h"

namespace {

using platform::SdlTextRasterizer;

// The font the game ships: Latin and Chinese in one file.
constexpr const char* kFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

int OpaquePixels(const platform::PixelBuffer& pixels, int fromX, int toX) {
  int count = 0;
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = fromX; x < toX; ++x) count += pixels.At(x, y).a > 128;
  }
  return count;
}

class SdlTextRasterizerTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!text.Ready()) GTEST_SKIP() << "the font " << kFont << " is not installed";
  }
  SdlTextRasterizer text{kFont};
};

TEST_F(SdlTextRasterizerTest, AChineseCharacterIsAboutTwiceAsWideAsALatinLetter) {
  auto latin = text.Measure("abcd", 40);
  auto chinese = text.Measure("案件档案", 40);
  EXPECT_NEAR(chinese.width, 4 * 40.0f, 8.0f);  // full-width cells
  EXPECT_GT(chinese.width, 1.6f * latin.width);
  EXPECT_LT(latin.width, 4 * 30.0f);
  EXPECT_GE(latin.lineHeight, 40.0f);
  EXPECT_EQ(latin.height, latin.lineHeight);
}

TEST_F(SdlTextRasterizerTest, ALargerSizeMeasuresLarger) {
  auto small = text.Measure("LVL 3", 20);
  auto large = text.Measure("LVL 3", 40);
  EXPECT_NEAR(large.width, 2 * small.width, 3.0f);
  EXPECT_GT(large.lineHeight, small.lineHeight);
}

TEST_F(SdlTextRasterizerTest, LinesStackAndTheWidestCounts) {
  auto one = text.Measure("案件", 30);
  auto two = text.Measure("ab\n案件", 30);
  EXPECT_EQ(two.lines, 2);
  EXPECT_FLOAT_EQ(two.width, one.width);
  EXPECT_FLOAT_EQ(two.height, 2 * one.lineHeight);
}

TEST_F(SdlTextRasterizerTest, DrawnTextIsWhiteInsideTheMeasuredBox) {
  auto metrics = text.Measure("案件 CASE", 32);
  auto picture = text.Rasterize("案件 CASE", 32);
  ASSERT_FALSE(picture.empty());
  EXPECT_EQ(picture.width(), static_cast<int>(std::ceil(metrics.width)));
  EXPECT_EQ(picture.height(), static_cast<int>(std::ceil(metrics.height)));
  EXPECT_GT(OpaquePixels(picture, 0, picture.width() / 2), 50);  // the Chinese half has ink
  bool onlyWhite = true;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      auto p = picture.At(x, y);
      if (p.a > 0 && (p.r != 255 || p.g != 255 || p.b != 255)) onlyWhite = false;
    }
  }
  EXPECT_TRUE(onlyWhite);
}

TEST_F(SdlTextRasterizerTest, ShortLinesSitWhereTheyAreAligned) {
  std::string block = "i\n案件档案案件";
  auto left = text.Rasterize(block, 30, platform::TextAlign::Left);
  auto right = text.Rasterize(block, 30, platform::TextAlign::Right);
  int lineHeight = static_cast<int>(text.Measure(block, 30).lineHeight);
  auto firstLine = [&](const platform::PixelBuffer& p, int fromX, int toX) {
    int count = 0;
    for (int y = 0; y < lineHeight; ++y) {
      for (int x = fromX; x < toX; ++x) count += p.At(x, y).a > 128;
    }
    return count;
  };
  int half = left.width() / 2;
  EXPECT_GT(firstLine(left, 0, half), 0);
  EXPECT_EQ(firstLine(left, half, left.width()), 0);
  EXPECT_EQ(firstLine(right, 0, half), 0);
  EXPECT_GT(firstLine(right, half, right.width()), 0);
}

TEST_F(SdlTextRasterizerTest, EachSizeMeasuresAsAFontOpenedAtThatSizeWhateverCameBefore) {
  const int sizes[] = {40, 12, 40, 27, 12};
  for (int size : sizes) {
    SCOPED_TRACE(size);
    SdlTextRasterizer fresh{kFont};
    const auto switched = text.Measure("LVL 3 案件", size);
    const auto opened = fresh.Measure("LVL 3 案件", size);
    EXPECT_EQ(switched.width, opened.width);
    EXPECT_EQ(switched.lineHeight, opened.lineHeight);
    EXPECT_EQ(text.Rasterize("Go", size).width(), fresh.Rasterize("Go", size).width());
  }
}

TEST_F(SdlTextRasterizerTest, TheFontFileIsReadOnceForEverySize) {
  support::TempDir dir;
  const std::string copy = dir.File("font.ttc");
  std::filesystem::copy_file(kFont, copy);
  SdlTextRasterizer own(copy);
  const float small = own.Measure("abc", 20).width;
  std::filesystem::remove(copy);
  EXPECT_GT(small, 0.0f);
  EXPECT_GT(own.Measure("abc", 30).width, small) << "a new size needs nothing more from the file";
}

TEST_F(SdlTextRasterizerTest, AnEmptyTextIsNothing) {
  EXPECT_EQ(text.Measure("", 20).height, 0.0f);
  EXPECT_TRUE(text.Rasterize("", 20).empty());
}

TEST(SdlTextRasterizerMissingFontTest, GivesNothingAndSaysSoOnce) {
  platform::LogCapture logs;
  SdlTextRasterizer text("/nonexistent/font.ttc");
  EXPECT_EQ(text.Measure("abc", 20).width, 0.0f);
  EXPECT_TRUE(text.Rasterize("abc", 20).empty());
  EXPECT_TRUE(text.Rasterize("abc", 30).empty());
  EXPECT_EQ(logs.Count("cannot open the font"), 1);
}

}  // namespace
