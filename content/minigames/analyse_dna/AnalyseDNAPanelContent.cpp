/*
 * Puts the minigame's canvas screen together in code and wires its pieces into the panel
 * component. Build makes the root and the title, then passes the panel and the root rect to the
 * helpers for the recipe column, the button row and the reveal card, which store what they make in
 * the panel's fields. The panel's lists are filled by appending, so the order of the calls decides
 * the indices: the title's size lerp comes before the row's, and the liquid buttons go in as 0, 1,
 * 2.
 */
#include "content/minigames/analyse_dna/AnalyseDNAPanelContent.h"

#include <memory>
#include <string>

#include "content/minigames/analyse_dna/AnalyseDNAStep.h"
#include "content/scenes/Skin.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWidgets.h"

namespace content {
namespace {

using platform::Color;
using platform::RectTransform;
using platform::UiWidgets;

// Design units of the canvas per world unit: the canvas is 1920 high, the camera 10 units.
constexpr float kDesignPerUnit = 192.0f;
// With its frame the column spans -414 to -258, well left of the tube, whose liquid starts at
// (0.55 - 0.49) * 192, about 12.
constexpr float kColumnX = -336.0f;
constexpr float kColumnWidth = 120.0f;
constexpr float kButtonSide = 200.0f;
constexpr float kButtonGap = 36.0f;
constexpr glm::vec2 kRowSize{1040.0f, 250.0f};
constexpr glm::vec2 kTitleSize{880.0f, 150.0f};
constexpr glm::vec2 kCaptionSize{220.0f, 72.0f};
// The title hangs just under the case HUD's step row, as the other steps' titles do.
constexpr float kTitleY = -230.0f;
constexpr glm::vec4 kButtonBorder{44.0f, 40.0f, 44.0f, 44.0f};

// Takes no raycasts, so a decoration lying over a button leaves the press to the button's own
// face.
platform::Image& Picture(RectTransform& rect, const std::string& sprite, Color color = Color::White()) {
  platform::Image& image = Skin::Image(rect, sprite);
  image.color = color;
  image.raycastTarget = false;
  return image;
}

// Gives a rect two sizes, closed at index 0 (full width, no height) and open at index 1, and
// starts it at the closed one.
RectTransformSizeLerp& SizeLerp(RectTransform& rect, glm::vec2 open) {
  auto& lerp = rect.gameObject().AddComponent<RectTransformSizeLerp>();
  lerp.m_rect = rect;
  lerp.m_sizes = {{open.x, 0.0f}, open};
  lerp.m_damp = 12.0f;
  rect.SetSizeDelta({open.x, 0.0f});
  return lerp;
}

// The recipe: a column level with the tube's inside, its bands stacked from the bottom, each
// with its liquid's symbol, and its caption under it: above, the caption would cover the
// shelf's edge, which runs just over the column's top.
void BuildRecipe(AnalyseDNAMinigamePanel& panel, RectTransform& root) {
  // Step units become design units about the canvas centre: -2.3 * 192 = -441.6 and 2.2 * 192 =
  // 422.4, so the bands have 864 to fill and the frame's centre lies at -9.6. The extra 36 leaves
  // a rim of 18 on each side.
  const float bottom = AnalyseDNAStep::kTubeBottom * kDesignPerUnit;
  const float top = AnalyseDNAStep::kTubeTop * kDesignPerUnit;
  RectTransform& frame = UiWidgets::Rect("Recipe", root, {0.5f, 0.5f}, {kColumnX, (bottom + top) / 2.0f},
                                         {kColumnWidth + 36.0f, top - bottom + 36.0f});
  Skin::Plate(frame, 0.75f).raycastTarget = false;
  RectTransform& column = UiWidgets::Rect("Bands", frame, {0.5f, 0.5f}, {0.0f, 0.0f}, {kColumnWidth, top - bottom});
  panel.m_liquidImagesContainer = column;
  for (size_t i = 0; i < 3; ++i) {
    RectTransform& band =
        UiWidgets::Rect("Band" + std::to_string(i), column, {0.5f, 0.0f}, {0.0f, 0.0f}, {kColumnWidth, 0.0f});
    // With the pivot on the lower edge, a change of height moves only the band's top. The symbol
    // is anchored to the middle and follows as the band grows.
    band.SetPivot({0.5f, 0.0f});
    panel.m_liquidImagesRectT[i] = band;
    panel.m_liquidImages[i] = Picture(band, "ui/square");
    RectTransform& symbol = UiWidgets::Rect("Symbol", band, {0.5f, 0.5f}, {0.0f, 0.0f}, {72.0f, 72.0f});
    Picture(symbol, AnalyseDNAStep::kSymbols[i]);
  }
  // Half its height and 8 more under the frame's lower edge: -36 - 8 = -44 leaves a gap of 8.
  RectTransform& caption =
      UiWidgets::Rect("Caption", frame, {0.5f, 0.0f}, {0.0f, -kCaptionSize.y / 2.0f - 8.0f}, kCaptionSize);
  Skin::Plate(caption, 0.85f).raycastTarget = false;
  Skin::Label(caption, Skin::Term("analysedna_recipe"), Skin::kMinTextSize + 4, Color::White()).raycastTarget = false;
}

// A liquid's button: its colour in a round swatch, its symbol over it.
Tarvel::UI::PushButton& LiquidButton(AnalyseDNAMinigamePanel& panel, RectTransform& row, size_t index, float x) {
  RectTransform& rect =
      UiWidgets::Rect("Liquid" + std::to_string(index), row, {0.5f, 0.5f}, {x, 0.0f}, {kButtonSide, kButtonSide});
  platform::Image& face = Skin::Image(rect, "ui/button_grey", kButtonBorder);
  auto& button = rect.gameObject().AddComponent<Tarvel::UI::PushButton>();
  button.targetGraphic = face;
  RectTransform& swatch = UiWidgets::Rect("Swatch", rect, {0.5f, 0.5f}, {0.0f, 6.0f}, {140.0f, 140.0f});
  // Appended here while BuildButtons appends the returned button, so entry i of both lists belongs
  // to liquid i.
  panel.m_colorsButtonsInnerImage.emplace_back(Picture(swatch, "ui/circle"));
  RectTransform& symbol = UiWidgets::Rect("Symbol", rect, {0.5f, 0.5f}, {0.0f, 6.0f}, {84.0f, 84.0f});
  button.m_icon = Picture(symbol, AnalyseDNAStep::kSymbols[index]);
  return button;
}

// Unlike the liquid buttons it carries a text, so the icon is raised by 30: it covers 80 to 180
// from the button's bottom, and the label 22 to 78.
Tarvel::UI::PushButton& RetryButton(RectTransform& row, float x) {
  RectTransform& rect = UiWidgets::Rect("Retry", row, {0.5f, 0.5f}, {x, 0.0f}, {kButtonSide, kButtonSide});
  platform::Image& face = Skin::Image(rect, "ui/button_orange", kButtonBorder);
  auto& button = rect.gameObject().AddComponent<Tarvel::UI::PushButton>();
  button.targetGraphic = face;
  RectTransform& icon = UiWidgets::Rect("Icon", rect, {0.5f, 0.5f}, {0.0f, 30.0f}, {100.0f, 100.0f});
  button.m_icon = Picture(icon, "dna/retry");
  RectTransform& label = UiWidgets::Rect("Text", rect, {0.5f, 0.0f}, {0.0f, 50.0f}, {180.0f, 56.0f});
  button.m_text =
      Skin::Label(label, Skin::Term("analysedna_retry"), Skin::kMinTextSize + 4, Skin::LabelColor("button_orange"));
  button.m_text->raycastTarget = false;
  return button;
}

// Four buttons share the row at steps of 236: the liquids at -354, -118 and 118, retry at 354. The
// outer edges fall at 454 either way, inside the row's half width of 520.
void BuildButtons(AnalyseDNAMinigamePanel& panel, RectTransform& root) {
  RectTransform& row =
      UiWidgets::Rect("Buttons", root, {0.5f, 0.0f}, {0.0f, Skin::kBannerClearance + kRowSize.y / 2.0f}, kRowSize);
  Skin::Plate(row, 0.75f).raycastTarget = false;
  panel.m_sizeLerps.emplace_back(SizeLerp(row, kRowSize));
  const float step = kButtonSide + kButtonGap;
  for (size_t i = 0; i < 3; ++i) {
    panel.m_colorsButtons.emplace_back(LiquidButton(panel, row, i, -1.5f * step + static_cast<float>(i) * step));
  }
  panel.m_retryButton = RetryButton(row, 1.5f * step);
}

// The face pops in on a card over the tube.
void BuildReveal(AnalyseDNAMinigamePanel& panel, RectTransform& root) {
  RectTransform& card = UiWidgets::Rect("Reveal", root, {0.5f, 0.5f}, {0.0f, 80.0f}, {560.0f, 560.0f});
  Picture(card, "ui/card");
  RectTransform& face = UiWidgets::Rect("Face", card, {0.5f, 0.5f}, {0.0f, 0.0f}, {500.0f, 500.0f});
  panel.m_revealImage = Picture(face, "vilain-1");
  auto pop = std::make_shared<platform::AnimationClip>("Reveal", 0.4f, false);
  // Starts at a fifth of the size, overshoots to 1.08 at 0.25 s and settles at 1 by the clip's
  // end; X and Y share the curve, so the card keeps its proportions.
  const platform::AnimationCurve scale{{0.0f, 0.2f}, {0.25f, 1.08f}, {0.4f, 1.0f}};
  pop->AddTrack("", platform::AnimatedProperty::LocalScaleX, scale);
  pop->AddTrack("", platform::AnimatedProperty::LocalScaleY, scale);
  auto controller = std::make_shared<platform::AnimatorController>("Reveal");
  controller->AddState("Reveal", pop);
  auto& animator = card.gameObject().AddComponent<platform::Animator>();
  animator.runtimeAnimatorController = controller;
  panel.m_revealAnimator = animator;
  card.gameObject().SetActive(false);
}

}  // namespace

AnalyseDNAMinigamePanel& AnalyseDNAPanelContent::Build(platform::Transform& parent) {
  platform::BuildScope build;
  auto& root = platform::GameObject::CreateWith<RectTransform>("AnalyseDNAMinigamePanel", &parent);
  RectTransform& rect = *root.GetComponent<RectTransform>();
  UiWidgets::Stretch(rect);
  auto& panel = root.AddComponent<AnalyseDNAMinigamePanel>();
  platform::Text& title = Skin::TitlePlate(rect, {0.0f, kTitleY}, kTitleSize.x, Skin::Term("analysedna_title"));
  title.raycastTarget = false;
  // The title's plate is the text's parent. The cast gives null for a missing parent or one of
  // another type, and the title then gets no size lerp.
  auto* plate = dynamic_cast<RectTransform*>(title.transform().parent());
  if (plate) panel.m_sizeLerps.emplace_back(SizeLerp(*plate, kTitleSize));
  BuildRecipe(panel, rect);
  BuildButtons(panel, rect);
  BuildReveal(panel, rect);
  root.SetActive(false);
  return panel;
}

}  // namespace content
