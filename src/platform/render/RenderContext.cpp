#include "platform/render/RenderContext.h"

#include <algorithm>
#include <string>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/RectangleSplit.h"
#include "platform/render/Texture.h"

namespace platform {
namespace {

// A corner closer than this to the camera plane (in clip w) cannot be drawn.
constexpr float kMinClipW = 1e-5f;

}  // namespace

RenderContext::RenderContext(std::shared_ptr<RenderDevice> device, const glm::mat4& viewProjection,
                             const Rect& viewport, const PixelRect& frame, const Camera* camera)
    : m_device(std::move(device)),
      m_viewProjection(viewProjection),
      m_viewport(viewport),
      m_frame(frame),
      m_camera(camera) {}

RenderContext RenderContext::ForCamera(std::shared_ptr<RenderDevice> device, const Camera& camera) {
  glm::ivec2 size = camera.targetSize();
  PixelRect frame = camera.targetTexture ? PixelRect{0, 0, size.x, size.y} : Screen::frame();
  return {std::move(device), camera.projectionMatrix() * camera.worldToCameraMatrix(), camera.pixelRect(), frame,
          &camera};
}

RenderContext RenderContext::ForScreen(std::shared_ptr<RenderDevice> device) {
  PixelRect frame = Screen::frame();
  glm::vec2 size(static_cast<float>(frame.w), static_cast<float>(frame.h));
  glm::mat4 pixels = glm::ortho(0.0f, size.x, 0.0f, size.y, -1.0f, 1.0f);
  return {std::move(device), pixels, Rect(0, 0, size.x, size.y), frame, nullptr};
}

glm::vec2 RenderContext::ToDevice(glm::vec2 up) const {
  return {static_cast<float>(m_frame.x) + up.x, static_cast<float>(m_frame.y + m_frame.h) - up.y};
}

glm::vec2 RenderContext::ToTargetPixels(const glm::vec3& world) const {
  glm::vec4 clip = m_viewProjection * glm::vec4(world, 1.0f);
  float w = clip.w != 0.0f ? clip.w : kMinClipW;
  glm::vec2 ndc(clip.x / w, clip.y / w);
  return ToDevice(m_viewport.PointAt(ndc * 0.5f + 0.5f));
}

float RenderContext::PixelsPerUnit(const glm::mat4& model) const {
  glm::vec3 origin(model * glm::vec4(0, 0, 0, 1));
  glm::vec3 unitX(model * glm::vec4(1, 0, 0, 1));
  return glm::distance(ToTargetPixels(origin), ToTargetPixels(unitX));
}

TextureId RenderContext::Resolve(Texture* texture) const {
  return texture ? texture->DeviceTexture(m_device) : TextureId{};
}

void RenderContext::DrawTriangles(Texture* texture, std::span<const MeshVertex> vertices,
                                  std::span<const uint32_t> indices, const glm::mat4& model, BlendMode blend) {
  if (vertices.empty()) return;
  size_t corners = indices.empty() ? vertices.size() : indices.size();
  if (corners % 3 != 0) {
    Log::Error("RenderContext: " + std::to_string(corners) + " corners do not make whole triangles");
    return;
  }
  TextureId id = Resolve(texture);
  if (texture && !id) return;  // a texture the device could not take draws nothing rather than a white block
  glm::mat4 toClip = m_viewProjection * model;
  m_vertices.clear();
  m_behind.assign(vertices.size(), false);
  bool anyBehind = false;
  for (size_t i = 0; i < vertices.size(); ++i) {
    const MeshVertex& v = vertices[i];
    glm::vec4 clip = toClip * glm::vec4(v.position, 1.0f);
    if (clip.w < kMinClipW) {
      m_behind[i] = true;
      anyBehind = true;
      clip.w = kMinClipW;
    }
    glm::vec2 ndc(clip.x / clip.w, clip.y / clip.w);
    glm::vec2 pixel = ToDevice(m_viewport.PointAt(ndc * 0.5f + 0.5f));
    if (snapToPixels) pixel = glm::round(pixel);
    m_vertices.push_back({pixel, Color32::From(v.color), {v.uv.x, 1.0f - v.uv.y}});
  }
  m_indices.clear();
  for (size_t i = 0; i < corners; i += 3) {
    uint32_t a = indices.empty() ? static_cast<uint32_t>(i) : indices[i];
    uint32_t b = indices.empty() ? static_cast<uint32_t>(i + 1) : indices[i + 1];
    uint32_t c = indices.empty() ? static_cast<uint32_t>(i + 2) : indices[i + 2];
    if (anyBehind && a < m_behind.size() && b < m_behind.size() && c < m_behind.size() &&
        (m_behind[a] || m_behind[b] || m_behind[c])) {
      continue;
    }
    m_indices.insert(m_indices.end(), {a, b, c});
  }
  if (m_indices.empty()) return;
  if (id) RectangleSplit::AlongTheFallingDiagonal(m_vertices, m_indices);
  m_device->DrawTriangles(id, m_vertices, m_indices, blend);
}

void RenderContext::DrawRect(Texture* texture, const Rect& area, const Rect& uv, Color color, const glm::mat4& model,
                             BlendMode blend) {
  // From the top-left corner round, as UIMesh::AddQuad stores them.
  const MeshVertex quad[4] = {
      {{area.xMin(), area.yMax(), 0}, color, {uv.xMin(), uv.yMax()}},
      {{area.xMax(), area.yMax(), 0}, color, {uv.xMax(), uv.yMax()}},
      {{area.xMax(), area.yMin(), 0}, color, {uv.xMax(), uv.yMin()}},
      {{area.xMin(), area.yMin(), 0}, color, {uv.xMin(), uv.yMin()}},
  };
  static constexpr uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
  DrawTriangles(texture, quad, kQuad, model, blend);
}

}  // namespace platform
