#include "platform/render/MaterialRenderer.h"

namespace platform {

const std::shared_ptr<Material>& MaterialRenderer::sharedMaterial() {
  if (!m_material) m_material = std::make_shared<Material>();
  return m_material;
}

void MaterialRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  m_material = std::move(material);
  m_ownsMaterial = false;
}

void MaterialRenderer::SetMaterial(std::shared_ptr<Material> material) {
  m_material = std::move(material);
  m_ownsMaterial = m_material != nullptr;
}

Material& MaterialRenderer::material() {
  if (!m_ownsMaterial) {
    m_material = m_material ? std::make_shared<Material>(*m_material) : std::make_shared<Material>();
    m_ownsMaterial = true;
  }
  return *m_material;
}

const Material& MaterialRenderer::drawnMaterial() const {
  static const Material plain;
  return m_material ? *m_material : plain;
}

void MaterialRenderer::DrawThroughMaterial(RenderContext& context, Texture* texture,
                                           std::span<const MeshVertex> vertices, std::span<const uint32_t> indices,
                                           const glm::mat4& model) const {
  const Material& material = drawnMaterial();
  material.shader()->Draw(context, material, texture, vertices, indices, model);
}

}  // namespace platform

namespace platform {

void MaterialRenderer::DrawQuadThroughMaterial(RenderContext& context, Texture* texture, const Rect& area,
                                               const Rect& uv, Color color, const glm::mat4& model) const {
  const MeshVertex corners[4] = {
      {{area.xMin(), area.yMin(), 0}, color, {uv.xMin(), uv.yMin()}},
      {{area.xMin(), area.yMax(), 0}, color, {uv.xMin(), uv.yMax()}},
      {{area.xMax(), area.yMax(), 0}, color, {uv.xMax(), uv.yMax()}},
      {{area.xMax(), area.yMin(), 0}, color, {uv.xMax(), uv.yMin()}},
  };
  static constexpr uint32_t kQuad[6] = {0, 1, 2, 2, 3, 0};
  DrawThroughMaterial(context, texture, corners, kQuad, model);
}

Bounds MaterialRenderer::PlaneBounds(const glm::mat4& model, const Rect& area) {
  auto at = [&](float x, float y) { return glm::vec3(model * glm::vec4(x, y, 0.0f, 1.0f)); };
  Bounds box{at(area.xMin(), area.yMin()), glm::vec3(0.0f)};
  box.Encapsulate(at(area.xMax(), area.yMin()));
  box.Encapsulate(at(area.xMin(), area.yMax()));
  box.Encapsulate(at(area.xMax(), area.yMax()));
  return box;
}

}  // namespace platform
