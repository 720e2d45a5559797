/*
 * Assembles the line-up screen and leaves its clue images, suspect buttons, opening glides and
 * choice ring in a LineUpMinigamePanel. Build creates the root and panel component, then runs the
 * helpers from the title down to the hint. Suspects are added in the order of the list passed in,
 * and that position is the index a step's trueIndex refers to. The title and the clue cards get
 * opening glides; the suspects and the hint do not.
 */
#include "content/minigames/identification/LineUpPanelContent.h"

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
constexpr glm::vec2 kTitleSize{kTitleWidth, 150.0f};
constexpr float kCardSide = 260.0f;
// Measured from centre to centre, so cards 260 wide stand 40 units apart.
constexpr float kCardSpacing = 300.0f;
constexpr float kCluesY = -470.0f;  // from the top
constexpr float kSuspectSide = 420.0f;
// Centres from the middle of the screen, left then right, upper row first. Portraits of 420 leave
// 40 units between the columns and 60 between the rows.
constexpr glm::vec2 kSuspectPlaces[] = {{-230.0f, -20.0f}, {230.0f, -20.0f}, {-230.0f, -500.0f}, {230.0f, -500.0f}};
constexpr glm::vec4 kCardBorder{24.0f, 24.0f, 24.0f, 24.0f};

void BuildTitle(LineUpMinigamePanel& panel, RectTransform& root) {
  // The words are fixed here from the term table, so the panel gets no reference to the title's
  // text.
  const MinigameParts::Banner title =
      MinigameParts::TitleBanner(root, {0.0f, kTitleY}, kTitleWidth, Skin::Term("lineup_title"));
  panel.m_sizeLerps.emplace_back(MinigameParts::OpeningGlide(title.plate, kTitleSize));
}

void BuildClues(LineUpMinigamePanel& panel, RectTransform& root) {
  for (int i = 0; i < LineUpPanelContent::kClueCards; ++i) {
    // Subtracting 1 centres a row of three: indices 0, 1 and 2 give x of -300, 0 and 300. Another
    // number of cards needs another middle index, (count - 1) / 2.
    const float x = (static_cast<float>(i) - 1.0f) * kCardSpacing;
    RectTransform& card =
        UiWidgets::Rect("Clue" + std::to_string(i), root, {0.5f, 1.0f}, {x, kCluesY}, {kCardSide, kCardSide});
    Skin::Image(card, "ui/card", kCardBorder).raycastTarget = false;
    RectTransform& picture = UiWidgets::Rect("Picture", card, {0.5f, 0.5f}, {0.0f, 0.0f}, {230.0f, 230.0f});
    // Each card starts with the same picture; the image is kept in the panel's m_clues, in order
    // from left to right.
    platform::Image& image = Skin::Image(picture, "clues/footprint");
    image.preserveAspect = true;
    image.raycastTarget = false;
    panel.m_clues.emplace_back(image);
    panel.m_sizeLerps.emplace_back(MinigameParts::OpeningGlide(card, {kCardSide, kCardSide}));
  }
}

void BuildSuspect(LineUpMinigamePanel& panel, RectTransform& root, int index, const std::string& portrait) {
  // The remainder keeps the lookup inside the four places. A fifth suspect, index 4, would get
  // place 0 again and cover the first, so a longer list needs more places.
  const glm::vec2 place = kSuspectPlaces[index % 4];
  RectTransform& rect =
      UiWidgets::Rect("Suspect" + std::to_string(index), root, {0.5f, 0.5f}, place, {kSuspectSide, kSuspectSide});
  platform::Image& picture = Skin::Image(rect, portrait);
  auto& button = rect.gameObject().AddComponent<Tarvel::UI::PushButton>();
  // The portrait itself is the tappable graphic, so there is no separate card and its
  // raycastTarget is left alone.
  button.targetGraphic = picture;
  // The suspects are told apart by number, not only by face.
  RectTransform& plateRect = UiWidgets::Rect("Number", rect, {0.5f, 0.0f}, {0.0f, 36.0f}, {120.0f, 72.0f});
  Skin::Plate(plateRect, 0.75f);
  RectTransform& label = UiWidgets::Rect("Text", plateRect, {0.5f, 0.5f}, {0.0f, 0.0f}, {110.0f, 64.0f});
  Skin::Label(label, std::to_string(index + 1), Skin::kLabelSize, Color::White()).raycastTarget = false;
  panel.m_suspects.emplace_back(button);
}

// What to do, on a plate over the floor.
void BuildHint(RectTransform& root) {
  // With a height of 96 and its centre 60 above the banner clearance, the plate starts 12 units
  // above it.
  RectTransform& plate =
      UiWidgets::Rect("Hint", root, {0.5f, 0.0f}, {0.0f, Skin::kBannerClearance + 60.0f}, {760.0f, 96.0f});
  Skin::Plate(plate, 0.75f);
  RectTransform& area = UiWidgets::Rect("Text", plate, {0.5f, 0.5f}, {0.0f, 0.0f}, {720.0f, 84.0f});
  Skin::Label(area, Skin::Term("lineup_hint"), Skin::kTextSize, Color::White()).raycastTarget = false;
}

}  // namespace

LineUpMinigamePanel& LineUpPanelContent::Build(platform::Transform& parent, const std::vector<std::string>& suspects) {
  platform::BuildScope build;
  auto& root = platform::GameObject::CreateWith<RectTransform>("LineUpMinigamePanel", &parent);
  RectTransform& rect = *root.GetComponent<RectTransform>();
  UiWidgets::Stretch(rect);
  auto& panel = root.AddComponent<LineUpMinigamePanel>();
  BuildTitle(panel, rect);
  BuildClues(panel, rect);
  // The list may differ from kSuspects, but LineUpStep::Read checks the guilty index against
  // kSuspects, so another length would put the two out of step.
  for (size_t i = 0; i < suspects.size(); ++i) BuildSuspect(panel, rect, static_cast<int>(i), suspects[i]);
  BuildHint(rect);
  panel.m_choiceFX = ChoiceRing::Prefab(rect, kSuspectSide);
  root.SetActive(false);
  return panel;
}

}  // namespace content
