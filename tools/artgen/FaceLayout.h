#pragma once
// The fixed frame every face is drawn in, so that the five horizontal strips of any
// two faces fit together: strip boundaries, and the points and directions where the
// head outline crosses them. Design units: the picture is 100 x 100.
#include <array>

namespace artgen {

struct FaceLayout {
  static constexpr int kStrips = 5;
  static constexpr double kStripHeight = 100.0 / kStrips;
  // Strips: 0 hair, 1 brows and eyes, 2 nose and ears, 3 mouth, 4 chin, neck and collar.
  static constexpr double StripTop(int strip) { return strip * kStripHeight; }
  static constexpr double StripBottom(int strip) { return (strip + 1) * kStripHeight; }
  // Everything but the head outline keeps this far inside its own strip.
  static constexpr double kMargin = 1.4;

  static constexpr double kCentre = 50.0;
  // Half-width of the head where its outline crosses each inner boundary (20, 40, 60, 80),
  // and the outline's direction there going down the right side (dx per unit of dy).
  static constexpr std::array<double, kStrips - 1> kHalfWidth = {31.0, 33.0, 32.0, 26.0};
  static constexpr std::array<double, kStrips - 1> kSlope = {0.42, 0.0, -0.12, -0.55};
};

}  // namespace artgen
