// Every label the game writes on a generated skin reads at 4.5 : 1 or better against the
// skin's face: the fill the generator draws under the label, worked out from the same
// palette and shade the generator uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "content/scenes/Skin.h"
#include "tools/artgen/Palette.h"

namespace {

const std::string kUiPictures = std::string(DETECTIVE_SOURCE_DIR) + "/tools/artgen/ui.json";
constexpr double kLeastContrast = 4.5;

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(double r, double g, double b) { return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b); }

double ContrastRatio(double lighter, double darker) {
  if (lighter < darker) std::swap(lighter, darker);
  return (lighter + 0.05) / (darker + 0.05);
}

// The face of a skin is its last opaque shape: the underside is drawn first, the face over it,
// and only see-through shines come after.
artgen::Colour FaceOf(const nlohmann::ordered_json& picture) {
  const nlohmann::ordered_json* face = nullptr;
  for (const auto& shape : picture["shapes"]) {
    if (!shape.contains("alpha") && shape.contains("rect")) face = &shape;
  }
  if (face == nullptr) throw std::runtime_error("skin without an opaque face");
  artgen::Colour colour = artgen::Palette::Get(face->value("fill", std::string("white")));
  if (face->contains("shade")) colour = colour.Shade((*face)["shade"].get<double>());
  return colour;
}

nlohmann::ordered_json LoadUiPictures() {
  std::ifstream in(kUiPictures);
  return nlohmann::ordered_json::parse(in);
}

}  // namespace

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
      {"button_grey", content::Skin::LabelColor("button_grey")},
      {"button_yellow", content::Skin::LabelColor("button_yellow")},
      {"button_orange", content::Skin::LabelColor("button_orange")},
      {"title_bar", platform::Color::White()},  // the title plate's text
  };
  const nlohmann::ordered_json pictures = LoadUiPictures();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skin);
    ASSERT_TRUE(pictures.contains(c.skin));
    const artgen::Colour face = FaceOf(pictures[c.skin]);
    const double ratio = ContrastRatio(Luminance(c.label.r, c.label.g, c.label.b), Luminance(face.r, face.g, face.b));
    EXPECT_GE(ratio, kLeastContrast);
  }
}

TEST(ButtonContrastTest, RatioFollowsTheLuminanceFormula) {
  EXPECT_NEAR(ContrastRatio(Luminance(1, 1, 1), Luminance(0, 0, 0)), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(Luminance(0.5, 0.5, 0.5), Luminance(0.5, 0.5, 0.5)), 1.0, 1e-9);
  // White on the mid blue the house palette once used for buttons: too faint.
  EXPECT_NEAR(ContrastRatio(Luminance(1, 1, 1), Luminance(0x4A / 255.0, 0x90 / 255.0, 0xE2 / 255.0)), 3.29, 0.01);
}
