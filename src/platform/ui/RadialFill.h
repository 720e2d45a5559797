#pragma once
// The geometry of a radial fill: a fan from the fill's centre (the rectangle's centre, the
// middle of one edge, or a corner) sweeping `amount` of the full turn, half turn or
// quarter turn, clockwise or not. Angles are measured in the rectangle stretched to a
// square about that centre, so equal amounts cover equal areas: a quarter of a full
// turn covers a quarter of the rectangle whatever its shape.
#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/ui/UIMesh.h"

namespace platform {

class RadialFill {
 public:
  // Turn: 360, 180 or 90 degrees; origin: the value of the image's fill origin for it.
  static void Build(UIMesh& mesh, const Rect& area, const Rect& uv, Color color, int turnDegrees, int origin,
                    bool clockwise, float amount);
};

}  // namespace platform
