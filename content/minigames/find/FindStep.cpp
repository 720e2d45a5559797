/*
 * Builds a find step, in which a weapon is chosen beside an evidence photograph, and the panel it
 * is played on. Read fills the record from a case file and checks it, Build carries it into an
 * inactive step with a manager and a background, and BuildPanel makes the title, the photograph's
 * card, the row of weapon buttons and the ring shown at a choice. The weapon pictures sit in the
 * manager and the buttons in the panel, both in index order.
 */
#include "content/minigames/find/FindStep.h"

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "content/catalogue/CaseFields.h"
#include "content/minigames/MinigameParts.h"
#include "content/scenes/Skin.h"
#include "minigames/find/FindMinigameManager.h"
#include "minigames/find/FindMinigamePanel.h"
#include "platform/anim/TransformTweens.h"
#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/GraphicTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWidgets.h"
#include "ui/AutoDestroy.h"
#include "ui/PushButton.h"
#include "ui/RectTransformSizeLerp.h"

namespace content {
namespace {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::Transform;
using platform::UiWidgets;

// Backgrounds are drawn at one picture pixel per window pixel: 96 pixels a unit.
constexpr float kBackgroundScale = 100.0f / 96.0f;
// Clear of the case HUD's buttons at the top corners.
constexpr float kTitleY = -400.0f;
constexpr glm::vec2 kPhotoCardSize{640.0f, 640.0f};
// Leaves a border of card 50 wide round the photograph: (640 - 540) / 2.
constexpr float kPhotoSide = 540.0f;
constexpr glm::vec2 kButtonSize{300.0f, 300.0f};
constexpr float kButtonGap = 40.0f;
constexpr float kIconSide = 250.0f;
constexpr Color kRing{0.96f, 0.73f, 0.26f, 0.9f};
constexpr float kRingTime = 0.4f;

// A gold ring that widens and fades where the finger chose, over the buttons.
std::shared_ptr<platform::Prefab> ChoiceFx(Transform& panel) {
  // The prefab's function runs later, when a ring is made, so it keeps its own handle on the
  // panel. The transform it is passed is ignored: the ring goes under the panel root whatever
  // parent the caller names.
  platform::Ref<Transform> parent(panel);
  return std::make_shared<platform::Prefab>("ChoiceFX", [parent](Transform*) -> GameObject& {
    GameObject& ring = GameObject::CreateWith<RectTransform>("ChoiceFX", parent.get());
    static_cast<RectTransform&>(ring.transform()).SetSizeDelta(kButtonSize * 1.1f);
    auto& image = ring.AddComponent<platform::Image>();
    image.sprite = platform::Resources::Load<platform::Sprite>("ui/circle");
    image.color = kRing;
    image.raycastTarget = false;
    // Fade, growth and removal share kRingTime, so the ring is removed just as it turns invisible.
    // It is laid out at 1.1 times the button's 300, which is 330, and grows to 462.
    platform::DOFade(image, 0.0f, kRingTime);
    platform::DOScale(ring.transform(), 1.4f, kRingTime);
    ring.AddComponent<AutoDestroy>().timer = kRingTime;
    return ring;
  });
}

void BuildTitle(FindMinigamePanel& panel, RectTransform& root) {
  RectTransform& bar = MinigameParts::TitleRibbon(root, kTitleY, "Title", Skin::Term("find_title")).plate;
  panel.m_sizeLerps.emplace_back(MinigameParts::OpeningGlide(bar, MinigameParts::kRibbonSize));
}

// The evidence photograph on a card, as pinned to the board.
void BuildPhotograph(FindMinigamePanel& panel, RectTransform& root) {
  RectTransform& card = UiWidgets::Rect("EvidenceCard", root, {0.5f, 1.0f}, {0.0f, -860.0f}, kPhotoCardSize);
  Skin::Image(card, "ui/card").raycastTarget = false;
  RectTransform& window = UiWidgets::Rect("Evidence", card, {0.5f, 0.5f}, {0.0f, 0.0f}, {kPhotoSide, kPhotoSide});
  auto& photograph = window.gameObject().AddComponent<platform::RawImage>();
  photograph.raycastTarget = false;
  panel.m_evidenceRawImage = photograph;
  panel.m_sizeLerps.emplace_back(MinigameParts::OpeningGlide(card, kPhotoCardSize));
}

// The weapon buttons in a row on a plate near the bottom.
void BuildWeapons(FindMinigamePanel& panel, RectTransform& root, int buttons) {
  // There is one gap more than there are buttons, so the plate also shows 40 at both ends: three
  // buttons give 3 * 340 + 40 = 1060.
  const float width = static_cast<float>(buttons) * (kButtonSize.x + kButtonGap) + kButtonGap;
  RectTransform& plate =
      UiWidgets::Rect("WeaponRow", root, {0.5f, 0.0f}, {0.0f, 420.0f}, {width, kButtonSize.y + 80.0f});
  Skin::Plate(plate, 0.7f).raycastTarget = false;
  for (int i = 0; i < buttons; ++i) {
    // Three buttons stand at -340, 0 and 340, two at -170 and 170; button 0 is the leftmost.
    const float x = (static_cast<float>(i) - static_cast<float>(buttons - 1) / 2.0f) * (kButtonSize.x + kButtonGap);
    RectTransform& rect = UiWidgets::Rect("Weapon" + std::to_string(i), plate, {0.5f, 0.5f}, {x, 0.0f}, kButtonSize);
    // The face is the part that takes the press: the plate and the icon have raycastTarget off, so
    // a finger on the icon reaches the face beneath it.
    platform::Image& face = Skin::Image(rect, "ui/card");
    auto& button = rect.gameObject().AddComponent<Tarvel::UI::PushButton>();
    button.targetGraphic = face;
    RectTransform& icon = UiWidgets::Rect("Icon", rect, {0.5f, 0.5f}, {0.0f, 0.0f}, {kIconSide, kIconSide});
    platform::Image& picture = UiWidgets::Fill(icon, Color::White());
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    button.m_icon = picture;
    panel.m_weapons.emplace_back(button);
    // BuildPanel adds the title and the card first, so button i has entry i + 2 in m_sizeLerps but
    // entry i in m_weapons.
    panel.m_sizeLerps.emplace_back(MinigameParts::OpeningGlide(rect, kButtonSize));
  }
}

}  // namespace

FindMinigameManager& FindStep::Build(const FindStepParams& params, Transform* level) {
  platform::BuildScope build;
  GameObject& step = GameObject::Create("FindMinigame", level);
  step.SetActive(false);
  auto& manager = step.AddComponent<FindMinigameManager>();
  manager.m_trueIndex = params.trueIndex;
  manager.m_evidenceTextureIndex = params.evidenceTextureIndex;
  for (const std::string& weapon : params.weapons) {
    // Loaded in the order of params.weapons, since m_trueIndex is a position in that list.
    manager.m_weapons.push_back(platform::Resources::Load<platform::Sprite>(weapon));
  }
  GameObject& background = GameObject::Create("Background", &step.transform());
  background.transform().SetLocalPosition({0.0f, 0.0f, 1.0f});
  background.transform().SetLocalScale(glm::vec3(kBackgroundScale));
  auto& picture = background.AddComponent<platform::SpriteRenderer>();
  picture.sprite = platform::Resources::Load<platform::Sprite>(params.background);
  picture.sortingOrder = -20;
  return manager;
}

FindMinigamePanel& FindStep::BuildPanel(Transform& parent, int buttons) {
  platform::BuildScope build;
  RectTransform& root = UiWidgets::Stretched("FindMinigamePanel", parent);
  auto& panel = root.gameObject().AddComponent<FindMinigamePanel>();
  BuildTitle(panel, root);
  BuildPhotograph(panel, root);
  BuildWeapons(panel, root, buttons);
  panel.m_choiceFX = ChoiceFx(root);
  root.gameObject().SetActive(false);
  return panel;
}

void FindStep::Read(JsonFieldReader& fields, const GameAssets& assets, FindStepParams& params) {
  CaseFields::Picture(fields, "background", params.background);
  CaseFields::Pictures(fields, "weapons", params.weapons);
  // The panel is built apart from the step, so the number of pictures is fixed rather than taken
  // from the case file. A list that already failed to read is not judged by its length.
  if (fields.ok() && params.weapons.size() != static_cast<size_t>(kButtonCount)) {
    fields.Fail("weapons", "a find step offers " + std::to_string(kButtonCount) + " weapons, got " +
                               std::to_string(params.weapons.size()));
  }
  // Has to come after the weapons are read, because their number is the bound: with three weapons
  // the last index is 2.
  CaseFields::Index(fields, "trueIndex", static_cast<int32_t>(params.weapons.size()), params.trueIndex);
  // The bound here comes from the game's assets, not from the case file: the number of evidence
  // textures they hold.
  CaseFields::Index(fields, "evidenceTextureIndex", static_cast<int32_t>(assets.photoEvidencesRenderTexture.size()),
                    params.evidenceTextureIndex);
}

}  // namespace content
