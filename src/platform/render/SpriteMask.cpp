#include "platform/render/SpriteMask.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Transform.h"
#include "platform/render/MaterialRenderer.h"

namespace platform {

std::vector<SpriteMask*> SpriteMask::activeMasks() { return s_enabled.get(); }

void SpriteMask::OnEnable() {
  auto& list = s_enabled.get();
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void SpriteMask::OnDisable() { std::erase(s_enabled.get(), this); }

bool SpriteMask::AppliesTo(int sortingOrder) const {
  return !isCustomRangeActive || (sortingOrder > backSortingOrder && sortingOrder <= frontSortingOrder);
}

glm::mat4 SpriteMask::WorldToSpritePixels() const {
  if (!sprite) return glm::mat4(1.0f);
  glm::vec3 low = sprite->bounds().min();
  glm::mat4 toPixels = glm::scale(glm::mat4(1.0f), glm::vec3(sprite->pixelsPerUnit, sprite->pixelsPerUnit, 1.0f)) *
                       glm::translate(glm::mat4(1.0f), glm::vec3(-low.x, -low.y, 0.0f));
  return toPixels * transform().worldToLocalMatrix();
}

bool SpriteMask::CoversSpritePixel(glm::vec2 pixel) const {
  if (!sprite || !sprite->texture) return false;
  if (pixel.x < 0.0f || pixel.y < 0.0f || pixel.x >= sprite->rect.width || pixel.y >= sprite->rect.height) return false;
  int x = static_cast<int>(std::floor(sprite->rect.x + pixel.x));
  int y = static_cast<int>(std::floor(sprite->rect.y + pixel.y));
  return sprite->texture->GetPixel(x, y).a > alphaCutoff;
}

bool SpriteMask::Covers(const glm::vec3& world) const {
  return CoversSpritePixel(glm::vec2(WorldToSpritePixels() * glm::vec4(world, 1.0f)));
}

Bounds SpriteMask::bounds() const {
  if (!sprite) return {transform().position(), glm::vec3(0.0f)};
  Bounds area = sprite->bounds();
  return MaterialRenderer::PlaneBounds(transform().localToWorldMatrix(),
                                       Rect(area.min().x, area.min().y, area.size.x, area.size.y));
}

}  // namespace platform
