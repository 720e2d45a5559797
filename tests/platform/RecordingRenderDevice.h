#pragma once
// The null device, keeping the vertices of every draw so tests can see what was drawn where.
#include <vector>

#include "platform/null/NullRenderDevice.h"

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

  std::vector<Draw> draws;
};

}  // namespace uitest
