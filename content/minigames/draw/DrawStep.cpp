/*
 * Builds the outline-tracing step in two halves, the world objects in Build and the canvas panel
 * in BuildPanel, and reads its parameters from a case file. Build makes the manager on an inactive
 * root, and each helper adds one part (outline, line, chalk, weapon) and wires it into the
 * manager; BuildPanel does the same for the panel's title, gauge and guide. The animator
 * controllers are made in code, and their parameters draw, End and Bounce start the motions. The
 * halves meet in DrawMinigameManager::attachedUI, through which the chalk's clip reaches the
 * guide.
 */
#include "content/minigames/draw/DrawStep.h"

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "content/catalogue/CaseFields.h"
#include "content/minigames/MinigameParts.h"
#include "content/minigames/draw/OutlinePath.h"
#include "content/scenes/Skin.h"
#include "minigames/draw/DrawMinigameManager.h"
#include "minigames/draw/DrawMinigamePanel.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Spline.h"
#include "platform/core/Utf8.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWidgets.h"
#include "ui/RectTransformSizeLerp.h"

namespace content {
namespace {

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::Transform;
using platform::UiWidgets;

constexpr int kFloorOrder = -20;
constexpr int kGuideOrder = 0;
constexpr int kTracedOrder = 2;
constexpr int kWeaponOrder = 3;
constexpr int kDustOrder = 4;
constexpr int kChalkOrder = 5;
// How faintly the outline to follow shows before it is traced.
constexpr float kGuideAlpha = 0.3f;
// The chalk's tip in its picture ("props/chalk_stick", 160 pixels): 58 pixels left of and
// below its centre. The picture is placed so the tip lies on the draw point.
constexpr glm::vec2 kChalkTip{-0.576f, -0.576f};
constexpr float kWeaponSize = 2.0f;  // its 250-pixel picture, a little smaller beside the body
constexpr Color kChalkDust{1.0f, 1.0f, 0.97f, 0.85f};

// The chalk rocks a little while it draws; entering the drawing state hides the guide, as
// the player's first stroke shows they know what to do.
std::shared_ptr<platform::AnimatorController> ChalkController() {
  auto drawing = std::make_shared<AnimationClip>("Drawing", 0.24f, true);
  drawing->AddTrack("", AnimatedProperty::LocalEulerZ, AnimationCurve{{0.0f, 0.0f}, {0.12f, 8.0f}, {0.24f, 0.0f}});
  // The clip loops, so the event can come round every 0.24 s and HideGuide may be called many
  // times in one stroke. With no panel in attachedUI the event does nothing.
  drawing->AddEvent(0.0f, [](GameObject&) {
    if (DrawMinigamePanel* panel = DrawMinigameManager::attachedUI->get()) panel->HideGuide();
  });
  auto controller = std::make_shared<platform::AnimatorController>("Chalk");
  controller->AddBool("draw");
  controller->AddState("Idle");
  controller->AddState("Drawing", drawing);
  // The bool drives both ways, so the chalk rocks just as long as draw is held true.
  controller->AddTransition("Idle", "Drawing").If("draw");
  controller->AddTransition("Drawing", "Idle").IfNot("draw");
  return controller;
}

// The traced outline lights up in full chalk and swells once.
std::shared_ptr<platform::AnimatorController> ShapeController() {
  auto end = std::make_shared<AnimationClip>("End", 0.6f, false);
  // The alpha of the child named Traced runs from 0 to 1 over the first 0.3 s, half the clip. The
  // setter leaves red, green and blue alone and skips an object without a sprite renderer.
  end->AddCustomTrack(
      "Traced",
      [](GameObject& object, float alpha) {
        if (auto* renderer = object.GetComponent<platform::SpriteRenderer>()) renderer->color.a = alpha;
      },
      AnimationCurve::Linear(0.0f, 0.0f, 0.3f, 1.0f));
  const AnimationCurve swell{{0.0f, 1.0f}, {0.3f, 1.06f}, {0.6f, 1.0f}};
  end->AddTrack("", AnimatedProperty::LocalScaleX, swell);
  end->AddTrack("", AnimatedProperty::LocalScaleY, swell);
  auto controller = std::make_shared<platform::AnimatorController>("Shape");
  controller->AddTrigger("End");
  controller->AddState("Idle");
  controller->AddState("End", end);
  // Nothing leads out of End, so the outline stays lit once the trigger has fired.
  controller->AddAnyStateTransition("End").If("End");
  return controller;
}

// The weapon pops up from small.
std::shared_ptr<platform::AnimatorController> WeaponController() {
  auto bounce = std::make_shared<AnimationClip>("Bounce", 0.45f, false);
  const AnimationCurve pop{{0.0f, 0.3f}, {0.25f, 1.15f}, {0.45f, 1.0f}};
  bounce->AddTrack("", AnimatedProperty::LocalScaleX, pop);
  bounce->AddTrack("", AnimatedProperty::LocalScaleY, pop);
  auto controller = std::make_shared<platform::AnimatorController>("Weapon");
  controller->AddTrigger("Bounce");
  controller->AddState("Idle");
  controller->AddState("Bounce", bounce);
  // No transition leads back to Idle: the weapon stays at the last key's scale of 1.
  controller->AddAnyStateTransition("Bounce").If("Bounce");
  return controller;
}

// Lays two copies of the outline picture on each other, the guide at alpha 0.3 and the traced one
// at 0, waiting for the End clip. The spline sits on their parent, so the path shares their
// position and scale and stays aligned with them. The clip finds its child by the name Traced,
// which must match the one in ShapeController.
void BuildShape(DrawMinigameManager& draw, const DrawStepParams& params, Transform& step) {
  GameObject& shape = MinigameParts::Child("Shape", step, glm::vec3(params.outlinePosition, 0.0f));
  shape.transform().SetLocalScale(glm::vec3(DrawStep::kPixelScale, DrawStep::kPixelScale, 1.0f));
  MinigameParts::AddSprite(MinigameParts::Child("Guide", shape.transform()), params.outlinePicture, kGuideOrder)
      .color.a = kGuideAlpha;
  MinigameParts::AddSprite(MinigameParts::Child("Traced", shape.transform()), params.outlinePicture, kTracedOrder)
      .color.a = 0.0f;
  auto& spline = shape.AddComponent<platform::Spline>();
  // The knots are moved into the spline, closed or open as the path says. Read refuses a path of
  // fewer than two knots; params that come from elsewhere need the same from their caller.
  OutlineKnots outline = OutlinePath::Parse(params.outlinePath, DrawStep::kOutlineSize);
  spline.SetKnots(std::move(outline.knots), outline.closed);
  draw.m_spline = spline;
  auto& animator = shape.AddComponent<platform::Animator>();
  animator.runtimeAnimatorController = ShapeController();
  draw.m_shapeAnimator = animator;

  GameObject& dust = MinigameParts::Child("EndFX", shape.transform());
  auto& fx = dust.AddComponent<platform::ParticleSystem>();
  fx.sortingOrder = kDustOrder;
  // Silent until played. With no loop, no steady rate and a single burst at time 0, one play
  // throws 48 particles that live 0.5 to 1 s.
  fx.main().playOnAwake = false;
  fx.main().loop = false;
  fx.main().duration = 0.2f;
  fx.main().startLifetime = platform::MinMaxCurve::Between(0.5f, 1.0f);
  fx.main().startSpeed = platform::MinMaxCurve::Between(0.8f, 2.4f);
  fx.main().startSize = platform::MinMaxCurve::Between(0.08f, 0.2f);
  fx.main().startColor = kChalkDust;
  // In world space, dust already thrown does not follow the shape while it swells.
  fx.main().simulationSpace = platform::ParticleSystemSimulationSpace::World;
  fx.emission().rateOverTime = 0.0f;
  fx.emission().SetBursts({platform::ParticleBurst(0.0f, 48)});
  fx.shape().shapeType = platform::ParticleSystemShapeType::Circle;
  fx.shape().radius = 2.2f;
  draw.m_endFX = fx;
}

// Makes a line whose points are world positions, so they do not shift with its parent. The chalk
// texture is optional: when the sprite cannot be loaded, the material goes without one. The
// material is handed to the manager and not set on the line here.
void BuildLine(DrawMinigameManager& draw, Transform& step) {
  auto& line = MinigameParts::Child("ChalkLine", step).AddComponent<platform::LineRenderer>();
  line.useWorldSpace = true;
  line.numCapVertices = 3;
  auto material = std::make_shared<platform::Material>();
  material->name = "Chalk";
  if (auto stroke = platform::Resources::Load<platform::Sprite>("ui/chalk_line"))
    material->SetMainTexture(stroke->texture);
  draw.m_line = line;
  draw.m_lineMaterial = material;
}

// Nests three objects: the draw point, which gives the position; the tool, which carries the
// scale, the animator and the on/off state; and the stick, which is the picture.
void BuildChalk(DrawMinigameManager& draw, Transform& step) {
  GameObject& point = MinigameParts::Child("DrawPoint", step, {0.0f, 0.0f, -0.5f});
  GameObject& tool = MinigameParts::Child("Chalk", point.transform());
  tool.transform().SetLocalScale(glm::vec3(DrawStep::kPixelScale, DrawStep::kPixelScale, 1.0f));
  // Shifted by minus the tip, (0.576, 0.576), so the tip falls on the tool's origin. The rocking
  // clip turns the tool about that origin, so the tip stays on the draw point while the stick
  // swings.
  MinigameParts::AddSprite(MinigameParts::Child("Stick", tool.transform(), glm::vec3(-kChalkTip, 0.0f)),
                           "props/chalk_stick", kChalkOrder);
  auto& animator = tool.AddComponent<platform::Animator>();
  animator.runtimeAnimatorController = ChalkController();
  tool.SetActive(false);
  draw.m_drawPoint = point.transform();
  draw.m_toolContainer = tool.transform();
  draw.m_toolAnimator = animator;
}

// The weapon lies face down until the end; its root pops it up while it turns over.
void BuildWeapon(DrawMinigameManager& draw, const DrawStepParams& params, Transform& step) {
  GameObject& root = MinigameParts::Child("WeaponRoot", step, glm::vec3(params.weaponPosition, -0.2f));
  // The pop scales the root and the half turn rotates the child, so the two motions do not write
  // to the same transform.
  auto& animator = root.AddComponent<platform::Animator>();
  animator.runtimeAnimatorController = WeaponController();
  draw.m_weaponAnimator = animator;
  GameObject& weapon = MinigameParts::Child("Weapon", root.transform());
  // Turned away until the end's half turn brings it round to face the player.
  weapon.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  auto& renderer = weapon.AddComponent<platform::MeshRenderer>();
  const float size = kWeaponSize * DrawStep::kPixelScale;
  renderer.quad = {-size / 2.0f, -size / 2.0f, size, size};
  // Drawn from its front only: turned 180 degrees away, the quad shows nothing until it has come
  // round past a quarter turn.
  renderer.oneSided = true;
  renderer.sortingOrder = kWeaponOrder;
  renderer.SetMaterial(std::make_shared<platform::Material>());
  weapon.SetActive(false);
  draw.m_weaponRenderer = renderer;
  // An empty name means no weapon: the sprite is null, and m_revealWeapon is false even if the
  // params ask for a reveal. A named weapon is loaded even when it is not to be revealed.
  draw.m_weaponSprite = params.weapon.empty() ? nullptr : platform::Resources::Load<platform::Sprite>(params.weapon);
  draw.m_revealWeapon = params.revealWeapon && !params.weapon.empty();
}

}  // namespace

DrawMinigameManager& DrawStep::Build(const DrawStepParams& params, Transform* level) {
  platform::BuildScope build;
  GameObject& step = GameObject::Create("DrawMinigame", level);
  // Off before the manager is added, so that it does not start while half wired; it is returned
  // still off.
  step.SetActive(false);
  auto& draw = step.AddComponent<DrawMinigameManager>();
  // Copied as given. Read holds speed above 0 and at most 1, and the completion within 0 to 1; a
  // caller that fills params itself must keep to that.
  draw.m_speed = params.speed;
  draw.m_initialCompltetionPercent = params.initialCompletion;
  GameObject& floor = MinigameParts::Child("Floor", step.transform(), {0.0f, 0.0f, 1.0f});
  floor.transform().SetLocalScale(glm::vec3(kPixelScale, kPixelScale, 1.0f));
  MinigameParts::AddSprite(floor, params.floor, kFloorOrder);
  BuildShape(draw, params, step.transform());
  BuildLine(draw, step.transform());
  BuildChalk(draw, step.transform());
  BuildWeapon(draw, params, step.transform());
  return draw;
}

namespace {

// A part of `parent` between two fractions of its width, its whole height.
RectTransform& Band(const std::string& name, RectTransform& parent, float from, float to) {
  RectTransform& rect = UiWidgets::Stretched(name, parent);
  // The anchors decide the extent: in the 880-wide gauge, 0 to 0.72 is 633.6 and 0.76 to 1 is
  // 211.2, with a gap of 35.2 between them.
  rect.SetAnchorMin({from, 0.0f});
  rect.SetAnchorMax({to, 1.0f});
  return rect;
}

platform::Image& Picture(RectTransform& rect, const std::string& picture) {
  auto& image = rect.gameObject().AddComponent<platform::Image>();
  image.sprite = platform::Resources::Load<platform::Sprite>(picture);
  image.raycastTarget = false;
  return image;
}

void BuildTitle(DrawMinigamePanel& panel, RectTransform& root) {
  RectTransform& bar =
      MinigameParts::TitleRibbon(root, -250.0f, "Title", platform::Utf8::ToUpper(Skin::Term("draw_title"))).plate;
  panel.m_sizeLerps.emplace_back(MinigameParts::OpeningGlide(bar, MinigameParts::kRibbonSize));
}

// The gauge low on the screen, with the percentage on a light plate beside it (dark ink
// reads on the plate, not on the bar).
void BuildGauge(DrawMinigamePanel& panel, RectTransform& root) {
  const glm::vec2 size{880.0f, 104.0f};
  RectTransform& gauge =
      UiWidgets::Rect("Gauge", root, {0.5f, 0.0f}, {0.0f, Skin::kBannerClearance + size.y / 2.0f}, size);
  RectTransform& track = Band("Track", gauge, 0.0f, 0.72f);
  Picture(track, "ui/gauge_back");
  platform::Image& fill = Picture(UiWidgets::Stretched("Fill", track), "ui/gauge_fill");
  // Filled from the left by a fraction of the width: 0.25 shows the left quarter. It starts at 0,
  // in step with the label's 0%.
  fill.type = platform::Image::Type::Filled;
  fill.fillMethod = platform::Image::FillMethod::Horizontal;
  fill.fillOrigin = static_cast<int>(platform::Image::OriginHorizontal::Left);
  fill.SetFillAmount(0.0f);
  RectTransform& plate = Band("Plate", gauge, 0.76f, 1.0f);
  Picture(plate, "ui/round_rect").color = Skin::kPaper;
  panel.m_fill = fill;
  panel.m_completion = Skin::Label(UiWidgets::Stretched("Percent", plate), "0%", 52, Skin::kInk);
  panel.m_completion->raycastTarget = false;
  panel.m_sizeLerps.emplace_back(MinigameParts::OpeningGlide(gauge, size));
}

void BuildGuide(DrawMinigamePanel& panel, RectTransform& root) {
  RectTransform& guide = UiWidgets::Rect("Guide", root, {0.5f, 0.0f}, {0.0f, 400.0f}, {960.0f, 150.0f});
  Skin::Plate(guide, 0.8f);
  Picture(UiWidgets::Rect("Hand", guide, {0.0f, 0.5f}, {90.0f, 0.0f}, {120.0f, 120.0f}), "icons/hand");
  // Measured from the plate's centre, the text spans -320 to 440 and the hand -450 to -330, so
  // they stay 10 apart.
  RectTransform& label = UiWidgets::Rect("Text", guide, {0.5f, 0.5f}, {60.0f, 0.0f}, {760.0f, 130.0f});
  Skin::Label(label, Skin::Term("draw_guide"), Skin::kTextSize, Color::White()).raycastTarget = false;
  panel.m_guide = guide.gameObject();
}

}  // namespace

// Adds the title before the gauge, so their glides stand in m_sizeLerps in that order, and leaves
// the panel inactive.
DrawMinigamePanel& DrawStep::BuildPanel(Transform& canvas) {
  platform::BuildScope build;
  RectTransform& root = UiWidgets::Stretched("DrawMinigamePanel", canvas);
  auto& panel = root.gameObject().AddComponent<DrawMinigamePanel>();
  BuildTitle(panel, root);
  BuildGauge(panel, root);
  BuildGuide(panel, root);
  root.gameObject().SetActive(false);
  return panel;
}

void DrawStep::Read(JsonFieldReader& fields, const GameAssets&, DrawStepParams& params) {
  CaseFields::Picture(fields, "floor", params.floor);
  CaseFields::Picture(fields, "outlinePicture", params.outlinePicture);
  fields.Field("outlinePath", params.outlinePath);
  CaseFields::Point(fields, "outlinePosition", params.outlinePosition);
  fields.Field("weapon", params.weapon);
  // A weapon is optional, so an empty name passes and only a given one must exist as a picture.
  if (fields.ok() && !params.weapon.empty() && !CaseFields::PictureExists(params.weapon)) {
    fields.Fail("weapon", "no picture '" + params.weapon + "'");
  }
  CaseFields::Point(fields, "weaponPosition", params.weaponPosition);
  fields.Field("revealWeapon", params.revealWeapon);
  fields.Field("speed", params.speed);
  fields.Field("initialCompletion", params.initialCompletion);
  // The checks below wait until the fields have been read without error, so they judge only
  // complete values.
  if (!fields.ok()) return;
  // Parsed here just to count the knots, as an outline needs at least two. The result is dropped,
  // and BuildShape parses the path again.
  if (OutlinePath::Parse(params.outlinePath, DrawStep::kOutlineSize).knots.size() < 2) {
    fields.Fail("outlinePath", "draws no outline");
  } else if (params.speed <= 0.0f || params.speed > 1.0f) {
    fields.Fail("speed", "must be above 0 and at most 1");
  } else if (params.initialCompletion < 0.0f || params.initialCompletion > 1.0f) {
    fields.Fail("initialCompletion", "must be from 0 to 1");
  }
}

}  // namespace content
