/*
 * Assembles the choice screen in code and leaves references to its parts in a ChoiceMinigamePanel.
 * Build makes the root, adds the panel component, then passes both to one helper per area; the
 * helpers share no other state. The candidate helper runs once per index in rising order, and its
 * pushes keep the panel's lists parallel: entry i of the buttons and of the portraits belongs to
 * the same card. Resting sizes go to the opening glides as each area is built, so title, model and
 * cards each add one.
 */
#include "content/minigames/identification/ChoicePanelContent.h"

#include <string>

#include "content/minigames/ChoiceRing.h"
#include "content/minigames/MinigameParts.h"
#include "content/scenes/Skin.h"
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

constexpr float kTitleWidth = 960.0f;
// The title hangs just under the case HUD's step row, which shows over this step too.
constexpr float kTitleY = -230.0f;
// The model and the candidates have the same side today but separate constants, as the choice ring
// is sized from the candidates' one.
constexpr float kModelSide = 420.0f;
constexpr float kCandidateSide = 420.0f;
// Evidence pictures are 250 pixels: drawn close to their size.
constexpr float kEvidenceSide = 320.0f;
constexpr float kPortraitSide = 150.0f;
// Centres of the cards from the middle of the screen, in index order: left then right, upper row
// first. With sides of 420 this leaves 40 units between the columns (460 apart) and 30 between the
// rows (450 apart). BuildCandidate indexes the array directly, so it needs at least kCandidates
// entries.
constexpr glm::vec2 kPlaces[] = {{-230.0f, -110.0f}, {230.0f, -110.0f}, {-230.0f, -560.0f}, {230.0f, -560.0f}};
constexpr glm::vec4 kCardBorder{24.0f, 24.0f, 24.0f, 24.0f};

// Adds a picture that keeps its proportions and ignores the pointer, so a tap on a candidate's
// icon or face reaches the card behind it. No sprite is set here; the caller keeps the returned
// image in the panel or button.
platform::Image& Picture(RectTransform& rect) {
  platform::Image& image = rect.gameObject().AddComponent<platform::Image>();
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

void BuildTitle(ChoiceMinigamePanel& panel, RectTransform& root) {
  // The banner is built without words, and its text object is kept in the panel.
  const MinigameParts::Banner title = MinigameParts::TitleBanner(root, {0.0f, kTitleY}, kTitleWidth, "");
  panel.m_titleText = title.text;
  panel.m_sizeLerps.emplace_back(MinigameParts::OpeningGlide(title.plate, {kTitleWidth, 150.0f}));
}

void BuildModel(ChoiceMinigamePanel& panel, RectTransform& root) {
  RectTransform& card = UiWidgets::Rect("Model", root, {0.5f, 1.0f}, {0.0f, -520.0f}, {kModelSide, kModelSide});
  Skin::Image(card, "ui/card", kCardBorder).raycastTarget = false;
  RectTransform& picture = UiWidgets::Rect("Picture", card, {0.5f, 0.5f}, {0.0f, 0.0f}, {380.0f, 380.0f});
  panel.m_model = Picture(picture);
  // A magnifier marks the model apart from the candidates.
  RectTransform& lens = UiWidgets::Rect("Lens", card, {1.0f, 1.0f}, {-20.0f, -20.0f}, {120.0f, 120.0f});
  Skin::Image(lens, "props/magnifier").raycastTarget = false;
  panel.m_sizeLerps.emplace_back(MinigameParts::OpeningGlide(card, {kModelSide, kModelSide}));
}

void BuildCandidate(ChoiceMinigamePanel& panel, RectTransform& root, int index) {
  RectTransform& rect = UiWidgets::Rect("Choice" + std::to_string(index), root, {0.5f, 0.5f}, kPlaces[index],
                                        {kCandidateSide, kCandidateSide});
  platform::Image& card = Skin::Image(rect, "ui/card", kCardBorder);
  auto& button = rect.gameObject().AddComponent<Tarvel::UI::PushButton>();
  // The card is the button's graphic, so unlike the pictures laid over it, its raycastTarget is
  // not switched off.
  button.targetGraphic = card;
  RectTransform& icon = UiWidgets::Rect("Icon", rect, {0.5f, 0.5f}, {0.0f, 20.0f}, {kEvidenceSide, kEvidenceSide});
  button.m_icon = Picture(icon);
  RectTransform& portrait =
      UiWidgets::Rect("Suspect", rect, {1.0f, 0.0f}, {-70.0f, 70.0f}, {kPortraitSide, kPortraitSide});
  Skin::Image(portrait, "ui/circle").raycastTarget = false;
  // A face of 136 on a circle of 150 leaves a rim of 7 units all round.
  RectTransform& face = UiWidgets::Rect("Face", portrait, {0.5f, 0.5f}, {0.0f, 0.0f}, {136.0f, 136.0f});
  panel.m_supsects.emplace_back(Picture(face));
  RectTransform& number = UiWidgets::Rect("Number", rect, {0.0f, 0.0f}, {60.0f, 50.0f}, {80.0f, 64.0f});
  Skin::Plate(number, 0.75f);
  RectTransform& label = UiWidgets::Rect("Text", number, {0.5f, 0.5f}, {0.0f, 0.0f}, {76.0f, 60.0f});
  Skin::Label(label, std::to_string(index + 1), Skin::kLabelSize, Color::White()).raycastTarget = false;
  panel.m_choices.emplace_back(button);
  panel.m_sizeLerps.emplace_back(MinigameParts::OpeningGlide(rect, {kCandidateSide, kCandidateSide}));
}

}  // namespace

ChoiceMinigamePanel& ChoicePanelContent::Build(platform::Transform& parent) {
  platform::BuildScope build;
  auto& root = platform::GameObject::CreateWith<RectTransform>("ChoiceMinigamePanel", &parent);
  // The dereference relies on CreateWith having put a RectTransform on the object.
  RectTransform& rect = *root.GetComponent<RectTransform>();
  UiWidgets::Stretch(rect);
  auto& panel = root.AddComponent<ChoiceMinigamePanel>();
  BuildTitle(panel, rect);
  BuildModel(panel, rect);
  for (int i = 0; i < kCandidates; ++i) BuildCandidate(panel, rect, i);
  panel.m_choiceFX = ChoiceRing::Prefab(rect, kCandidateSide);
  // Switched off last, once every part is built and stored in the panel.
  root.SetActive(false);
  return panel;
}

}  // namespace content
