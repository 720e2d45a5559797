#include "content/minigames/MinigameParts.h"

#include "content/scenes/Skin.h"
#include "platform/core/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiWidgets.h"

namespace content {

platform::GameObject& MinigameParts::Child(const std::string& name, platform::Transform& parent, glm::vec3 position) {
  platform::GameObject& object = platform::GameObject::Create(name, &parent);
  object.transform().SetLocalPosition(position);
  return object;
}

platform::SpriteRenderer& MinigameParts::AddSprite(platform::GameObject& object, const std::string& picture,
                                                   int order) {
  auto& renderer = object.AddComponent<platform::SpriteRenderer>();
  renderer.sprite = platform::Resources::Load<platform::Sprite>(picture);
  renderer.sortingOrder = order;
  return renderer;
}

RectTransformSizeLerp& MinigameParts::OpeningGlide(platform::RectTransform& rect, glm::vec2 open) {
  auto& glide = rect.gameObject().AddComponent<RectTransformSizeLerp>();
  glide.m_rect = rect;
  glide.m_sizes = {{open.x, 0.0f}, open};
  glide.m_damp = kOpeningDamp;
  return glide;
}

MinigameParts::Banner MinigameParts::TitleBanner(platform::RectTransform& root, glm::vec2 position, float width,
                                                 const std::string& text) {
  platform::Text& label = Skin::TitlePlate(root, position, width, text);
  label.raycastTarget = false;
  auto& plate = static_cast<platform::RectTransform&>(*label.transform().parent());
  plate.GetComponent<platform::Image>()->raycastTarget = false;
  return {label, plate};
}

MinigameParts::Banner MinigameParts::TitleRibbon(platform::RectTransform& root, float y, const std::string& label,
                                                 const std::string& text) {
  platform::RectTransform& bar = platform::UiWidgets::Rect("TitleBar", root, {0.5f, 1.0f}, {0.0f, y}, kRibbonSize);
  Skin::TitleBar(bar).raycastTarget = false;
  platform::Text& title = Skin::TitleText(bar, label, text);
  title.raycastTarget = false;
  return {title, bar};
}

}  // namespace content
