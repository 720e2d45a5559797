#pragma once
// Draws the frame of a face: head outline, neck and collar, ears, chin. Each part
// keeps to its own strip of FaceLayout; only the head outline crosses strips, and it
// crosses every boundary at the same point in the same direction on every face.
#include "tools/artgen/Canvas.h"
#include "tools/artgen/FaceRecipe.h"

namespace artgen {

class FacePainter {
 public:
  explicit FacePainter(const FaceRecipe& recipe) : m_face(recipe) {}

  void HeadPath(Canvas& canvas) const;  // adds the closed outline of the head
  void DrawHead(Canvas& canvas) const;
  void DrawNeckAndCollar(Canvas& canvas) const;  // strip 4, behind the head
  void DrawEars(Canvas& canvas) const;           // strip 2, behind the head
  void DrawChin(Canvas& canvas) const;           // strip 4, in front: beard, dimple

 private:
  void ShirtPath(Canvas& canvas) const;
  void DrawCollar(Canvas& canvas) const;

  const FaceRecipe& m_face;
};

}  // namespace artgen
