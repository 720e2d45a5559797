#include "platform/ui/UiWidgets.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

RectTransform& UiWidgets::Rect(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 position,
                               glm::vec2 size) {
  auto& rect = static_cast<RectTransform&>(GameObject::CreateWith<RectTransform>(name, &parent).transform());
  rect.SetAnchorMin(anchor);
  rect.SetAnchorMax(anchor);
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return rect;
}

RectTransform& UiWidgets::Stretched(const std::string& name, Transform& parent) {
  auto& rect = static_cast<RectTransform&>(GameObject::CreateWith<RectTransform>(name, &parent).transform());
  Stretch(rect);
  return rect;
}

void UiWidgets::Stretch(RectTransform& rect) {
  rect.SetAnchorMin({0.0f, 0.0f});
  rect.SetAnchorMax({1.0f, 1.0f});
  rect.SetAnchoredPosition({0.0f, 0.0f});
  rect.SetSizeDelta({0.0f, 0.0f});
}

Image& UiWidgets::Fill(RectTransform& rect, Color color) {
  Image& image = rect.gameObject().AddComponent<Image>();
  image.color = color;
  return image;
}

Text& UiWidgets::Label(RectTransform& rect, const std::string& text, int fontSize, Color color, TextAnchor alignment) {
  Text& label = rect.gameObject().AddComponent<Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  label.alignment = alignment;
  // A label only shows; presses go to what lies under it (its button).
  label.raycastTarget = false;
  return label;
}

RectTransform& UiWidgets::DialogCard(RectTransform& root, float dimming, glm::vec2 size) {
  Fill(Stretched("Backdrop", root), Color::Black().WithAlpha(dimming));
  RectTransform& card = Rect("Card", root, {0.5f, 0.5f}, {0.0f, 0.0f}, size);
  Fill(card, kCardColor);
  return card;
}

Button& UiWidgets::PushButton(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 position,
                              glm::vec2 size, const std::string& label, Color color) {
  RectTransform& rect = Rect(name, parent, anchor, position, size);
  Fill(rect, color);
  Button& button = rect.gameObject().AddComponent<Button>();
  Label(Stretched("Text", rect), label, static_cast<int>(size.y * 0.4f), Color::White());
  return button;
}

Text* UiWidgets::LabelOf(const Button& button) {
  Transform* label = button.transform().Find("Text");
  return label ? label->gameObject().GetComponent<Text>() : nullptr;
}

}  // namespace platform
