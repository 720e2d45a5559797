#include "platform/physics/BoxCollider2D.h"

#include <glm/common.hpp>

namespace platform {

void BoxCollider2D::BuildShapes(glm::vec2 scale, ShapeSink& sink) const {
  sink.AddBox(offset * scale, glm::abs(size * scale) * 0.5f);
}

void BoxCollider2D::AppendShapeKey(std::vector<float>& key) const {
  key.push_back(size.x);
  key.push_back(size.y);
}

}  // namespace platform
