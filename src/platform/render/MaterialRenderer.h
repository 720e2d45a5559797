#pragma once
// A world renderer that draws through a material (sprites, quads, lines, particles).
// Several renderers may share one material, so tinting the shared material tints them
// all; asking for `material()` gives the renderer its own copy first (made once), so a
// change to it shows on this renderer alone. Given no material it draws with the plain
// shader in white, and asking for its shared material then gives it a plain one.
#include <memory>
#include <span>

#include <glm/mat4x4.hpp>

#include "platform/core/Rect.h"
#include "platform/render/Material.h"
#include "platform/render/MeshVertex.h"
#include "platform/render/Renderer.h"

namespace platform {

class MaterialRenderer : public Renderer {
 public:
  const std::shared_ptr<Material>& sharedMaterial();
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own material: a copy of the shared one, made the first time.
  Material& material();
  // Makes `material` this renderer's own (no copy is made of it later).
  void SetMaterial(std::shared_ptr<Material> material);

  // The world box of a rectangle of an object's plane placed by `model`.
  static Bounds PlaneBounds(const glm::mat4& model, const Rect& area);

  // The material's main texture.
  Texture* drawnTexture() const override { return drawnMaterial().mainTexture().get(); }

 protected:
  // Draws triangles of the object's space, placed by `model`, through the material;
  // `texture` stands for the material's main texture when given (a sprite's picture).
  void DrawThroughMaterial(RenderContext& context, Texture* texture, std::span<const MeshVertex> vertices,
                           std::span<const uint32_t> indices, const glm::mat4& model) const;
  // The same for one rectangle of the object's plane showing the texture's UV window `uv`.
  void DrawQuadThroughMaterial(RenderContext& context, Texture* texture, const Rect& area, const Rect& uv, Color color,
                               const glm::mat4& model) const;
  // The material it draws with now.
  const Material& drawnMaterial() const;

 private:
  std::shared_ptr<Material> m_material;
  bool m_ownsMaterial = false;
};

}  // namespace platform
