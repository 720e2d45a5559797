#pragma once
// The main scene's look, in one place: the generated skin pictures (nine-sliced so that one
// picture serves every size), the text colours and sizes, and builders for the pieces every
// screen is made of (a backdrop, a title plate, a push button with its label).
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Color.h"
#include "platform/ui/TextAnchor.h"

namespace platform {
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace platform

namespace Tarvel::UI {
class PushButton;
}

namespace content {

class Skin {
 public:
  static constexpr platform::Color kInk{0.169f, 0.176f, 0.259f, 1.0f};    // the palette's ink
  static constexpr platform::Color kPaper{0.957f, 0.922f, 0.851f, 1.0f};  // the palette's paper
  static constexpr platform::Color kGold{1.0f, 0.82f, 0.40f, 1.0f};
  static constexpr int kTextSize = 40;   // body text, design units
  static constexpr int kLabelSize = 44;  // button labels
  static constexpr int kTitleSize = 60;
  static constexpr int kMinTextSize = 32;  // smallest text that stays legible on a phone
  // The bottom strip of the screen that the phone's banner ad covers (150 design units), with a
  // little air: the controls and pictures of a step stay above it.
  static constexpr float kBannerClearance = 160.0f;

  // The title picture's ribbon ends (left, bottom, right, top, in pixels): sliced there, the
  // ends keep their shape on a plate of any length.
  static constexpr glm::vec4 kTitleBorder{60.0f, 20.0f, 60.0f, 20.0f};
  // Every title plate and ribbon is this tall, so their ends look alike whatever their length.
  static constexpr float kTitleHeight = 150.0f;

  // The picture at `path`; with a border (left, bottom, right, top, in pixels) a sliced copy.
  static std::shared_ptr<platform::Sprite> Picture(const std::string& path, glm::vec4 border = glm::vec4(0.0f));
  // An image of `path` covering `rect`; sliced when a border is given.
  static platform::Image& Image(platform::RectTransform& rect, const std::string& path,
                                glm::vec4 border = glm::vec4(0.0f));
  // A label that shrinks (never below the legible size) until it fits its rectangle.
  static platform::Text& Label(platform::RectTransform& rect, const std::string& text, int fontSize,
                               platform::Color color,
                               platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter);
  // A label that keeps to one line, shrinking (never below the legible size) until the line
  // fits its rectangle's width: a button's caption, which a break would split mid-phrase.
  static platform::Text& LineLabel(platform::RectTransform& rect, const std::string& text, int fontSize,
                                   platform::Color color);
  // A dark see-through plate with round corners behind a text over a picture.
  static platform::Image& Plate(platform::RectTransform& rect, float alpha = 0.6f);
  // A full-screen panel background: the picture `path` over the whole of `parent`.
  static platform::RectTransform& Backdrop(platform::Transform& parent, const std::string& path);
  // The red title picture covering `rect`, sliced at its ribbon ends.
  static platform::Image& TitleBar(platform::RectTransform& rect);
  // The label object `name` on a title bar, clear of the ribbon ends, showing `text`.
  static platform::Text& TitleText(platform::RectTransform& bar, const std::string& name, const std::string& text);
  // The red title plate at the top of a screen, with its text.
  static platform::Text& TitlePlate(platform::Transform& parent, glm::vec2 position, float width,
                                    const std::string& text);
  // A push button of the skin `skin` ("button_green" ...) with a centred label, or with an
  // icon left of the label when `icon` is given.
  static Tarvel::UI::PushButton& Button(const std::string& name, platform::Transform& parent, glm::vec2 anchor,
                                        glm::vec2 position, glm::vec2 size, const std::string& skin,
                                        const std::string& label, const std::string& icon = "");
  // A round icon button (close, back, settings ...).
  static Tarvel::UI::PushButton& IconButton(const std::string& name, platform::Transform& parent, glm::vec2 anchor,
                                            glm::vec2 position, float size, const std::string& skin,
                                            const std::string& icon);
  // The label colour that reads on a button skin: ink on the light skins, white on the others.
  static platform::Color LabelColor(const std::string& skin);
  // The localised text of `term`.
  static std::string Term(const std::string& term);
};

}  // namespace content
