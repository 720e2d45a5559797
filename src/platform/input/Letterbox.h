#pragma once
// Frames the game's portrait view (1080 x 1920 in proportion) inside a drawable area of
// any shape: the largest rectangle of that proportion, centred, the rest left as bars.
#include <glm/vec2.hpp>

#include "platform/core/PixelRect.h"

namespace platform {

class Letterbox {
 public:
  static constexpr glm::ivec2 kDesignSize{1080, 1920};

  // Empty (at the centre) when the area or the design has no size.
  static PixelRect Fit(glm::ivec2 drawable, glm::ivec2 design = kDesignSize);
  // Drawable pixels per design unit for that frame; 0 when the frame is empty.
  static float Scale(glm::ivec2 drawable, glm::ivec2 design = kDesignSize);
};

}  // namespace platform
