/*
 * Hangs a picture behind a step as a child object and returns its renderer, so the caller can go
 * on adjusting it.
 */
#include "content/minigames/StepBackdrop.h"

#include <glm/vec3.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace content {

platform::SpriteRenderer& StepBackdrop::Build(platform::Transform& step, const std::string& picture) {
  platform::GameObject& background = platform::GameObject::Create("Background", &step);
  // A little behind the step's own pieces.
  background.transform().SetLocalPosition({0.0f, 0.0f, 1.0f});
  // A picture 540 pixels wide is 5.4 units; scaled by 100/96 it is 5.625 units, which at 96 pixels
  // a unit is 540 again.
  background.transform().SetLocalScale(glm::vec3(kScale));
  auto& renderer = background.AddComponent<platform::SpriteRenderer>();
  renderer.sprite = platform::Resources::Load<platform::Sprite>(picture);
  renderer.sortingOrder = kOrder;
  return renderer;
}

}  // namespace content
