/*
 * Holds the painting order of a face in one list of parts and runs it in two ways. DrawAll sends
 * each part straight to the target. Paint gives each part a blank layer, lays that layer over the
 * canvas and records the rows it touched, then measures the finished picture at the strip
 * boundaries. The result is returned as JSON whose keys keep the order in which they were added.
 */
#include "tools/artgen/FacePicture.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "tools/artgen/FaceLayout.h"
#include "tools/artgen/FacePainter.h"
#include "tools/artgen/FeaturePainter.h"
#include "tools/artgen/HairPainter.h"
#include "tools/artgen/MouthPainter.h"

namespace artgen {
namespace {

// The name becomes the part's key in the measurements, so names must be unique or a later part
// would overwrite an earlier one.
struct Part {
  const char* name;
  int strip;  // -1: the head, which spans them all
  std::function<void(Canvas&)> draw;
};

// Back to front.
std::vector<Part> Parts(const FaceRecipe& recipe) {
  // The painters are shared because std::function needs copyable captures and several parts use
  // the same one. They refer to the recipe, which must outlive the returned list.
  auto face = std::make_shared<FacePainter>(recipe);
  auto features = std::make_shared<FeaturePainter>(recipe);
  auto hair = std::make_shared<HairPainter>(recipe);
  auto mouth = std::make_shared<MouthPainter>(recipe);
  // Neck and ears come before the head, which overlaps them; hair, features and chin go on top of
  // it.
  return {
      {"collar", 4, [face](Canvas& c) { face->DrawNeckAndCollar(c); }},
      {"ears", 2, [face](Canvas& c) { face->DrawEars(c); }},
      {"head", -1, [face](Canvas& c) { face->DrawHead(c); }},
      {"hair", 0, [hair](Canvas& c) { hair->Draw(c); }},
      {"eyes", 1, [features](Canvas& c) { features->DrawEyes(c); }},
      {"nose", 2, [features](Canvas& c) { features->DrawNose(c); }},
      {"mouth", 3, [mouth](Canvas& c) { mouth->Draw(c); }},
      {"chin", 4, [face](Canvas& c) { face->DrawChin(c); }},
  };
}

// Rounds to the nearest pixel row. At 2.56 pixels a unit, design 20 is 51.2 and becomes row 51.
int Row(double designY, const Canvas& canvas) { return static_cast<int>(std::lround(designY * canvas.Unit())); }

}  // namespace

void FacePicture::DrawAll(Canvas& canvas, const FaceRecipe& recipe) {
  for (const Part& part : Parts(recipe)) part.draw(canvas);
}

// The path is only recorded; nothing is written to it here. The outline is measured on the canvas
// itself, so anything painted there beforehand counts too.
nlohmann::ordered_json FacePicture::Paint(Canvas& canvas, const FaceRecipe& recipe, const std::string& path) {
  nlohmann::ordered_json info;
  info["path"] = path;
  info["width"] = canvas.Width();
  info["height"] = canvas.Height();
  nlohmann::ordered_json strips = nlohmann::ordered_json::array();
  for (int s = 0; s < FaceLayout::kStrips; ++s) {
    // The last row is inclusive, hence the -1: at 2.56 pixels a unit strip 0 is rows 0 to 50 and
    // strip 1 starts at 51.
    strips.push_back({Row(FaceLayout::StripTop(s), canvas), Row(FaceLayout::StripBottom(s), canvas) - 1});
  }
  info["strips"] = strips;

  nlohmann::ordered_json parts = nlohmann::ordered_json::object();
  for (const Part& part : Parts(recipe)) {
    Canvas layer(canvas.Width(), canvas.Height());
    part.draw(layer);
    canvas.Composite(layer);
    int first = 0, last = 0;
    nlohmann::ordered_json rows = nullptr;
    // Threshold 0 counts even the faintest edge pixel. A part that drew nothing, such as a chin
    // with neither beard nor dimple, keeps null rows.
    if (layer.OpaqueRows(0, first, last)) rows = {first, last};
    parts[part.name] = {{"strip", part.strip}, {"rows", rows}};
  }
  info["parts"] = parts;

  // The outline of the whole picture on the last row of each strip and the first of the next.
  nlohmann::ordered_json outline = nlohmann::ordered_json::array();
  for (int s = 1; s < FaceLayout::kStrips; ++s) {
    const int boundary = Row(FaceLayout::StripTop(s), canvas);
    for (int row : {boundary - 1, boundary}) {
      int left = -1, right = -1;
      // Above 127 means at least half opaque, so soft edge pixels don't widen the measured
      // outline.
      canvas.OpaqueColumns(row, 127, left, right);
      outline.push_back({{"row", row}, {"left", left}, {"right", right}});
    }
  }
  info["outline"] = outline;
  return info;
}

}  // namespace artgen
