#include "ui/TextUnderLine.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

void TextUnderLine::CreatUnderLine() {
  if (!targetText) return;
  platform::Text& clone = CloneLabel(*targetText);

  auto& rect = static_cast<platform::RectTransform&>(clone.transform());
  rect.SetAnchoredPosition3D(glm::vec3(0.0f));
  rect.SetAnchorMax(glm::vec2(1.0f));
  rect.SetAnchorMin(glm::vec2(0.0f));
  rect.SetOffsetMax(glm::vec2(0.0f));
  rect.SetOffsetMin(glm::vec2(0.0f));
  rect.SetLocalScale(glm::vec3(1.0f));

  clone.text = "_";
  const float underscoreWidth = clone.preferredWidth();
  const long n = underscoreWidth > 0.0f ? std::lround(targetText->preferredWidth() / underscoreWidth) : 0;
  clone.text.append(static_cast<size_t>(n > 0 ? n : 0), '_');
  m_underline = &clone;
}

platform::Text& TextUnderLine::CloneLabel(const platform::Text& label) {
  const platform::GameObject& original = label.gameObject();
  auto& object = platform::GameObject::CreateWith<platform::RectTransform>(original.name, &label.transform());
  object.tag = original.tag;
  object.layer = original.layer;
  auto& copy = object.AddComponent<platform::Text>();
  copy.color = label.color;
  copy.raycastTarget = label.raycastTarget;
  copy.text = label.text;
  copy.fontSize = label.fontSize;
  copy.alignment = label.alignment;
  copy.horizontalOverflow = label.horizontalOverflow;
  copy.verticalOverflow = label.verticalOverflow;
  copy.resizeTextForBestFit = label.resizeTextForBestFit;
  copy.resizeTextMinSize = label.resizeTextMinSize;
  copy.resizeTextMaxSize = label.resizeTextMaxSize;
  return copy;
}
