#pragma once
// Rank badges: bronze, silver, gold, then a jewelled one, each a police star, shield
// or seal with one to three small stars for the step within the metal.
#include "tools/artgen/Canvas.h"

namespace artgen {

class BadgePainter {
 public:
  static void Draw(Canvas& canvas, int rank);
};

}  // namespace artgen
