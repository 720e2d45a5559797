#pragma once
// A collider shaped by a closed outline of `points` (offset by `offset`, in the object's
// frame). The outline may be concave; it is cut into triangles for the physics.
#include <array>
#include <vector>

#include "platform/physics/Collider2D.h"

namespace platform {

class PolygonCollider2D : public Collider2D {
 public:
  // set by content
  std::vector<glm::vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

  void BuildShapes(glm::vec2 scale, ShapeSink& sink) const override;
  void AppendShapeKey(std::vector<float>& key) const override;

  // Cuts a simple outline (either winding) into counter-clockwise triangles; an outline
  // with fewer than three distinct corners gives none.
  static std::vector<std::array<glm::vec2, 3>> Triangulate(std::vector<glm::vec2> outline);
};

}  // namespace platform
