/*
 * Builds the world side of the step as a tree of objects, and reads a step's fields from a case
 * file. Build creates the manager on an inactive root, fills in its data from the record, then
 * adds background, merged-liquid picture, tube and dropper, wiring them into the manager. The
 * order matters: the metaballs take their colours from the manager and the symbols take its liquid
 * layers, so both must be set by then. The tube's parts are its children and tip with it, while
 * the dropper and the drain hang under the step and stay put.
 */
#include "content/minigames/analyse_dna/AnalyseDNAStep.h"

#include <algorithm>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "content/catalogue/CaseFields.h"
#include "content/minigames/MinigameParts.h"
#include "minigames/analyse_dna/AnimationPauseRandomizer.h"
#include "minigames/analyse_dna/DNAToReveal.h"
#include "minigames/analyse_dna/LiquidBar.h"
#include "minigames/analyse_dna/LiquidLayerSymbol.h"
#include "minigames/analyse_dna/LiquidLimit.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MetaballsRegisterRenderer.h"
#include "platform/render/MetaballsRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"

namespace content {
namespace {

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::Color;
using platform::GameObject;
using platform::Transform;

// Drawing order in the world.
constexpr int kBackgroundOrder = -20;
constexpr int kTubeBackOrder = 0;
// Shared by the three layers and the full-view window showing the merged picture; it lies between
// the tube's back and its glass, so the liquid looks enclosed.
constexpr int kLiquidOrder = 1;  // the merged liquid
constexpr int kGlassOrder = 2;
constexpr int kDropperOrder = 3;
constexpr int kMarkOrder = 4;
constexpr int kSymbolOrder = 5;
constexpr int kDNAOrder = 6;

constexpr float kBackgroundScale = 100.0f / 96.0f;  // one picture pixel per window pixel
constexpr float kTubeScale = 0.5f;                  // the 260 x 1000 tube, 1.3 x 5 units
constexpr float kViewHeight = 10.0f;
constexpr float kViewWidth = kViewHeight * 540.0f / 960.0f;
constexpr float kMarkWidth = 1.5f;
constexpr float kMarkScaleY = 0.55f;
constexpr float kSymbolScale = 0.34f;
// A drop: a soft blob whose liquid shows about 0.12 units round its centre.
constexpr int kBlobPixels = 48;
constexpr float kBlobScale = 0.46f;
constexpr float kDropRadius = 0.08f;
constexpr float kDropSpeed = 9.0f;  // down, as it leaves the dropper
constexpr glm::vec2 kDrainSize{2.0f, 0.4f};

// The strength of a metaball: full at its centre, fading smoothly to nothing at its rim, so
// that blobs close together add up into one.
std::shared_ptr<platform::Sprite> BlobSprite() {
  auto texture = std::make_shared<platform::Texture2D>(kBlobPixels, kBlobPixels);
  const float half = static_cast<float>(kBlobPixels) / 2.0f;
  for (int y = 0; y < kBlobPixels; ++y) {
    for (int x = 0; x < kBlobPixels; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - half) / half;
      const float dy = (static_cast<float>(y) + 0.5f - half) / half;
      // With r the distance from the centre as a share of the half width, alpha is the square of
      // (1 - r * r), times 255. At r = 0.5 that is 0.75 squared, 0.5625, stored as 143. In the
      // corners 1 - r * r is negative; the max holds it at 0, since squaring would turn it
      // positive again.
      const float fall = std::max(0.0f, 1.0f - (dx * dx + dy * dy));
      const auto a = static_cast<uint8_t>(std::clamp(fall * fall, 0.0f, 1.0f) * 255.0f);
      texture->pixels().Set(x, y, platform::Color32(255, 255, 255, a));
    }
  }
  texture->Apply();
  return platform::Sprite::FromTexture(texture, static_cast<float>(kBlobPixels));
}

// One drop: a blob of the metaballs picture, falling under gravity until the drain takes it.
std::shared_ptr<platform::Prefab> DropPrefab() {
  // Made once and captured by the factory below, so the drops share one sprite, which lives at
  // least as long as that factory.
  auto blob = BlobSprite();
  return std::make_shared<platform::Prefab>("LiquidPart", [blob](Transform* parent) -> GameObject& {
    GameObject& drop = GameObject::Create("LiquidPart", parent);
    drop.transform().SetLocalScale(glm::vec3(kBlobScale));
    auto& renderer = drop.AddComponent<platform::SpriteRenderer>();
    renderer.sprite = blob;
    renderer.material().blend = platform::BlendMode::Add;
    auto& body = drop.AddComponent<platform::Rigidbody2D>();
    body.SetVelocity({0.0f, -kDropSpeed});
    body.freezeRotation = true;
    // The radius is in the drop's own scaled space: 0.08 / 0.46 is about 0.174, which the scale
    // brings back to 0.08 units. That is well inside the blob's half width of 0.23, so the
    // pictures of neighbouring drops overlap before their colliders touch.
    drop.AddComponent<platform::CircleCollider2D>().radius = kDropRadius / kBlobScale;
    drop.AddComponent<platform::MetaballsRegisterRenderer>();
    return drop;
  });
}

AnimationCurve Curve(std::initializer_list<std::pair<float, float>> keys) {
  AnimationCurve curve;
  for (const auto& [time, value] : keys) curve.AddKey(time, value);
  return curve;
}

// The tube stands still, shakes at the win, and tips over to pour itself out on retry (it
// is on its side while the emptied tube gets its base layer back).
std::shared_ptr<platform::AnimatorController> TubeController() {
  auto idle = std::make_shared<AnimationClip>("Idle", 0.1f, false);
  idle->AddTrack("", AnimatedProperty::LocalEulerZ, AnimationCurve::Constant(0.0f, 0.1f, 0.0f));
  auto shake = std::make_shared<AnimationClip>("Shake", 0.8f, false);
  shake->AddTrack("", AnimatedProperty::LocalEulerZ,
                  Curve({{0.0f, 0.0f}, {0.1f, 7.0f}, {0.25f, -7.0f}, {0.4f, 5.0f}, {0.55f, -4.0f}, {0.8f, 0.0f}}));
  auto emptying = std::make_shared<AnimationClip>("Emptying", 1.4f, false);
  // Falls to -115 degrees in 0.4 s, past level so that the mouth points down, lies there until 1.0
  // s and is upright again at 1.4 s.
  emptying->AddTrack("", AnimatedProperty::LocalEulerZ,
                     Curve({{0.0f, 0.0f}, {0.4f, -115.0f}, {1.0f, -115.0f}, {1.4f, 0.0f}}));
  auto controller = std::make_shared<platform::AnimatorController>("Tube");
  controller->AddTrigger("Shake");
  controller->AddTrigger("Emptying");
  controller->AddState("Idle", idle);
  controller->AddState("Shake", shake);
  controller->AddState("Emptying", emptying);
  // The triggers work from any state, so a retry can cut into a shake; at the end of its clip
  // either state goes back to Idle without a trigger.
  controller->AddAnyStateTransition("Shake").If("Shake");
  controller->AddAnyStateTransition("Emptying").If("Emptying");
  controller->AddTransition("Shake", "Idle").ExitTime(1.0f);
  controller->AddTransition("Emptying", "Idle").ExitTime(1.0f);
  return controller;
}

// The dropper's bulb gives a squeeze now and then, inviting a press.
std::shared_ptr<platform::AnimatorController> DropperController() {
  auto squeeze = std::make_shared<AnimationClip>("Squeeze", 0.5f, true);
  // The clip writes the local scale itself, not a factor on it, so its keys carry the dropper's
  // own 0.5: the width goes 0.5, 0.54, 0.5. Keys of 1 and 1.08 would double it. BuildDropper has
  // to set the same scale.
  const AnimationCurve pulse = Curve({{0.0f, kTubeScale}, {0.2f, kTubeScale * 1.08f}, {0.5f, kTubeScale}});
  squeeze->AddTrack("", AnimatedProperty::LocalScaleX, pulse);
  auto controller = std::make_shared<platform::AnimatorController>("Dropper");
  controller->AddState("Squeeze", squeeze);
  return controller;
}

// Layer i of the liquid: the tube's inside, filled up to its "_LiquidHeight" into channel i
// of the metaballs picture (added, so the layers that overlap keep each other's channels).
platform::MeshRenderer& BuildLayer(Transform& tube, int index) {
  GameObject& object = MinigameParts::Child("Liquid" + std::to_string(index), tube);
  auto& layer = object.AddComponent<platform::MeshRenderer>();
  // From step units to the tube's own, whose origin is the tube's centre: -2.3 + 0.1 = -2.2 and
  // 2.2 + 0.1 = 2.3, a quad 4.5 high. The centre is not midway between the edges, so the two parts
  // differ.
  const float bottom = AnalyseDNAStep::kTubeBottom - AnalyseDNAStep::kTubeCentre.y;
  const float top = AnalyseDNAStep::kTubeTop - AnalyseDNAStep::kTubeCentre.y;
  layer.quad = {-AnalyseDNAStep::kTubeWidth / 2.0f, bottom, AnalyseDNAStep::kTubeWidth, top - bottom};
  // One material for each layer: a shared one would give them all the same "_LiquidHeight".
  auto material = std::make_shared<platform::Material>("Liquid/Fill");
  material->blend = platform::BlendMode::Add;
  material->SetFloat("_LiquidHeight", 0.0f);
  layer.SetMaterial(material);
  layer.sortingOrder = kLiquidOrder;
  object.AddComponent<platform::MetaballsRegisterRenderer>();
  return layer;
}

// Makes one horizontal mark across the tube, with y in step units. A safeguard mark is grey and
// gets no check sign, so m_fineSign is not set here; a recipe mark is white and gets one, switched
// off.
LiquidBar& BuildMark(Transform& tube, const std::string& name, bool safeguard, float y) {
  GameObject& object = MinigameParts::Child(name, tube, {0.0f, y - AnalyseDNAStep::kTubeCentre.y, -0.1f});
  auto& bar = object.AddComponent<LiquidBar>();
  bar.m_isSafeGuard = safeguard;
  platform::SpriteRenderer& line = MinigameParts::AddSprite(object, "dna/mark", kMarkOrder);
  line.color = safeguard ? Color(0.65f, 0.69f, 0.73f, 1.0f) : Color::White();
  object.transform().SetLocalScale({kMarkWidth / 1.6f, kMarkScaleY, 1.0f});
  bar.m_renderer = line;
  if (!safeguard) {
    // A check at the mark's left end while its layer is right.
    GameObject& check = MinigameParts::Child("Check", object.transform(),
                                             {-(kMarkWidth / 2.0f + 0.2f) / (kMarkWidth / 1.6f), 0.0f, 0.0f});
    // The check inherits the mark's uneven scale (0.9375 by 0.55), so its offset and scale are
    // divided by it: 0.3 / 0.9375 = 0.32 and 0.3 / 0.55 = 0.545 bring it out at 0.3 on both axes,
    // undistorted.
    check.transform().SetLocalScale({0.3f / (kMarkWidth / 1.6f), 0.3f / kMarkScaleY, 1.0f});
    platform::SpriteRenderer& sign = MinigameParts::AddSprite(check, "icons/check", kMarkOrder);
    sign.SetEnabled(false);
    bar.m_fineSign = sign;
  }
  return bar;
}

void BuildSymbol(AnalyseDNAMinigameManager& dna, Transform& tube, int index, Transform& bottom, Transform& top,
                 platform::MetaballsRenderer& metaballs) {
  GameObject& object = MinigameParts::Child("Symbol" + std::to_string(index), tube, {0.0f, 0.0f, -0.1f});
  object.transform().SetLocalScale(glm::vec3(kSymbolScale));
  auto& symbol = object.AddComponent<LiquidLayerSymbol>();
  platform::SpriteRenderer& sign =
      MinigameParts::AddSprite(object, AnalyseDNAStep::kSymbols[static_cast<size_t>(index)], kSymbolOrder);
  sign.color = Color(1.0f, 1.0f, 1.0f, 0.9f);
  symbol.m_sign = sign;
  symbol.m_layer = dna.m_liquidRenderers[static_cast<size_t>(index)];
  // The bottom layer has nothing under it, so m_layerBelow is left unset and index - 1 never falls
  // below 0.
  if (index > 0) symbol.m_layerBelow = dna.m_liquidRenderers[static_cast<size_t>(index - 1)];
  symbol.m_bottomEdge = bottom;
  symbol.m_topEdge = top;
  symbol.m_metaballs = metaballs;
}

// Shows the metaballs picture over the whole view as merged liquid.
platform::MetaballsRenderer& BuildMetaballs(Transform& step, const AnalyseDNAMinigameManager& dna) {
  GameObject& object = MinigameParts::Child("Metaballs", step);
  auto& window = object.AddComponent<platform::MeshRenderer>();
  window.quad = {-kViewWidth / 2.0f, -kViewHeight / 2.0f, kViewWidth, kViewHeight};
  window.SetMaterial(std::make_shared<platform::Material>("Metaballs/Composite"));
  window.sortingOrder = kLiquidOrder;
  auto& metaballs = object.AddComponent<platform::MetaballsRenderer>();
  metaballs.SetColors(dna.m_levelColors);
  return metaballs;
}

// Hangs everything that must tilt with the liquid under one object, which the animator turns. The
// layers and the two edges are made before the symbols, which are handed references to them;
// marks, layers and symbols share the same index for the same liquid.
void BuildTube(AnalyseDNAMinigameManager& dna, Transform& step, const AnalyseDNAStepRecord& record,
               platform::MetaballsRenderer& metaballs) {
  GameObject& tube =
      MinigameParts::Child("Tube", step, {AnalyseDNAStep::kTubeCentre.x, AnalyseDNAStep::kTubeCentre.y, 0.0f});
  auto& animator = tube.AddComponent<platform::Animator>();
  animator.runtimeAnimatorController = TubeController();
  dna.m_tubeAnimator = animator;
  GameObject& back = MinigameParts::Child("Back", tube.transform(), {0.0f, 0.0f, 0.1f});
  back.transform().SetLocalScale(glm::vec3(kTubeScale));
  MinigameParts::AddSprite(back, "dna/tube_back", kTubeBackOrder);
  for (int i = 0; i < AnalyseDNAMinigameManager::kLiquidCount; ++i) {
    dna.m_liquidRenderers[static_cast<size_t>(i)] = BuildLayer(tube.transform(), i);
  }
  GameObject& glass = MinigameParts::Child("Glass", tube.transform(), {0.0f, 0.0f, -0.05f});
  glass.transform().SetLocalScale(glm::vec3(kTubeScale));
  MinigameParts::AddSprite(glass, "dna/tube_glass", kGlassOrder);

  const float centre = AnalyseDNAStep::kTubeCentre.y;
  Transform& bottom =
      MinigameParts::Child("BottomEdge", tube.transform(), {0.0f, AnalyseDNAStep::kTubeBottom - centre, 0.0f})
          .transform();
  Transform& top =
      MinigameParts::Child("TopEdge", tube.transform(), {0.0f, AnalyseDNAStep::kTubeTop - centre, 0.0f}).transform();
  dna.m_bottomEdge = bottom;
  dna.m_topEdge = top;
  for (int i = 0; i < AnalyseDNAMinigameManager::kLiquidCount; ++i) {
    dna.m_steps[static_cast<size_t>(i)] = BuildMark(tube.transform(), "Mark" + std::to_string(i), false, 0.0f);
  }
  // The returned bar is not kept in the manager, as it is no recipe step; its object lives on
  // under the tube. In tube units it lies at 2.2 + 0.1 = 2.3, the top edge.
  if (record.fullLine) BuildMark(tube.transform(), "FullLine", true, AnalyseDNAStep::kTubeTop);
  for (int i = 0; i < AnalyseDNAMinigameManager::kLiquidCount; ++i)
    BuildSymbol(dna, tube.transform(), i, bottom, top, metaballs);

  GameObject& print = MinigameParts::Child("DNA", tube.transform(), {0.0f, 0.3f, -0.2f});
  print.transform().SetLocalScale(glm::vec3(0.5f));
  auto& reveal = print.AddComponent<DNAToReveal>();
  platform::SpriteRenderer& shown = MinigameParts::AddSprite(print, record.dnaPicture, kDNAOrder);
  // Hidden twice over: the picture is fully transparent and its object is inactive, so activating
  // the object shows nothing until the alpha is raised too.
  shown.color = Color(1.0f, 1.0f, 1.0f, 0.0f);
  reveal.m_spriteRenderer = shown;
  dna.m_DNAgameobject = reveal;
  print.SetActive(false);
}

// Places its objects under the step, not the tube, so they keep still while the tube tips. The
// spawner is at the tip, 2.72, and the dropper's picture is centred 0.5 higher.
void BuildDropper(AnalyseDNAMinigameManager& dna, Transform& step) {
  const float x = AnalyseDNAStep::kTubeCentre.x;
  GameObject& dropper = MinigameParts::Child("Dropper", step, {x, AnalyseDNAStep::kSpawnerY + 0.5f, -0.1f});
  dropper.transform().SetLocalScale(glm::vec3(kTubeScale));
  MinigameParts::AddSprite(dropper, "dna/dropper", kDropperOrder);
  dropper.AddComponent<platform::Animator>().runtimeAnimatorController = DropperController();
  dropper.AddComponent<AnimationPauseRandomizer>();
  dna.m_spawnerTransform = MinigameParts::Child("Spawner", step, {x, AnalyseDNAStep::kSpawnerY, 0.0f}).transform();
  dna.m_liquidPartPrefab = DropPrefab();
  // The drain just inside the tube's bottom: a drop is gone once it has reached the liquid.
  GameObject& drain =
      MinigameParts::Child("LiquidLimit", step, {x, AnalyseDNAStep::kTubeBottom + 0.1f - kDrainSize.y / 2.0f, 0.0f});
  // A trigger lets the drops pass in instead of landing on it. Centred at -2.3 + 0.1 - 0.2 = -2.4
  // and 0.4 high, it reaches up to -2.2, just above the tube's inner bottom, and its width of 2
  // goes beyond the liquid's 0.98 on both sides.
  auto& trigger = drain.AddComponent<platform::BoxCollider2D>();
  trigger.isTrigger = true;
  trigger.size = kDrainSize;
  drain.AddComponent<LiquidLimit>();
}

}  // namespace

AnalyseDNAMinigameManager& AnalyseDNAStep::Build(Transform* parent, const AnalyseDNAStepRecord& record) {
  platform::BuildScope build;
  GameObject& object = GameObject::Create("AnalyseDNAMinigame", parent);
  // Inactive before the manager is added, so that its start-up code does not run while the fields
  // are still being filled; the caller gets it back inactive.
  object.SetActive(false);
  auto& dna = object.AddComponent<AnalyseDNAMinigameManager>();
  dna.m_levelColors = kLiquidColors;
  dna.m_stepsHeight = record.recipe;
  for (size_t i = 0; i < kTags.size(); ++i) dna.m_colorTags[i] = kTags[i];
  dna.m_DNASprite = platform::Resources::Load<platform::Sprite>(record.dnaPicture);
  dna.m_revealFaceSprite = platform::Resources::Load<platform::Sprite>(record.facePicture);

  GameObject& background = MinigameParts::Child("Background", object.transform(), {0.0f, 0.0f, 1.0f});
  background.transform().SetLocalScale(glm::vec3(kBackgroundScale));
  MinigameParts::AddSprite(background, record.background, kBackgroundOrder);
  platform::MetaballsRenderer& metaballs = BuildMetaballs(object.transform(), dna);
  dna.m_metaballRenderer = metaballs;
  BuildTube(dna, object.transform(), record, metaballs);
  BuildDropper(dna, object.transform());
  return dna;
}

void AnalyseDNAStep::Read(JsonFieldReader& fields, const GameAssets&, AnalyseDNAStepRecord& record) {
  if (fields.Contains("recipe")) {
    platform::Json recipe;
    fields.Field("recipe", recipe);
    // Read into a local first, so a recipe that fails a check leaves the record's own untouched.
    // Type and count are tested before an element is read, and the loop stops at the first one
    // that cannot be converted.
    std::array<float, 3> tops{};
    bool read = fields.ok() && recipe.is_array() && recipe.size() == tops.size();
    for (size_t i = 0; read && i < tops.size(); ++i) read = JsonFieldReader::Value(recipe[i], tops[i]);
    if (!read) {
      fields.Fail("recipe", "expected three fractions of the tube, got " + JsonFieldReader::Describe(recipe));
    } else if (!(tops[0] > 0.0f && tops[0] < tops[1] && tops[1] < tops[2] && tops[2] <= 1.0f)) {
      fields.Fail("recipe", "the three tops must rise within the tube (above 0, at most 1)");
    } else {
      // Reached only by strictly rising tops: 0.25, 0.5, 0.8 passes and so does a last top of 1,
      // but 0.5, 0.5, 0.8 fails, as its second layer would have no height.
      record.recipe = tops;
    }
  }
  CaseFields::Picture(fields, "dnaPicture", record.dnaPicture);
  CaseFields::Picture(fields, "facePicture", record.facePicture);
  CaseFields::Picture(fields, "background", record.background);
  fields.Field("fullLine", record.fullLine);
}

}  // namespace content
