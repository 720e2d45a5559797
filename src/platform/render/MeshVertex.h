#pragma once
// One corner of the geometry that renderers and UI graphics hand to the drawing context:
// a position in world (or model) space, a tint, and a UV with y up.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Color.h"

namespace platform {

struct MeshVertex {
  glm::vec3 position{0.0f};
  Color color = Color::White();
  glm::vec2 uv{0.0f};
};

}  // namespace platform
