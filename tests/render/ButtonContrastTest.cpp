// Every label the game writes on a generated skin reads against the skin's face at the
// contrast the look asks of text (4.5 : 1, as the web's accessibility guidelines weigh it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/scenes/Skin.h"
#include "platform/core/Color.h"
#include "tests/render/SkinFace.h"

namespace {

constexpr double kLeastContrast = 4.5;

// The light a screen gives off for one sRGB channel (0..1), relative to its white.
double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(platform::Color c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

double ContrastRatio(platform::Color a, platform::Color b) {
  const double lighter = std::max(Luminance(a), Luminance(b));
  const double darker = std::min(Luminance(a), Luminance(b));
  return (lighter + 0.05) / (darker + 0.05);
}

platform::Color Hex(unsigned rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f};
}

}  // namespace

TEST(ButtonContrastTest, TheRatioWeighsLightAsTheGuidelinesDo) {
  struct Case {
    unsigned a, b;
    double ratio;
  };
  const Case cases[] = {
      {0xFFFFFF, 0x000000, 21.0},  // the most there is
      {0x777777, 0x777777, 1.0},   // none
      {0xFFFFFF, 0x767676, 4.54},  // the lightest grey that still carries small text on white
      {0xFFFFFF, 0x4A90E2, 3.29},  // the palette's blue under white: too faint for a label
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b);
    EXPECT_NEAR(ContrastRatio(Hex(c.a), Hex(c.b)), c.ratio, 0.01);
    EXPECT_NEAR(ContrastRatio(Hex(c.b), Hex(c.a)), c.ratio, 0.01) << "either way round";
  }
}

TEST(ButtonContrastTest, EveryLabelReadsOnItsSkin) {
  struct Case {
    const char* skin;
    platform::Color label;
  };
  const Case cases[] = {
      {"button_green", content::Skin::LabelColor("button_green")},
      {"button_blue", content::Skin::LabelColor("button_blue")},
      {"button_red", content::Skin::LabelColor("button_red")},
      {"button_purple", content::Skin::LabelColor("button_purple")},
      {"button_orange", content::Skin::LabelColor("button_orange")},
      {"button_grey", content::Skin::LabelColor("button_grey")},
      {"button_yellow", content::Skin::LabelColor("button_yellow")},
      {"title_bar", platform::Color::White()},  // a screen's title on its plate
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skin);
    const platform::Color face = skintest::FaceOf(c.skin).ToColor();
    EXPECT_GE(ContrastRatio(c.label, face), kLeastContrast);
  }
}
