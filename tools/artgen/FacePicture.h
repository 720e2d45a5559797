#pragma once
// A whole face: its parts drawn strip by strip on separate layers, put together in
// order, and measured, so that the build can show every face keeps to the strips.
#include <nlohmann/json.hpp>
#include <string>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/FaceRecipe.h"

namespace artgen {

class FacePicture {
 public:
  // Draws every part straight onto the canvas, back to front (used for silhouettes).
  static void DrawAll(Canvas& canvas, const FaceRecipe& recipe);

  // Draws the face as the picture at path and answers its measurements: the rows of
  // each strip, the rows each part covers, and where the picture's outline lies on
  // the rows either side of every strip boundary.
  static nlohmann::ordered_json Paint(Canvas& canvas, const FaceRecipe& recipe, const std::string& path);
};

}  // namespace artgen
