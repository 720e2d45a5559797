#include "platform/ui/UIMesh.h"

#include <cmath>

namespace platform {

float UIMesh::Area() const {
  float area = 0.0f;
  for (size_t i = 0; i + 2 < m_indices.size(); i += 3) {
    glm::vec3 a = m_vertices[m_indices[i]].position;
    glm::vec3 b = m_vertices[m_indices[i + 1]].position;
    glm::vec3 c = m_vertices[m_indices[i + 2]].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

}  // namespace platform
