#pragma once
// "UI/AreaMask": the guide's dark overlay with a hole over the thing it points at. The
// overlay is drawn in its colour everywhere except the hole: the unit square of hole
// space, reached from the object's own space by "internalWorldToMaskMatrix". A rect hole
// is clear inside the square and its edge softens outwards over half of the attenuation
// ("internalClipAtten" x) measured in hole sizes, so attenuation 0 is a hard edge. A sprite
// hole ("_MaskTex", with "_Offset" placing the sprite's area in its texture: size x, y,
// then position x, y, as fractions of the texture) is as clear as the sprite is opaque.
// While "internalClipAtten" y is 0 there is no hole at all.
//
// The overlay's transparency is worked out on the CPU, one value per target pixel it
// covers, and kept until the hole, the attenuation, the sprite or the overlay's place on
// the target changes; the overlay is plain colour (its own texture is not shown).
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Shader.h"

namespace platform {

class Texture2D;

class AreaMaskShader : public Shader {
 public:
  AreaMaskShader() : Shader("UI/AreaMask") {}

  void InitProperties(Material& material) const override;
  void Draw(RenderContext& context, const Material& material, Texture* texture, std::span<const MeshVertex> vertices,
            std::span<const uint32_t> indices, const glm::mat4& model) const override;

  // How clear the overlay is (0 covered, 1 clear) at a point of hole space.
  static float HoleClearance(glm::vec2 holePoint, float attenuation, const Texture2D* maskTexture, glm::vec4 offset);
};

}  // namespace platform
