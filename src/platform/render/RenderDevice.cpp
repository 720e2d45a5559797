#include "platform/render/RenderDevice.h"

#include <string>

#include "platform/core/Log.h"

namespace platform {

bool RenderDevice::ValidGeometry(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
  size_t corners = indices.empty() ? vertices.size() : indices.size();
  if (corners % 3 != 0) {
    Log::Error("RenderDevice: " + std::to_string(corners) + " corners do not make whole triangles");
    return false;
  }
  for (uint32_t index : indices) {
    if (index >= vertices.size()) {
      Log::Error("RenderDevice: index " + std::to_string(index) + " is past the " + std::to_string(vertices.size()) +
                 " vertices");
      return false;
    }
  }
  return true;
}

}  // namespace platform
