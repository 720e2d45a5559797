#include "platform/render/LineRenderer.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderContext.h"

namespace platform {

void LineRenderer::SetPositionCount(int count) { m_positions.resize(static_cast<size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
  if (index < 0 || index >= positionCount()) {
    Log::Error("LineRenderer.SetPosition: index " + std::to_string(index) + " is outside the " +
               std::to_string(positionCount()) + " points");
    return;
  }
  m_positions[static_cast<size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return glm::vec3(0.0f);
  return m_positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const glm::vec3> positions) {
  m_positions.assign(positions.begin(), positions.end());
}

int LineRenderer::GetPositions(std::span<glm::vec3> out) const {
  size_t count = std::min(out.size(), m_positions.size());
  std::copy_n(m_positions.begin(), count, out.begin());
  return static_cast<int>(count);
}

float LineRenderer::WidthAt(float t) const {
  float width = widthCurve.length() > 0 ? widthCurve.Evaluate(t) : startWidth + (endWidth - startWidth) * t;
  return width * widthMultiplier;
}

Color LineRenderer::ColorAt(float t) const {
  if (!colorGradient.colorKeys().empty() || !colorGradient.alphaKeys().empty()) return colorGradient.Evaluate(t);
  return Color::LerpUnclamped(startColor, endColor, t);
}

void LineRenderer::BakeMesh(std::vector<MeshVertex>& vertices, std::vector<uint32_t>& indices,
                            const glm::vec3& viewDirection) const {
  LineStripStyle style;
  style.width = [this](float t) { return WidthAt(t); };
  style.color = [this](float t) { return ColorAt(t); };
  style.loop = loop;
  style.cornerVertices = numCornerVertices;
  style.capVertices = numCapVertices;
  style.tileTexture = textureMode == LineTextureMode::Tile;
  style.viewDirection = viewDirection;
  LineStrip::Build(m_positions, style, vertices, indices);
}

glm::mat4 LineRenderer::Model() const { return useWorldSpace ? glm::mat4(1.0f) : transform().localToWorldMatrix(); }

Bounds LineRenderer::bounds() const {
  if (m_positions.empty()) return Renderer::bounds();
  glm::mat4 model = Model();
  Bounds box{glm::vec3(model * glm::vec4(m_positions.front(), 1.0f)), glm::vec3(0.0f)};
  float widest = 0.0f;
  for (size_t i = 0; i < m_positions.size(); ++i) {
    box.Encapsulate(glm::vec3(model * glm::vec4(m_positions[i], 1.0f)));
    float t = m_positions.size() > 1 ? static_cast<float>(i) / static_cast<float>(m_positions.size() - 1) : 0.0f;
    widest = std::max(widest, WidthAt(t));
  }
  box.size += glm::vec3(widest, widest, 0.0f);
  return box;
}

void LineRenderer::Draw(RenderContext& context) {
  glm::mat4 model = Model();
  glm::vec3 view(0.0f, 0.0f, 1.0f);
  if (const Camera* camera = context.camera()) view = camera->transform().forward();
  // The view in the points' own space, so the band faces the camera however the object turns.
  glm::vec3 localView = glm::vec3(glm::inverse(model) * glm::vec4(view, 0.0f));
  BakeMesh(m_vertices, m_indices, localView);
  if (m_indices.empty()) return;
  DrawThroughMaterial(context, nullptr, m_vertices, m_indices, model);
}

}  // namespace platform
