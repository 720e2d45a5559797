#pragma once
// Fingerprints: light ridges on a dark fingertip pad, in one of three patterns
// (whorl, loop, arch) with the core, spacing and breaks chosen by the seed.
#include <cstdint>
#include <vector>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Rng.h"

namespace artgen {

class FingerprintPainter {
 public:
  static void Draw(Canvas& canvas, uint64_t seed);

 private:
  // One ridge as points, drawn with small gaps here and there.
  static void DrawRidge(Canvas& canvas, const std::vector<double>& xy, Rng& rng);
};

}  // namespace artgen
