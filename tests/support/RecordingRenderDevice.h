#pragma once
// The null device, keeping the vertices of every draw so tests can see what was drawn where.
#include <vector>

#include <glm/common.hpp>

#include "platform/render/NullRenderDevice.h"

namespace uitest {

class RecordingRenderDevice : public platform::NullRenderDevice {
 public:
  struct Draw {
    platform::TextureId texture;
    platform::TextureId target;
    std::vector<platform::Vertex> vertices;
    std::vector<uint32_t> indices;
  };

  using NullRenderDevice::NullRenderDevice;

  void DrawTriangles(platform::TextureId texture, std::span<const platform::Vertex> vertices,
                     std::span<const uint32_t> indices, platform::BlendMode blend) override {
    NullRenderDevice::DrawTriangles(texture, vertices, indices, blend);
    draws.push_back({texture, RenderTarget(), {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}});
  }

  // The corners of the box around a draw's vertices (device pixels, y down).
  static glm::vec2 TopLeft(const Draw& d) {
    glm::vec2 p(1e9f);
    for (auto& v : d.vertices) p = glm::min(p, v.position);
    return p;
  }
  static glm::vec2 BottomRight(const Draw& d) {
    glm::vec2 p(-1e9f);
    for (auto& v : d.vertices) p = glm::max(p, v.position);
    return p;
  }

  std::vector<Draw> draws;
};

}  // namespace uitest
