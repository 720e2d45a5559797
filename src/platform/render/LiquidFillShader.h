#pragma once
// "Liquid/Fill": a liquid standing in its container up to "_LiquidHeight", a fraction of
// the object's own height (0 empty, 1 full). The object's triangles are cut level at
// that height and only the part below is drawn, so the surface is a straight line
// whatever the resolution; the rest is the plain drawing.
#include <vector>

#include "platform/render/Shader.h"

namespace platform {

class LiquidFillShader : public Shader {
 public:
  LiquidFillShader() : Shader("Liquid/Fill") {}

  void InitProperties(Material& material) const override;
  void Draw(RenderContext& context, const Material& material, Texture* texture, std::span<const MeshVertex> vertices,
            std::span<const uint32_t> indices, const glm::mat4& model) const override;

  // The triangles (three indices each, or three vertices each with no indices) cut at
  // `height` of their own span in y: what lies below, as a plain triangle list.
  static void CutBelow(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices, float height,
                       std::vector<MeshVertex>& outVertices, std::vector<uint32_t>& outIndices);
};

}  // namespace platform
