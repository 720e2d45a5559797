#include "platform/host/AdPlaceholder.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiWidgets.h"

namespace platform {

AdPlaceholder& AdPlaceholder::Create(Transform& parent, const std::string& name, const std::string& label,
                                     Color color) {
  RectTransform& rect = UiWidgets::Rect(name, parent, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  // Like the publisher's own view, it takes the presses that land on it.
  UiWidgets::Fill(rect, color);
  UiWidgets::Label(UiWidgets::Stretched("Label", rect), label, 40, Color::White());
  AdPlaceholder& placeholder = rect.gameObject().AddComponent<AdPlaceholder>();
  rect.gameObject().SetActive(false);
  return placeholder;
}

void AdPlaceholder::ShowAlongBottom(float height) {
  auto& rect = static_cast<RectTransform&>(transform());
  rect.SetAnchorMin({0.0f, 0.0f});
  rect.SetAnchorMax({1.0f, 0.0f});
  rect.SetPivot({0.5f, 0.0f});
  rect.SetAnchoredPosition({0.0f, 0.0f});
  rect.SetSizeDelta({0.0f, height});
  gameObject().SetActive(true);
}

void AdPlaceholder::ShowOverPixels(glm::vec2 position, glm::vec2 size) {
  Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  float scale = canvas ? canvas->rootCanvas().effectiveScaleFactor() : 1.0f;
  if (!(scale > 0.0f)) scale = 1.0f;
  auto& rect = static_cast<RectTransform&>(transform());
  rect.SetAnchorMin({0.0f, 0.0f});
  rect.SetAnchorMax({0.0f, 0.0f});
  rect.SetPivot({0.0f, 0.0f});
  rect.SetAnchoredPosition(position / scale);
  rect.SetSizeDelta(size / scale);
  gameObject().SetActive(true);
}

void AdPlaceholder::Hide() { gameObject().SetActive(false); }

bool AdPlaceholder::shown() const { return gameObject().activeSelf(); }

}  // namespace platform
