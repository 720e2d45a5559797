#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace platform {

void CircleCollider2D::BuildShapes(glm::vec2 scale, ShapeSink& sink) const {
  float stretch = std::max(std::abs(scale.x), std::abs(scale.y));
  sink.AddCircle(offset * scale, radius * stretch);
}

void CircleCollider2D::AppendShapeKey(std::vector<float>& key) const { key.push_back(radius); }

}  // namespace platform
