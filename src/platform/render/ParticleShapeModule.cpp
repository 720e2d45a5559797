#include "platform/render/ParticleShapeModule.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/Transform.h"

namespace platform {

void ParticleShapeModule::Sample(float a, float b, float c, glm::vec3& point, glm::vec3& direction) const {
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  switch (shapeType) {
    case ParticleSystemShapeType::Circle: {
      float theta = glm::radians(arc) * a;
      float inner = radius * (1.0f - std::clamp(radiusThickness, 0.0f, 1.0f));
      // Uniform over the ring's area: the square root spreads points evenly outwards.
      float r = std::sqrt(inner * inner + (radius * radius - inner * inner) * b);
      direction = {std::cos(theta), std::sin(theta), 0.0f};
      point = direction * r;
      break;
    }
    case ParticleSystemShapeType::Cone: {
      float across = a * 2.0f - 1.0f;
      float spread = glm::radians(angle) * across;
      point = {radius * across, 0.0f, 0.0f};
      direction = {std::sin(spread), std::cos(spread), 0.0f};
      break;
    }
    case ParticleSystemShapeType::Box:
      point = {a - 0.5f, b - 0.5f, c - 0.5f};
      direction = up;
      break;
    case ParticleSystemShapeType::Edge:
      point = {radius * (a * 2.0f - 1.0f), 0.0f, 0.0f};
      direction = up;
      break;
  }
  glm::quat turn = Transform::EulerToQuat(rotation);
  point = turn * (point * scale) + position;
  direction = glm::normalize(turn * direction);
}

}  // namespace platform
