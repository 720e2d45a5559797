/*
 * Builds the shared interface pieces in layers: Picture loads or slices a sprite, Image puts it on
 * a rectangle, and the plates, title bars and buttons are composed from Image and the label
 * helpers. Each builder adds components to a rectangle it is given or creates under a parent, and
 * returns a reference for further adjustment. The one state kept between calls is the set of
 * sliced sprites registered with Resources.
 */
#include "content/scenes/Skin.h"

#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/io/Localization.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWidgets.h"
#include "ui/PushButton.h"

namespace content {
namespace {

using platform::RectTransform;
using platform::UiWidgets;

// Every button skin is drawn 192 x 96 with round ends; these borders keep the ends round.
constexpr glm::vec4 kButtonBorder{44.0f, 40.0f, 44.0f, 44.0f};
// The round corners of the plain rounded square.
constexpr glm::vec4 kPlateBorder{20.0f, 20.0f, 20.0f, 20.0f};

}  // namespace

// A zero border returns the loaded sprite as it is. Otherwise the sliced copy is registered under
// the path plus "#sliced" and reused by later calls. That key leaves out the border, so the first
// border used for a path holds for later ones too: give each path a single border. A picture that
// can't be loaded yields null and registers nothing.
std::shared_ptr<platform::Sprite> Skin::Picture(const std::string& path, glm::vec4 border) {
  if (border == glm::vec4(0.0f)) return platform::Resources::Load<platform::Sprite>(path);
  const std::string sliced = path + "#sliced";
  if (platform::Resources::Exists<platform::Sprite>(sliced)) return platform::Resources::Load<platform::Sprite>(sliced);
  std::shared_ptr<platform::Sprite> whole = platform::Resources::Load<platform::Sprite>(path);
  if (!whole) return nullptr;
  auto sprite = platform::Sprite::Create(whole->texture, whole->rect, whole->pivot, whole->pixelsPerUnit, border);
  sprite->name = whole->name;
  platform::Resources::Register<platform::Sprite>(sliced, sprite);
  return sprite;
}

// The image component is added even when Picture returns null, so callers get a valid reference
// either way.
platform::Image& Skin::Image(RectTransform& rect, const std::string& path, glm::vec4 border) {
  platform::Image& image = rect.gameObject().AddComponent<platform::Image>();
  image.sprite = Picture(path, border);
  if (border != glm::vec4(0.0f)) image.type = platform::Image::Type::Sliced;
  return image;
}

platform::Text& Skin::Label(RectTransform& rect, const std::string& text, int fontSize, platform::Color color,
                            platform::TextAnchor alignment) {
  platform::Text& label = UiWidgets::Label(rect, text, fontSize, color, alignment);
  label.resizeTextForBestFit = true;
  label.resizeTextMaxSize = fontSize;
  // The minimum may not exceed the maximum: size 44 shrinks down to 32, while a requested size of
  // 24 stays at 24.
  label.resizeTextMinSize = fontSize < kMinTextSize ? fontSize : kMinTextSize;
  return label;
}

platform::Text& Skin::LineLabel(RectTransform& rect, const std::string& text, int fontSize, platform::Color color) {
  platform::Text& label = Label(rect, text, fontSize, color);
  // Unwrapped, best fit measures the one line against the width and shrinks it to fit.
  label.horizontalOverflow = platform::Text::HorizontalWrapMode::Overflow;
  return label;
}

platform::Image& Skin::Plate(RectTransform& rect, float alpha) {
  platform::Image& plate = Image(rect, "ui/round_rect", kPlateBorder);
  plate.color = platform::Color::Black().WithAlpha(alpha);
  // A plate is only decoration, so it mustn't catch touches meant for what lies under it.
  plate.raycastTarget = false;
  return plate;
}

RectTransform& Skin::Backdrop(platform::Transform& parent, const std::string& path) {
  RectTransform& rect = UiWidgets::Stretched("Background", parent);
  Image(rect, path);
  return rect;
}

platform::Image& Skin::TitleBar(RectTransform& rect) { return Image(rect, "ui/title_bar", kTitleBorder); }

// Takes 80 units off each end, 20 more than the 60-pixel side borders: a bar 600 wide leaves 440
// for the text. The width is read here once, so size the bar first.
platform::Text& Skin::TitleText(RectTransform& bar, const std::string& name, const std::string& text) {
  // The face of the ribbon sits a little above the middle, over the tails' shadow.
  const float width = bar.sizeDelta().x - 160.0f;
  RectTransform& area = UiWidgets::Rect(name, bar, {0.5f, 0.5f}, {0.0f, 8.0f}, {width, 100.0f});
  return Label(area, text, kTitleSize, LabelColor("title_bar"));
}

platform::Text& Skin::TitlePlate(platform::Transform& parent, glm::vec2 position, float width,
                                 const std::string& text) {
  RectTransform& plate = UiWidgets::Rect("Title", parent, {0.5f, 1.0f}, position, {width, kTitleHeight});
  TitleBar(plate);
  return TitleText(plate, "Text", text);
}

Tarvel::UI::PushButton& Skin::Button(const std::string& name, platform::Transform& parent, glm::vec2 anchor,
                                     glm::vec2 position, glm::vec2 size, const std::string& skin,
                                     const std::string& label, const std::string& icon) {
  RectTransform& rect = UiWidgets::Rect(name, parent, anchor, position, size);
  platform::Image& picture = Image(rect, "ui/" + skin, kButtonBorder);
  auto& button = rect.gameObject().AddComponent<Tarvel::UI::PushButton>();
  button.targetGraphic = picture;
  // Left edge of the caption, measured from the button's left side. On a 340 x 150 button without
  // an icon the caption is 340 - 24 - 24 = 292 wide and centred. With one, the icon's side is 93,
  // the caption starts at 129, is 187 wide and its centre moves right by 52.5, which keeps the 24
  // margin on the right.
  float textLeft = 24.0f;
  if (!icon.empty()) {
    const float side = size.y * 0.62f;
    RectTransform& iconRect = UiWidgets::Rect("Icon", rect, {0.0f, 0.5f}, {24.0f + side / 2.0f, 4.0f}, {side, side});
    // The icon lies over the button's picture, so it leaves touches to the targetGraphic beneath.
    platform::Image& iconImage = Image(iconRect, "icons/" + icon);
    iconImage.raycastTarget = false;
    button.m_icon = iconImage;
    textLeft = 36.0f + side;
  }
  RectTransform& textRect = UiWidgets::Rect("Text", rect, {0.5f, 0.5f}, {(textLeft - 24.0f) / 2.0f, 4.0f},
                                            {size.x - textLeft - 24.0f, size.y - 28.0f});
  button.m_text = LineLabel(textRect, label, kLabelSize, LabelColor(skin));
  return button;
}

// Shares Button's picture, border and icon scale but creates no caption, so m_text isn't set here.
Tarvel::UI::PushButton& Skin::IconButton(const std::string& name, platform::Transform& parent, glm::vec2 anchor,
                                         glm::vec2 position, float size, const std::string& skin,
                                         const std::string& icon) {
  RectTransform& rect = UiWidgets::Rect(name, parent, anchor, position, {size, size});
  platform::Image& picture = Image(rect, "ui/" + skin, kButtonBorder);
  auto& button = rect.gameObject().AddComponent<Tarvel::UI::PushButton>();
  button.targetGraphic = picture;
  RectTransform& iconRect = UiWidgets::Rect("Icon", rect, {0.5f, 0.5f}, {0.0f, 4.0f}, {size * 0.62f, size * 0.62f});
  platform::Image& iconImage = Image(iconRect, "icons/" + icon);
  iconImage.raycastTarget = false;
  button.m_icon = iconImage;
  return button;
}

// Expects the bare skin name, without the "ui/" prefix. Names outside the three light ones,
// "title_bar" among them, get white, so a new light skin must be added here.
platform::Color Skin::LabelColor(const std::string& skin) {
  const bool light = skin == "button_grey" || skin == "button_yellow" || skin == "button_orange";
  return light ? kInk : platform::Color::White();
}

std::string Skin::Term(const std::string& term) { return platform::Localization::Get(term); }

}  // namespace content
