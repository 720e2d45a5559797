#pragma once
// "Metaballs/Composite": shows the metaballs' off-screen picture (the global texture
// "_MetaballRT") as merged liquid in the colours "_Color0", "_Color1" and "_Color2" of its
// three channels, at the opacity "_Alpha" (see MetaballsComposite; "_Threshold" and
// "_Softness" shape the liquid's rim). The object it draws is a window onto that picture:
// each point shows the picture's pixel under it on the screen, as the camera that drew
// the blobs saw it. With no picture published nothing is drawn.
#include "platform/render/Shader.h"

namespace platform {

class MetaballsCompositeShader : public Shader {
 public:
  MetaballsCompositeShader() : Shader("Metaballs/Composite") {}

  void InitProperties(Material& material) const override;
  void Draw(RenderContext& context, const Material& material, Texture* texture, std::span<const MeshVertex> vertices,
            std::span<const uint32_t> indices, const glm::mat4& model) const override;
};

}  // namespace platform
