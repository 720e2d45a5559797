#pragma once
// One corner of a drawn triangle: where it lands on the target (pixels, origin top-left,
// y down), its tint, and where it samples the texture (0..1 across the texture).
#include <glm/vec2.hpp>
#include <type_traits>

#include "platform/core/Color32.h"

namespace platform {

struct Vertex {
  glm::vec2 position{0.0f};
  Color32 color{255, 255, 255, 255};
  glm::vec2 uv{0.0f};
};

// The backends hand vertex lists to the device as they are, with a stride.
static_assert(std::is_standard_layout_v<Vertex>);
static_assert(sizeof(Color32) == 4);

}  // namespace platform
