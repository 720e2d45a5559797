#pragma once
// An outline as the art generator draws it: a path in its picture's design units (100
// across the picture, y running down from the top-left corner) made of moves (M), straight
// lines (L), cubic curves (C) and a close (Z), with absolute coordinates. The same text
// draws the picture of the outline and lays out the path the chalk follows over it, so the
// two always match.
#include <string>
#include <vector>

#include "platform/core/Spline.h"

namespace content {

struct OutlineKnots {
  std::vector<platform::BezierKnot> knots;
  bool closed = false;
};

class OutlinePath {
 public:
  // The knots round the picture's centre, y up, for a picture `size` world units across.
  // Parsing stops, with a log line, at anything it does not read.
  static OutlineKnots Parse(const std::string& path, float size);
};

}  // namespace content
