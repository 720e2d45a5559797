/*
 * Builds a search for hidden evidence: a picture with props, an undrawn circle to be found, and a
 * scanner whose trigger window detects it. BuildPanel has to run before Build, because the scanner
 * is wired to the gauge inside that panel through object names. Build creates an inactive step,
 * fills the scene and then attaches the scanner to the manager. The props and the evidence both
 * carry colliders, and the evidence tag tells them apart. Read fills the parameters from a case
 * file and rejects a radius that is not above zero.
 */
#include "content/minigames/scan/ScanStep.h"

#include <memory>

#include <glm/vec3.hpp>

#include "content/catalogue/CaseFields.h"
#include "content/minigames/MinigameParts.h"
#include "minigames/scan/ScanMinigameManager.h"
#include "minigames/scan/ScanMinigamePanel.h"
#include "minigames/scan/Scanner.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/io/Localization.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWidgets.h"
#include "ui/RectTransformSizeLerp.h"

namespace content {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Transform;

// The scanner is drawn over the props, and the props over the scene.
constexpr int kSceneOrder = 0;
constexpr int kPropOrder = 1;
constexpr int kScannerOrder = 3;
// Pictures are 100 pixels to the unit and the camera shows 96: the scene is enlarged to
// cover the screen pixel for pixel.
constexpr float kSceneScale = 960.0f / 921.6f;
// Also the first value of the hide animation. The two have to agree, or the scanner would jump in
// size when it starts to shrink.
constexpr float kScannerScale = 0.8f;
// The scanner's window, above the handle the finger holds, and its reach.
constexpr glm::vec2 kWindowOffset{0.0f, 0.26f};
// In world units, like the offset above; BuildScanner converts both to the scanner's own scale.
constexpr float kWindowRadius = 0.3f;
constexpr float kPropScale = 0.7f;
constexpr float kHideTime = 0.3f;
constexpr Color kGaugeInk{0.17f, 0.18f, 0.26f, 1.0f};  // the palette's ink
constexpr Color kPlate{1.0f, 0.96f, 0.88f, 1.0f};      // its cream

// The scanner shrinks away once the scan is complete.
std::shared_ptr<platform::AnimatorController> HideController() {
  // Takes the scale from 0.8 to 0 in 0.3 seconds. The empty track path addresses the animated
  // object itself, and z is left alone because a flat sprite does not need it.
  auto hide = std::make_shared<platform::AnimationClip>("ScannerHide", kHideTime);
  const auto shrink = platform::AnimationCurve::EaseInOut(0.0f, kScannerScale, kHideTime, 0.0f);
  hide->AddTrack("", platform::AnimatedProperty::LocalScaleX, shrink);
  hide->AddTrack("", platform::AnimatedProperty::LocalScaleY, shrink);
  auto controller = std::make_shared<platform::AnimatorController>("Scanner");
  controller->AddTrigger("Hide");
  controller->AddState("Idle");
  controller->AddState("Hide", hide);
  // The trigger leads from Idle to Hide and no transition leads back, so a scanner that has shrunk
  // does not return to Idle through this controller.
  controller->AddTransition("Idle", "Hide").If("Hide");
  return controller;
}

// Expects a panel from BuildPanel, since the gauge parts are found by their names. Without a Gauge
// the three progress fields are left as they were.
Scanner& BuildScanner(Transform& step, ScanMinigamePanel& panel) {
  GameObject& object = GameObject::Create("Scanner", &step);
  object.transform().SetLocalScale(glm::vec3(kScannerScale, kScannerScale, 1.0f));
  MinigameParts::AddSprite(object, "props/scanner", kScannerOrder);
  // Trigger contacts need a body on at least one side, and the evidence has just a collider.
  // Kinematic keeps gravity and collisions from moving the scanner.
  object.AddComponent<platform::Rigidbody2D>().bodyType = platform::RigidbodyType2D::Kinematic;
  auto& window = object.AddComponent<platform::CircleCollider2D>();
  window.isTrigger = true;
  // The object's scale also applies to its collider, so the world sizes are divided by it first:
  // 0.26 / 0.8 = 0.325 and 0.3 / 0.8 = 0.375, which scale back to 0.26 and 0.3.
  window.offset = kWindowOffset / kScannerScale;
  window.radius = kWindowRadius / kScannerScale;
  auto& scanner = object.AddComponent<Scanner>();
  object.AddComponent<platform::Animator>().runtimeAnimatorController = HideController();
  scanner.m_animator = object.GetComponent<platform::Animator>();
  Transform* gauge = panel.transform().Find("Gauge");
  if (gauge) {
    scanner.m_progressionCG = gauge->gameObject().GetComponent<platform::CanvasGroup>();
    // These paths are followed without a check, so a Gauge has to contain both Track/Fill and
    // Plate/Percent. Renaming either in BuildPanel means changing it here too.
    scanner.m_progressionImage = gauge->Find("Track/Fill")->gameObject().GetComponent<platform::Image>();
    scanner.m_progressionText = gauge->Find("Plate/Percent")->gameObject().GetComponent<platform::Text>();
  }
  return scanner;
}

// Props and evidence are children of the step, not of the enlarged scene picture, so their
// positions are plain world units from the step's centre. Under Scene, an x of 2 would land at
// 2.08.
void BuildScene(const ScanStepParams& params, Transform& step) {
  GameObject& scene = GameObject::Create("Scene", &step);
  scene.transform().SetLocalScale(glm::vec3(kSceneScale));
  MinigameParts::AddSprite(scene, params.scene, kSceneOrder);
  // The index keeps the object names distinct, and an empty list simply adds no props.
  for (size_t i = 0; i < params.props.size(); ++i) {
    GameObject& prop = GameObject::Create("Prop" + std::to_string(i), &step);
    prop.transform().SetLocalPosition(glm::vec3(params.props[i].position, 0.0f));
    prop.transform().SetLocalScale(glm::vec3(kPropScale));
    MinigameParts::AddSprite(prop, params.props[i].picture, kPropOrder);
    // The scanner passes over a prop as over anything else: it is no evidence.
    prop.AddComponent<platform::CircleCollider2D>().radius = 0.8f;
  }
  // Hidden: nothing of the evidence is drawn, only the scanner finds it.
  GameObject& evidence = GameObject::Create("Evidence", &step);
  // The tag is what sets this circle apart from the untagged circles of the props.
  evidence.tag = Scanner::kEvidenceTag;
  evidence.transform().SetLocalPosition(glm::vec3(params.evidencePosition, 0.0f));
  // The object is not scaled, so the radius is in world units. The window touches the evidence
  // once their centres are closer than the two radii together: with a radius of 0.5, within 0.5 +
  // 0.3 = 0.8.
  evidence.AddComponent<platform::CircleCollider2D>().radius = params.evidenceRadius;
}

}  // namespace

ScanMinigameManager& ScanStep::Build(const ScanStepParams& params, Transform* level, ScanMinigamePanel& panel) {
  GameObject& step = GameObject::Create("ScanMinigame", level);
  // Off before any component is added, so the manager and the scanner are wired while the step is
  // inactive.
  step.SetActive(false);
  auto& manager = step.AddComponent<ScanMinigameManager>();
  manager.m_scanType = params.scanType;
  // This picture goes to the manager alone; BuildScene draws nothing at the evidence's place.
  manager.m_clueToFind = platform::Resources::Load<platform::Sprite>(params.evidence);
  BuildScene(params, step.transform());
  manager.m_scanner = BuildScanner(step.transform(), panel);
  return manager;
}

ScanMinigamePanel& ScanStep::BuildPanel(Transform& canvas) {
  using platform::UiWidgets;
  platform::RectTransform& root = UiWidgets::Stretched("ScanMinigamePanel", canvas);
  auto& panel = root.gameObject().AddComponent<ScanMinigamePanel>();

  const MinigameParts::Banner title = MinigameParts::TitleRibbon(root, -250.0f, "Title", "");
  platform::RectTransform& bar = title.plate;
  panel.m_title = title.text;
  auto& glide = bar.gameObject().AddComponent<RectTransformSizeLerp>();
  glide.m_rect = bar;
  // The width is the same in both sizes, so the title bar opens from a flat line to its full
  // height.
  glide.m_sizes = {{MinigameParts::kRibbonSize.x, 0.0f}, MinigameParts::kRibbonSize};
  panel.m_titleSizeLerp = glide;

  // The scanner's gauge, low on the screen where the hand does not cover it, with the
  // percentage on a light plate beside it (dark ink reads on the plate, not on the bar).
  platform::RectTransform& gauge = UiWidgets::Rect("Gauge", root, {0.5f, 0.0f}, {0.0f, 260.0f}, {720.0f, 96.0f});
  // Starts out invisible. The scanner holds this group, and its alpha covers the track, the fill
  // and the percentage at once.
  gauge.gameObject().AddComponent<platform::CanvasGroup>().alpha = 0.0f;
  // The offsets of the track and the plate are half their widths, 256 of 512 and 90 of 180. With
  // centred pivots they sit flush with the two ends of the gauge, leaving 720 - 512 - 180 = 28
  // between them.
  platform::RectTransform& track = UiWidgets::Rect("Track", gauge, {0.0f, 0.5f}, {256.0f, 0.0f}, {512.0f, 96.0f});
  track.gameObject().AddComponent<platform::Image>().sprite =
      platform::Resources::Load<platform::Sprite>("ui/gauge_back");
  auto& fill = UiWidgets::Stretched("Fill", track).gameObject().AddComponent<platform::Image>();
  fill.sprite = platform::Resources::Load<platform::Sprite>("ui/gauge_fill");
  // Filled mode shows a share of the picture from the left edge instead of stretching it, so
  // progress can be set by one number from 0 to 1.
  fill.type = platform::Image::Type::Filled;
  fill.fillMethod = platform::Image::FillMethod::Horizontal;
  fill.fillOrigin = static_cast<int>(platform::Image::OriginHorizontal::Left);
  fill.SetFillAmount(1.0f);  // a full gauge: what counts as a complete scan
  platform::RectTransform& plate = UiWidgets::Rect("Plate", gauge, {1.0f, 0.5f}, {-90.0f, 0.0f}, {180.0f, 96.0f});
  auto& plateImage = plate.gameObject().AddComponent<platform::Image>();
  plateImage.sprite = platform::Resources::Load<platform::Sprite>("ui/round_rect");
  plateImage.color = kPlate;
  UiWidgets::Label(UiWidgets::Stretched("Percent", plate), "0%", 48, kGaugeInk);
  return panel;
}

void ScanStep::Read(JsonFieldReader& fields, const GameAssets&, ScanStepParams& params) {
  fields.Name("scanType", params.scanType, &CaseFields::FromName<ScanType, ScanTypeName, 3>, "scan type");
  CaseFields::Picture(fields, "scene", params.scene);
  CaseFields::Picture(fields, "evidence", params.evidence);
  CaseFields::Point(fields, "evidencePosition", params.evidencePosition);
  fields.Field("evidenceRadius", params.evidenceRadius);
  // Checked only while there is no earlier error, so that the first one is the one reported. Zero
  // is refused as well as negative values, since the evidence would have no area to find.
  if (fields.ok() && params.evidenceRadius <= 0.0f) fields.Fail("evidenceRadius", "must be above 0");
  // Each prop refuses keys it does not know, so a misspelt field is an error and not a silent
  // default. The list itself may be empty.
  fields.Objects<ScanProp>("props", params.props, [](JsonFieldReader& prop, ScanProp& out) {
    CaseFields::Picture(prop, "picture", out.picture);
    CaseFields::Point(prop, "position", out.position);
    prop.RejectUnknownKeys();
  });
}

}  // namespace content
