/*
 * Assembles the witness screen and leaves its movable and changeable parts in a
 * WitnessMinigamePanel. Build makes the root and panel component, has each helper add one area and
 * store its references, then loads the two guide sprites and switches the root off. The clue is
 * not one picture but a stack of strips, each with its own image, so parts of it can be shown
 * separately. The witness carries picture, button and animator on a single object, so the tap
 * animation scales them together.
 */
#include "content/minigames/identification/WitnessPanelContent.h"

#include <memory>
#include <string>

#include "content/minigames/MinigameParts.h"
#include "content/scenes/Skin.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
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
constexpr glm::vec2 kBubbleSize{640.0f, 600.0f};
// The clue is drawn at its own size: 192 pixels, 384 design units.
constexpr float kClueSide = 384.0f;
constexpr float kWitnessSide = 560.0f;
// From top to bottom, the same order as the parts array in BuildBubble; the two are indexed
// together.
constexpr const char* kStripNames[WitnessMinigamePanel::kStripCount] = {"Top", "MiddleTop", "Middle", "MiddleBottom",
                                                                        "Bottom"};

// The witness squashes and springs back when tapped: "Click".
std::shared_ptr<platform::AnimatorController> ClickController() {
  // This clip has no tracks: it is the resting state that Click returns to.
  auto still = std::make_shared<platform::AnimationClip>("Still", 0.1f, false);
  auto click = std::make_shared<platform::AnimationClip>("Click", 0.3f, false);
  // At 0.1 seconds the width peaks at 1.08 while the height dips to 0.92, which keeps the area
  // nearly the same (about 0.99). Both curves begin and end at 1, so the return to Still makes no
  // jump.
  click->AddTrack("", platform::AnimatedProperty::LocalScaleX,
                  platform::AnimationCurve{{0.0f, 1.0f}, {0.1f, 1.08f}, {0.3f, 1.0f}});
  click->AddTrack("", platform::AnimatedProperty::LocalScaleY,
                  platform::AnimationCurve{{0.0f, 1.0f}, {0.1f, 0.92f}, {0.3f, 1.0f}});
  auto controller = std::make_shared<platform::AnimatorController>("WitnessClick");
  controller->AddTrigger("Click");
  controller->AddState("Still", still);
  controller->AddState("Click", click);
  // "Click" names a clip, a state and a trigger. Here the second argument is the state to enter,
  // and If names the trigger that allows it.
  controller->AddTransition("Still", "Click").If("Click");
  // Lets a tap that comes during the 0.3-second squash start it over instead of waiting for the
  // end.
  controller->AddTransition("Click", "Click").If("Click");
  // Exit time is a fraction of the clip, so 1.0 means the whole squash is played before resting.
  controller->AddTransition("Click", "Still").ExitTime(1.0f);
  return controller;
}

void BuildTitle(WitnessMinigamePanel& panel, RectTransform& root) {
  const MinigameParts::Banner title = MinigameParts::TitleBanner(root, {0.0f, kTitleY}, kTitleWidth, "");
  panel.m_title = title.text;
  // This panel holds its title glide in a field of its own, not in a list as the other
  // identification panels do.
  panel.m_titleSizeLerp = MinigameParts::OpeningGlide(title.plate, {kTitleWidth, 150.0f});
}

// The opening line, on a dark plate beside its picture.
void BuildGuide(WitnessMinigamePanel& panel, RectTransform& root) {
  RectTransform& plate = UiWidgets::Rect("Guide", root, {0.5f, 1.0f}, {0.0f, -400.0f}, {1000.0f, 200.0f});
  Skin::Plate(plate, 0.7f);
  // Picture and text are both placed from the plate's left edge: the picture covers 25 to 175 and
  // the text 210 to 980 of the 1000 units.
  RectTransform& picture = UiWidgets::Rect("Picture", plate, {0.0f, 0.5f}, {100.0f, 0.0f}, {150.0f, 150.0f});
  platform::Image& image = Skin::Image(picture, "icons/eye");
  image.preserveAspect = true;
  image.raycastTarget = false;
  // The numbering runs against the build order: m_guide_2 is the picture and m_guide_1 the text.
  panel.m_guide_2 = image;
  RectTransform& area = UiWidgets::Rect("Text", plate, {0.0f, 0.5f}, {595.0f, 0.0f}, {770.0f, 180.0f});
  platform::Text& line = Skin::Label(area, "", Skin::kTextSize, Color::White(), platform::TextAnchor::MiddleLeft);
  line.raycastTarget = false;
  panel.m_guide_1 = line;
}

// The bubble, with the clue's five strips stacked in its middle.
void BuildBubble(WitnessMinigamePanel& panel, RectTransform& root) {
  RectTransform& bubble = UiWidgets::Rect("Bubble", root, {0.5f, 0.5f}, {0.0f, 170.0f}, kBubbleSize);
  Skin::Image(bubble, "ui/speech_bubble").raycastTarget = false;
  RectTransform& frame = UiWidgets::Rect("Clue", bubble, {0.5f, 0.5f}, {0.0f, 40.0f}, {kClueSide, kClueSide});
  // Pointers to the panel's five separate fields, so that one loop can fill them; the order must
  // stay top to bottom.
  platform::Ref<platform::Image>* parts[] = {&panel.m_cluePartTop, &panel.m_cluePartMiddleTop, &panel.m_cluePartMiddle,
                                             &panel.m_cluePartMiddleBottom, &panel.m_cluePartBottom};
  for (int i = 0; i < WitnessMinigamePanel::kStripCount; ++i) {
    RectTransform& strip = UiWidgets::Stretched(std::string("CluePart") + kStripNames[i], frame);
    // Anchors are fractions of the frame, counted from its bottom. Strip 0 spans 0.8 to 1.0, strip
    // 1 spans 0.6 to 0.8 and strip 4 spans 0 to 0.2, each 76.8 units high. The 5 here and the 0.2
    // below both assume five strips, so they must change together with kStripCount.
    const float top = 1.0f - static_cast<float>(i) / 5.0f;
    strip.SetAnchorMin({0.0f, top - 0.2f});
    strip.SetAnchorMax({1.0f, top});
    platform::Image& image = UiWidgets::Fill(strip, Color::White());
    image.raycastTarget = false;
    *parts[i] = image;
  }
  // The whole object is kept, so switching it off hides the clue's strips too.
  panel.m_bubble = bubble.gameObject();
}

void BuildWitness(WitnessMinigamePanel& panel, RectTransform& root) {
  // Adding half the side to the clearance puts the witness's lower edge exactly on it.
  RectTransform& rect =
      UiWidgets::Rect("Witness", root, {0.5f, 0.0f}, {0.0f, Skin::kBannerClearance + kWitnessSide / 2.0f},
                      {kWitnessSide, kWitnessSide});
  // No sprite is set here; the image is handed to the panel as m_witnessRenderer.
  platform::Image& picture = rect.gameObject().AddComponent<platform::Image>();
  auto& button = rect.gameObject().AddComponent<Tarvel::UI::PushButton>();
  button.targetGraphic = picture;
  auto& animator = rect.gameObject().AddComponent<platform::Animator>();
  animator.runtimeAnimatorController = ClickController();
  panel.m_witnessRenderer = picture;
  panel.m_witnessButton = button;
  panel.m_animator = animator;
}

// A hand pointing at the witness, with the hint on a plate.
void BuildHint(WitnessMinigamePanel& panel, RectTransform& root) {
  RectTransform& hint =
      UiWidgets::Rect("TutoArrow", root, {0.5f, 0.0f}, {250.0f, Skin::kBannerClearance + 500.0f}, {420.0f, 300.0f});
  RectTransform& hand = UiWidgets::Rect("Hand", hint, {0.5f, 0.0f}, {-60.0f, 70.0f}, {128.0f, 128.0f});
  // The hand lies within the witness's square, so it must let the pointer through or it would
  // block taps on the very button it points at.
  Skin::Image(hand, "icons/hand").raycastTarget = false;
  RectTransform& plate = UiWidgets::Rect("Plate", hint, {0.5f, 1.0f}, {30.0f, -50.0f}, {380.0f, 90.0f});
  Skin::Plate(plate, 0.75f);
  RectTransform& area = UiWidgets::Rect("Text", plate, {0.5f, 0.5f}, {0.0f, 0.0f}, {350.0f, 80.0f});
  Skin::Label(area, Skin::Term("witness_tap_hint"), Skin::kTextSize, Color::White()).raycastTarget = false;
  // Hand and plate are children of this object, so the panel can hide both at once.
  panel.m_tutoArrow = hint.gameObject();
}

}  // namespace

WitnessMinigamePanel& WitnessPanelContent::Build(platform::Transform& parent) {
  platform::BuildScope build;
  auto& root = platform::GameObject::CreateWith<RectTransform>("WitnessMinigamePanel", &parent);
  RectTransform& rect = *root.GetComponent<RectTransform>();
  UiWidgets::Stretch(rect);
  auto& panel = root.AddComponent<WitnessMinigamePanel>();
  BuildTitle(panel, rect);
  BuildGuide(panel, rect);
  BuildBubble(panel, rect);
  BuildWitness(panel, rect);
  BuildHint(panel, rect);
  panel.m_guideSprite1 = platform::Resources::Load<platform::Sprite>("props/police_badge");
  // The same picture BuildGuide puts on the plate at first.
  panel.m_guideSprite2 = platform::Resources::Load<platform::Sprite>("icons/eye");
  root.SetActive(false);
  return panel;
}

}  // namespace content
