#pragma once
// The triangles of a line through points: a band of the given width at each point,
// facing a viewer who looks along `viewDirection`, with mitred joints (a sharp turn's
// mitre is held to four times the half width), or joints rounded by `cornerVertices`,
// and ends rounded by `capVertices`. A loop joins the last point back to the first.
// U runs along the line (0 to 1 over its length, or world units when tiled); V is 1 on
// the band's left side and 0 on its right. Points closer than a hair to the one before
// are dropped; fewer than two points make no line.
#include <functional>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Color.h"
#include "platform/render/MeshVertex.h"

namespace platform {

struct LineStripStyle {
  // Both answer for a fraction of the line's length, 0 at its first point.
  std::function<float(float)> width = [](float) { return 1.0f; };
  std::function<Color(float)> color = [](float) { return Color::White(); };
  bool loop = false;
  int cornerVertices = 0;
  int capVertices = 0;
  bool tileTexture = false;
  glm::vec3 viewDirection{0.0f, 0.0f, 1.0f};
};

class LineStrip {
 public:
  // Replaces the contents of `vertices` and `indices` (three indices per triangle).
  static void Build(std::span<const glm::vec3> points, const LineStripStyle& style, std::vector<MeshVertex>& vertices,
                    std::vector<uint32_t>& indices);
};

}  // namespace platform
