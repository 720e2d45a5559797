#pragma once
// Where new particles appear and which way they set off, in the system's own space. The
// game is seen from the front (x right, y up), so every shape lies in that plane and
// throws its particles upwards (+y) unless its rotation turns it:
// - Circle: anywhere within `radius` (only near the rim as `radiusThickness` goes to 0),
//   within `arc` degrees from +x, flying outwards from the centre;
// - Cone: from a base `radius` wide either side of the centre, flying up and spreading
//   outwards up to `angle` degrees at the base's ends (a fan);
// - Box: anywhere within the unit box scaled by `scale`, flying up;
// - Edge: anywhere on a line `radius` either side of the centre along x, flying up.
// `scale` stretches every shape; `position` and `rotation` (degrees) place it.
#include <glm/vec3.hpp>

namespace platform {

enum class ParticleSystemShapeType { Circle, Cone, Box, Edge };

struct ParticleShapeModule {
  bool enabled = true;
  ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
  float radius = 1.0f;
  float radiusThickness = 1.0f;
  float angle = 25.0f;
  float arc = 360.0f;
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};
  glm::vec3 scale{1.0f};

  // A start point and a unit direction for three draws in 0..1.
  void Sample(float a, float b, float c, glm::vec3& point, glm::vec3& direction) const;
};

}  // namespace platform
