#pragma once
// SDL's software renderer takes two triangles in a row that share a side and make an upright
// rectangle of one colour for a rectangle copy of the picture. A copy reads the picture from
// the UVs of the top-left and bottom-right corners, so it can mirror the picture but never turn
// it, and with the triangles meeting along the rising diagonal (bottom-left to top-right on the
// target) it shows one edge of the picture over the whole rectangle. So each such pair is split
// along the falling diagonal instead (the same corners and the same picture), and a pair whose
// picture is turned on the screen (a copy would show it mirrored) is kept from looking like a
// rectangle: its second triangle gets corners of its own and the two are drawn as triangles.
#include <cstdint>
#include <vector>

#include "platform/render/Vertex.h"

namespace platform {

class RectangleSplit {
 public:
  // Looks at the triangles two by two, as quads are usually listed; may add vertices.
  static void AlongTheFallingDiagonal(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices);

 private:
  struct Corners {
    int topLeft = -1, topRight = -1, bottomRight = -1, bottomLeft = -1;
  };
  // The corners of an upright rectangle that six indices name, or false.
  static bool Upright(const std::vector<Vertex>& vertices, const uint32_t* six, Corners& corners);
  static bool OneColour(const std::vector<Vertex>& vertices, const Corners& c);
  static bool Plain(const std::vector<Vertex>& vertices, const Corners& c);
  // The picture runs along the rectangle's sides: a copy of it, mirrored or not, shows it.
  static bool Copyable(const std::vector<Vertex>& vertices, const Corners& c);
  static void Apart(std::vector<Vertex>& vertices, uint32_t* six);
};

}  // namespace platform
