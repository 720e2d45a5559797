#pragma once
// Hair and hats: everything in the top strip of a face.
// Styles: 0 bald, 1 short, 2 fringe, 3 spiky, 4 curly, 5 side part, 6 mohawk, 7 bun,
// 8 beanie, 9 cap, 10 fedora.
#include "tools/artgen/Canvas.h"
#include "tools/artgen/FaceRecipe.h"

namespace artgen {

class HairPainter {
 public:
  explicit HairPainter(const FaceRecipe& recipe) : m_face(recipe) {}
  void Draw(Canvas& canvas) const;

 private:
  // The outer edge of a head of hair, from the left temple over the crown to the right one.
  void CapTop(Canvas& canvas) const;
  void DrawCap(Canvas& canvas, int edge) const;
  void DrawHat(Canvas& canvas) const;
  double Low() const;
  double Top() const { return m_face.crownTop - 6.0; }

  const FaceRecipe& m_face;
};

}  // namespace artgen
