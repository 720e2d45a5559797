/*
 * Assembles the close-up in which a glass is turned to find a trace, and the panel that goes with
 * it. BuildPanel has to come before Build, which takes the panel and looks up the drag hint in it
 * by name. Build hangs the glass and the camera under an inactive step and hands the manager the
 * pivot, the trace and the camera's collider. The glass is made of flat textured quads, and its
 * parts share one layer with the camera that draws them. Read fills the parameters from a case
 * file.
 */
#include "content/minigames/rotate/RotateStep.h"

#include <cmath>
#include <memory>
#include <string>

#include <glm/gtc/constants.hpp>
#include <glm/vec2.hpp>

#include "content/catalogue/CaseFields.h"
#include "content/minigames/MinigameParts.h"
#include "content/scenes/Skin.h"
#include "minigames/rotate/RotateMinigameManager.h"
#include "minigames/rotate/RotateMinigamePanel.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/BuildScope.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWidgets.h"
#include "ui/AutoAnimateRectPos.h"
#include "ui/RectTransformSizeLerp.h"

namespace content {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Transform;

constexpr Color kLabBackdrop{0.13f, 0.16f, 0.24f, 1.0f};
// The trace shows as a faint smudge until it is found.
constexpr Color kTraceColor{0.20f, 0.22f, 0.30f, 0.75f};
constexpr float kLiquidRadius = 0.5f;
constexpr float kLiquidHeight = 0.7f;
constexpr int kLiquidSides = 8;
constexpr float kBackdropDistance = 10.0f;  // behind the glass, from the camera

// Gives the whole texture behind a sprite, not the sprite's rectangle within it, and null when the
// sprite does not load.
std::shared_ptr<platform::Texture2D> TextureOf(const std::string& path) {
  auto sprite = platform::Resources::Load<platform::Sprite>(path);
  return sprite ? sprite->texture : nullptr;
}

// The close-up camera's mask tests the layer of each object, so a part created without this helper
// would be missing from its picture.
GameObject& CloseUpObject(const std::string& name, Transform& parent) {
  GameObject& object = GameObject::Create(name, &parent);
  object.layer = RotateStep::kCloseUpLayer;
  return object;
}

// The rectangle is centred on the object's origin, so position and rotation act on its middle: a
// size of 2 by 4 gives {-1, -2, 2, 4}.
platform::MeshRenderer& Quad(GameObject& object, const std::shared_ptr<platform::Texture2D>& texture, glm::vec2 size,
                             int order = 0) {
  auto& quad = object.AddComponent<platform::MeshRenderer>();
  quad.quad = {-size.x / 2.0f, -size.y / 2.0f, size.x, size.y};
  quad.material().SetMainTexture(texture);
  quad.sortingOrder = order;
  return quad;
}

// The facets of a prism about the y axis, each facing out from it.
void Prism(Transform& parent, const std::string& name, int sides, float radius, float height, float y,
           const std::shared_ptr<platform::Texture2D>& texture) {
  // The side of a regular polygon whose sides lie at this radius from the centre, so neighbouring
  // facets meet edge to edge. The glass gets 2 * 0.6 * tan(15 degrees) = 0.32.
  const float width = 2.0f * radius * std::tan(glm::pi<float>() / static_cast<float>(sides));
  for (int i = 0; i < sides; ++i) {
    const float degrees = 360.0f * static_cast<float>(i) / static_cast<float>(sides);
    const float angle = glm::radians(degrees);
    GameObject& facet = CloseUpObject(name + std::to_string(i), parent);
    // Facet 0 stands at -z, towards the camera. Each one is pushed out against its own forward
    // direction: with 12 sides, facet 3 is turned 90 degrees and sits at x = -radius.
    facet.transform().SetLocalPosition({-radius * std::sin(angle), y, -radius * std::cos(angle)});
    facet.transform().SetLocalEulerAngles({0.0f, degrees, 0.0f});
    Quad(facet, texture, {width, height});
  }
}

// A flat disc across the axis at height y.
void Disc(Transform& parent, const std::string& name, float radius, float y,
          const std::shared_ptr<platform::Texture2D>& texture) {
  GameObject& disc = CloseUpObject(name, parent);
  disc.transform().SetLocalPosition({0.0f, y, 0.0f});
  // A quad stands upright in its own x-y plane; a quarter turn about x lays it flat.
  disc.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
  Quad(disc, texture, {2.0f * radius, 2.0f * radius});
}

// Everything hangs under Glass, so the start rotation turns the whisky, the facets, the collider
// and the trace together, while the pivot above keeps its own rotation untouched. The default 150
// degrees about y carries the trace from the near side to the far side.
void BuildGlass(RotateMinigameManager& manager, const RotateStepParams& params, Transform& pivot) {
  GameObject& glass = CloseUpObject("Glass", pivot);
  glass.transform().SetLocalEulerAngles(params.startRotation);
  const float half = RotateStep::kGlassHeight / 2.0f;
  // The whisky first, so that the facets in front are drawn over it.
  Prism(glass.transform(), "Whisky", kLiquidSides, kLiquidRadius, kLiquidHeight, -half + kLiquidHeight / 2.0f + 0.15f,
        TextureOf("rotate/liquid_side"));
  // The square reaches as far as the prism's corners, not just the middle of its sides, or the
  // corners would stay open. The height matches the top of the whisky: -0.9 + 0.7 + 0.15 = -0.05.
  Disc(glass.transform(), "WhiskyTop", kLiquidRadius / std::cos(glm::pi<float>() / kLiquidSides),
       -half + kLiquidHeight + 0.15f, TextureOf("rotate/liquid_top"));
  Prism(glass.transform(), "Facet", RotateStep::kSides, RotateStep::kGlassRadius, RotateStep::kGlassHeight, 0.0f,
        TextureOf("rotate/glass_side"));
  const float outer = RotateStep::kGlassRadius / std::cos(glm::pi<float>() / RotateStep::kSides);
  Disc(glass.transform(), "Base", outer, -half, TextureOf("rotate/glass_base"));
  Disc(glass.transform(), "Rim", outer, half, TextureOf("rotate/glass_rim"));
  // What hides the trace when it is turned away: the glass's body.
  auto& body = glass.AddComponent<platform::BoxCollider>();
  // Half the box's width is 0.9 * 0.6 = 0.54, while the trace sits 0.61 from the axis. The box
  // therefore ends behind the trace and does not cover it from the front.
  body.size = {1.8f * RotateStep::kGlassRadius, RotateStep::kGlassHeight, 1.8f * RotateStep::kGlassRadius};
  // The trace on the front facet, just off the glass, its forward pointing into it.
  GameObject& trace = CloseUpObject("Trace", glass.transform());
  // The extra 0.01 keeps the trace out of the facet's plane, where the two quads would compete for
  // the same depth.
  trace.transform().SetLocalPosition({0.0f, RotateStep::kTraceHeight, -RotateStep::kGlassRadius - 0.01f});
  platform::MeshRenderer& print =
      Quad(trace, TextureOf(params.trace), {RotateStep::kTraceSize, RotateStep::kTraceSize});
  print.material().SetColor(kTraceColor);
  manager.m_Fingerprint = trace;
}

void BuildCamera(RotateMinigameManager& manager, Transform& step) {
  GameObject& eye = CloseUpObject("CloseUpCamera", step);
  eye.transform().SetLocalPosition(RotateStep::kCameraPosition);
  auto& camera = eye.AddComponent<platform::Camera>();
  camera.orthographic = false;
  camera.fieldOfView = RotateStep::kCameraFieldOfView;
  camera.depth = 1.0f;  // over the game camera
  camera.backgroundColor = kLabBackdrop;
  // A mask has one bit for each layer, so this lets through layer 9 and nothing else.
  camera.cullingMask = int32_t{1} << RotateStep::kCloseUpLayer;
  auto& ball = eye.AddComponent<platform::SphereCollider>();
  ball.radius = RotateStep::kCameraColliderRadius;
  manager.m_Camera = ball;
  // The lab behind the glass, filling the view.
  GameObject& lab = CloseUpObject("Lab", eye.transform());
  lab.transform().SetLocalPosition({0.0f, 0.0f, kBackdropDistance});
  // The height a perspective camera sees at that distance: 2 * 10 * tan(15 degrees) = 5.36. The
  // width assumes a 9:16 portrait view, and the factor 1.1 leaves a margin for slightly wider
  // screens. Order -100 puts the quad behind the glass parts, which use 0.
  const float height = 2.0f * kBackdropDistance * std::tan(glm::radians(RotateStep::kCameraFieldOfView / 2.0f));
  Quad(lab, TextureOf("bg/lab"), {height * 9.0f / 16.0f * 1.1f, height * 1.1f}, -100);
}

}  // namespace

RotateMinigameManager& RotateStep::Build(const RotateStepParams& params, Transform* level, RotateMinigamePanel& panel) {
  platform::BuildScope build;
  GameObject& step = GameObject::Create("RotateMinigame", level);
  // Switched off before the manager is added, so its fields are filled while the step is inactive.
  step.SetActive(false);
  auto& manager = step.AddComponent<RotateMinigameManager>();
  manager.m_evidenceType = params.evidenceType;
  GameObject& pivot = CloseUpObject("Pivot", step.transform());
  manager.m_Pivot = pivot;
  BuildGlass(manager, params, pivot.transform());
  BuildCamera(manager, step.transform());
  // The name has to match the one given in BuildPanel. If the hint is not found, m_Tuto is left as
  // it was.
  if (Transform* hint = panel.transform().Find("DragHint")) manager.m_Tuto = hint->gameObject();
  return manager;
}

// The trace has to name a picture, while the three start angles get no range check here.
void RotateStep::Read(JsonFieldReader& fields, const GameAssets&, RotateStepParams& params) {
  fields.Name("evidenceType", params.evidenceType, &CaseFields::FromName<EvidenceType, EvidenceTypeName, 2>,
              "evidence type");
  CaseFields::Picture(fields, "trace", params.trace);
  fields.Field("startRotation", params.startRotation);
}

RotateMinigamePanel& RotateStep::BuildPanel(Transform& canvas) {
  platform::BuildScope build;
  platform::RectTransform& root = platform::UiWidgets::Stretched("RotateMinigamePanel", canvas);
  auto& panel = root.gameObject().AddComponent<RotateMinigamePanel>();
  const MinigameParts::Banner objective = MinigameParts::TitleRibbon(root, -250.0f, "Objective", "");
  panel.m_objectiveText = objective.text;
  panel.m_titleSizeLerp = MinigameParts::OpeningGlide(objective.plate, MinigameParts::kRibbonSize);
  // The hint: a hand swinging left and right over a plate that says what to do.
  platform::RectTransform& hint =
      platform::UiWidgets::Rect("DragHint", root, {0.5f, 0.0f}, {0.0f, 300.0f}, {900.0f, 220.0f});
  platform::RectTransform& plate =
      platform::UiWidgets::Rect("Plate", hint, {0.5f, 0.0f}, {0.0f, 50.0f}, {820.0f, 100.0f});
  // The plate, its text and the hand let touches through, so a drag that starts on the hint is not
  // caught by it.
  Skin::Plate(plate, 0.75f).raycastTarget = false;
  platform::RectTransform& text = platform::UiWidgets::Rect("Text", plate, {0.5f, 0.5f}, {0.0f, 0.0f}, {780.0f, 90.0f});
  Skin::Label(text, Skin::Term("rotate_drag_hint"), Skin::kTextSize, Color::White()).raycastTarget = false;
  platform::RectTransform& hand =
      platform::UiWidgets::Rect("Hand", hint, {0.5f, 0.0f}, {0.0f, 170.0f}, {120.0f, 120.0f});
  platform::Image& picture = Skin::Image(hand, "icons/hand");
  picture.raycastTarget = false;
  auto& swing = hand.gameObject().AddComponent<AutoAnimateRectPos>();
  swing.rect = hand;
  swing.poses = {{-160.0f, 170.0f}, {160.0f, 170.0f}};
  // The curve goes out and back: at 0 the hand is at the left pose, at 0.5 at the right one, at 1
  // on the left again. It ends where it began, so a repeat shows no jump.
  swing.curve = platform::AnimationCurve{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
  swing.speed = 0.8f;
  // The hint has its own switch besides the panel's, so showing the panel does not bring up the
  // hint with it.
  hint.gameObject().SetActive(false);
  root.gameObject().SetActive(false);
  return panel;
}

}  // namespace content
