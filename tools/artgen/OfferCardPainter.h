#pragma once
// The picture of a case offer: the unknown culprit's silhouette on a coloured card,
// with a question mark. Secret cases have a night-sky card with stars.
#include <cstdint>

#include "tools/artgen/Canvas.h"

namespace artgen {

class OfferCardPainter {
 public:
  static void Draw(Canvas& canvas, uint64_t seed, bool secret);
};

}  // namespace artgen
