#pragma once
// SDL's software renderer samples a textured upright rectangle wrongly when its two
// triangles meet along the rising diagonal (bottom-left to top-right on the target): the
// whole rectangle shows one edge of the picture. Each such pair of triangles is split
// along the other diagonal instead — the same corners and the same picture, provided
// the UVs and colours are those of a plain rectangle (otherwise the split is kept).
#include <cstdint>
#include <vector>

#include "platform/render/Vertex.h"

namespace platform {

class RectangleSplit {
 public:
  // Looks at the triangles two by two, as quads are usually listed.
  static void AlongTheFallingDiagonal(const std::vector<Vertex>& vertices, std::vector<uint32_t>& indices);

 private:
  struct Corners {
    int topLeft = -1, topRight = -1, bottomRight = -1, bottomLeft = -1;
  };
  // The corners of an upright rectangle that six indices name, or false.
  static bool Upright(const std::vector<Vertex>& vertices, const uint32_t* six, Corners& corners);
  static bool Plain(const std::vector<Vertex>& vertices, const Corners& c);
};

}  // namespace platform
