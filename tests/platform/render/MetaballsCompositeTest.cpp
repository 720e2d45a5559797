#include "platform/render/MetaballsComposite.h"

#include <gtest/gtest.h>

using platform::Color;
using platform::Color32;
using platform::MetaballsComposite;
using platform::MetaballsCompositeSettings;
using platform::PixelBuffer;

namespace {

// The composite of one pixel of the given channel strengths.
Color32 Composite(Color32 field, const MetaballsCompositeSettings& settings) {
  PixelBuffer in(1, 1);
  in.Set(0, 0, field);
  PixelBuffer out;
  MetaballsComposite(settings).Run(in, out);
  return out.At(0, 0);
}

MetaballsCompositeSettings Liquids() {
  MetaballsCompositeSettings s;
  s.colors = {Color(0.8f, 0.2f, 0.2f, 1), Color(0.2f, 0.6f, 0.2f, 1), Color(0.2f, 0.2f, 0.8f, 1)};
  s.threshold = 0.5f;
  s.softness = 0.0f;
  return s;
}

struct FieldCase {
  Color32 field;
  Color32 expected;
};

class MetaballsCompositeCases : public testing::TestWithParam<FieldCase> {};

}  // namespace

TEST_P(MetaballsCompositeCases, EachPixelShowsTheFirstLiquidThatReachesTheThreshold) {
  EXPECT_EQ(Composite(GetParam().field, Liquids()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, MetaballsCompositeCases,
    testing::Values(FieldCase{{0, 0, 0, 0}, {0, 0, 0, 0}},                // no blob
                    FieldCase{{100, 0, 0, 255}, {0, 0, 0, 0}},            // a blob's faint rim
                    FieldCase{{128, 0, 0, 0}, {204, 51, 51, 255}},        // the threshold itself, alpha ignored
                    FieldCase{{0, 255, 0, 255}, {51, 153, 51, 255}},      // inside the second liquid
                    FieldCase{{0, 60, 70, 255}, {0, 0, 0, 0}},            // two faint rims do not merge
                    FieldCase{{255, 255, 255, 255}, {204, 51, 51, 255}},  // all three layers: the bottom one shows
                    FieldCase{{0, 200, 255, 255}, {51, 153, 51, 255}}));  // a drop in the layer above it

TEST(MetaballsCompositeTest, OverallAlphaAndEachColoursAlphaFadeTheLiquid) {
  MetaballsCompositeSettings s = Liquids();
  s.alpha = 0.5f;
  s.colors[1].a = 0.5f;
  EXPECT_EQ(Composite({255, 0, 0, 255}, s).a, 128);
  EXPECT_EQ(Composite({0, 255, 0, 255}, s).a, 64);
  s.alpha = 0.0f;
  EXPECT_EQ(Composite({255, 0, 0, 255}, s), Color32(0, 0, 0, 0));
}

TEST(MetaballsCompositeTest, TheRimFadesSmoothlyAcrossTheSoftness) {
  MetaballsCompositeSettings s = Liquids();
  s.softness = 0.2f;
  int previous = -1;
  for (int strength = 60; strength <= 200; strength += 10) {
    int alpha = Composite({0, 0, static_cast<uint8_t>(strength), 255}, s).a;
    EXPECT_GE(alpha, previous) << strength;
    previous = alpha;
  }
  EXPECT_EQ(Composite({0, 0, 70, 255}, s).a, 0);     // below threshold - softness
  EXPECT_EQ(Composite({0, 0, 190, 255}, s).a, 255);  // above threshold + softness
  EXPECT_NEAR(Composite({0, 0, 128, 255}, s).a, 128, 2);
}

TEST(MetaballsCompositeTest, ARunOfLikePixelsComposesAsEachPixelAlone) {
  // Rows of one pixel repeated (worked out once for a whole run) and rows where the pixels
  // change along the row, at sizes that leave a tail past the last whole run.
  const Color32 field[] = {{0, 0, 0, 0}, {255, 0, 0, 255}, {0, 200, 255, 255}, {120, 0, 0, 255}, {0, 0, 130, 9}};
  MetaballsCompositeSettings s = Liquids();
  s.softness = 0.1f;
  for (int width : {1, 16, 37, 64}) {
    SCOPED_TRACE(width);
    PixelBuffer in(width, 7);
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < width; ++x) in.Set(x, y, field[y]);
    }
    for (int x = 0; x < width; ++x) {
      in.Set(x, 5, field[x % 5]);
      in.Set(x, 6, field[(x / 16) % 5]);
    }
    in.Set(width - 1, 0, field[1]);  // one pixel unlike the rest of its run
    PixelBuffer out;
    MetaballsComposite(s).Run(in, out);
    for (int y = 0; y < 7; ++y) {
      for (int x = 0; x < width; ++x) ASSERT_EQ(out.At(x, y), Composite(in.At(x, y), s)) << x << ", " << y;
    }
  }
}

TEST(MetaballsCompositeTest, TheOutputTakesTheFieldsSize) {
  PixelBuffer field(7, 3);
  field.Fill({255, 0, 0, 255});
  PixelBuffer out(2, 2);
  MetaballsComposite(Liquids()).Run(field, out);
  EXPECT_EQ(out.width(), 7);
  EXPECT_EQ(out.height(), 3);
  EXPECT_EQ(out.At(6, 2), Color32(204, 51, 51, 255));
}
