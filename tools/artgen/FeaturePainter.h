#pragma once
// The features of the upper face, each in its own strip: brows, eyes and glasses
// (strip 1), nose, cheeks and their marks (strip 2).
#include "tools/artgen/Canvas.h"
#include "tools/artgen/FaceRecipe.h"

namespace artgen {

class FeaturePainter {
 public:
  explicit FeaturePainter(const FaceRecipe& recipe) : m_face(recipe) {}

  void DrawEyes(Canvas& canvas) const;
  void DrawNose(Canvas& canvas) const;

 private:
  void DrawBrows(Canvas& canvas) const;
  void DrawEye(Canvas& canvas, double cx, int side) const;
  void DrawGlasses(Canvas& canvas) const;
  void DrawEyepatch(Canvas& canvas) const;

  const FaceRecipe& m_face;
};

}  // namespace artgen
