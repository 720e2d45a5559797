#include "platform/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Transform.h"

namespace platform {
namespace {

Rect AreaOf(const Sprite& sprite) {
  Bounds b = sprite.bounds();
  return {b.min().x, b.min().y, b.size.x, b.size.y};
}

}  // namespace

glm::mat4 SpriteRenderer::SpriteModel() const {
  glm::vec3 mirror(flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f, 1.0f);
  return glm::scale(transform().localToWorldMatrix(), mirror);
}

Bounds SpriteRenderer::bounds() const {
  if (!sprite) return Renderer::bounds();
  return PlaneBounds(SpriteModel(), AreaOf(*sprite));
}

void SpriteRenderer::Draw(RenderContext& context) {
  if (!sprite || !sprite->texture) return;
  glm::mat4 model = SpriteModel();
  Rect area = AreaOf(*sprite);
  Rect uv = sprite->uvRect();
  Texture* picture = sprite->texture.get();
  if (maskInteraction != SpriteMaskInteraction::None) {
    picture = m_masked.Picture(*sprite, model, maskInteraction, sortingOrder);
    uv = {0.0f, 0.0f, 1.0f, 1.0f};
  }
  DrawQuadThroughMaterial(context, picture, area, uv, color, model);
}

}  // namespace platform
