#pragma once
// The geometry a UI graphic builds for itself each time it is drawn: corners in the
// graphic's own rectangle space and triangles over them.
#include <cstdint>
#include <vector>

#include "platform/render/MeshVertex.h"

namespace platform {

class UIMesh {
 public:
  void Clear() {
    m_vertices.clear();
    m_indices.clear();
  }
  uint32_t AddVert(const MeshVertex& vertex) {
    m_vertices.push_back(vertex);
    return static_cast<uint32_t>(m_vertices.size() - 1);
  }
  void AddVert(glm::vec2 position, Color color, glm::vec2 uv) { AddVert(MeshVertex{{position, 0.0f}, color, uv}); }
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { m_indices.insert(m_indices.end(), {a, b, c}); }
  // Four corners in order around the quad (bottom-left, top-left, top-right, bottom-right),
  // split along the diagonal from the top-left corner, the split the software renderer
  // draws right (see RectangleSplit).
  void AddQuad(const MeshVertex& bl, const MeshVertex& tl, const MeshVertex& tr, const MeshVertex& br) {
    uint32_t first = AddVert(tl);
    AddVert(tr);
    AddVert(br);
    AddVert(bl);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
  }

  std::vector<MeshVertex>& vertices() { return m_vertices; }
  const std::vector<MeshVertex>& vertices() const { return m_vertices; }
  const std::vector<uint32_t>& indices() const { return m_indices; }
  int triangleCount() const { return static_cast<int>(m_indices.size() / 3); }
  // The area its triangles cover, counted once per triangle (used to check fills).
  float Area() const;

 private:
  std::vector<MeshVertex> m_vertices;
  std::vector<uint32_t> m_indices;
};

}  // namespace platform
