#include "platform/input/Letterbox.h"

#include <cmath>
#include <cstdint>

namespace platform {

PixelRect Letterbox::Fit(glm::ivec2 drawable, glm::ivec2 design) {
  if (drawable.x <= 0 || drawable.y <= 0 || design.x <= 0 || design.y <= 0) {
    return {drawable.x > 0 ? drawable.x / 2 : 0, drawable.y > 0 ? drawable.y / 2 : 0, 0, 0};
  }
  // Compare the proportions in whole numbers, so 540 x 960 fits exactly with no bars.
  int64_t wide = int64_t{drawable.x} * design.y;
  int64_t tall = int64_t{drawable.y} * design.x;
  int w = drawable.x;
  int h = drawable.y;
  if (wide > tall) {
    w = static_cast<int>(int64_t{drawable.y} * design.x / design.y);  // bars left and right
  } else if (tall > wide) {
    h = static_cast<int>(int64_t{drawable.x} * design.y / design.x);  // bars above and below
  }
  return {(drawable.x - w) / 2, (drawable.y - h) / 2, w, h};
}

float Letterbox::Scale(glm::ivec2 drawable, glm::ivec2 design) {
  PixelRect frame = Fit(drawable, design);
  if (frame.empty()) return 0.0f;
  return static_cast<float>(frame.w) / static_cast<float>(design.x);
}

}  // namespace platform
