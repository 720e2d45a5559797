#pragma once
// The mouth strip of a face (strip 3): the mouth, a gold tooth, the moustache.
#include "tools/artgen/Canvas.h"
#include "tools/artgen/FaceRecipe.h"

namespace artgen {

class MouthPainter {
 public:
  explicit MouthPainter(const FaceRecipe& recipe) : m_face(recipe) {}
  void Draw(Canvas& canvas) const;

 private:
  void DrawMoustache(Canvas& canvas) const;

  const FaceRecipe& m_face;
};

}  // namespace artgen
