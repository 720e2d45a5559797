#pragma once
// DNA profiles: a gel with four lanes of glowing bands. The lanes sit at the same
// place on every profile and no band crosses a strip boundary, so the five strips of
// any two profiles fit together.
#include <cstdint>

#include "tools/artgen/Canvas.h"

namespace artgen {

class DnaPainter {
 public:
  static void Draw(Canvas& canvas, uint64_t seed);
};

}  // namespace artgen
