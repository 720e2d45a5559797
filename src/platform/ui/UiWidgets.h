#pragma once
// Small builders for UI trees made in code: rectangles placed by anchors, plain panels,
// labels and push buttons with a label. Everything is built under a parent inside a
// canvas, in design units of that canvas.
#include <string>

#include <glm/vec2.hpp>

#include "platform/core/Color.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

class Button;
class Image;
class RectTransform;
class Text;
class Transform;

class UiWidgets {
 public:
  // The dialogs' paper and ink.
  static constexpr Color kCardColor{0.96f, 0.95f, 0.92f, 1.0f};
  static constexpr Color kInkColor{0.13f, 0.14f, 0.18f, 1.0f};

  // A rectangle with both anchors at `anchor` and its pivot in the middle.
  static RectTransform& Rect(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 position,
                             glm::vec2 size);
  // A rectangle covering its parent entirely.
  static RectTransform& Stretched(const std::string& name, Transform& parent);
  static void Stretch(RectTransform& rect);

  // A plain rectangle of one colour covering `rect`.
  static Image& Fill(RectTransform& rect, Color color);
  // A label filling `rect`, centred unless told otherwise.
  static Text& Label(RectTransform& rect, const std::string& text, int fontSize, Color color,
                     TextAnchor alignment = TextAnchor::MiddleCenter);
  // A card of `size` in the middle of `root` over a backdrop darkening the whole of it by
  // `dimming` (0..1); the backdrop takes every press that misses the card. Answers the card.
  static RectTransform& DialogCard(RectTransform& root, float dimming, glm::vec2 size);
  // A button of one colour with a centred label over it (the label's object is "Text").
  static Button& PushButton(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 position,
                            glm::vec2 size, const std::string& label, Color color);
  // The label of a button made by PushButton.
  static Text* LabelOf(const Button& button);
};

}  // namespace platform
