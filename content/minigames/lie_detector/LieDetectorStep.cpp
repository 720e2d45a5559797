#include "content/minigames/lie_detector/LieDetectorStep.h"

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "content/catalogue/CaseFields.h"
#include "content/minigames/ChoiceRing.h"
#include "content/minigames/MinigameParts.h"
#include "content/scenes/Skin.h"
#include "minigames/lie_detector/LieDetectorBehaviour.h"
#include "minigames/lie_detector/LieDetectorCulpritMinigameManager.h"
#include "minigames/lie_detector/LieDetectorCulpritMinigamePanel.h"
#include "platform/core/BuildScope.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWidgets.h"
#include "ui/PushButton.h"
#include "ui/RectTransformSizeLerp.h"

namespace content {
namespace {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::Transform;
using platform::UiWidgets;

constexpr int kRoomOrder = 0;
constexpr int kSuspectOrder = 1;
constexpr int kMachineOrder = 2;
constexpr int kSweatOrder = 3;
constexpr int kTraceOrder = 3;
constexpr int kPenOrder = 4;
// Pictures drawn one picture pixel per screen pixel: 96 screen pixels make a world unit.
constexpr float kPictureScale = 100.0f / 96.0f;
constexpr float kSuspectScale = 0.8f;  // a 250-pixel portrait, two units across

// On the polygraph, from its middle: the pen's hinge, and the emitter one arm's length to
// its left, both on the paper's middle line.
constexpr glm::vec3 kHinge{0.906f, 0.208f, 0.0f};
constexpr float kArmLength = 66.0f / 96.0f;
constexpr glm::vec3 kEmitter{kHinge.x - kArmLength, kHinge.y, 0.0f};
// The pen picture's hinge lies 3 of its pixels from its left end; it is 72 pixels long.
constexpr float kPenPictureCentre = (36.0f - 3.0f) / 100.0f;

// The trace scrolls to the left across the paper (about 1.27 units of it).
constexpr float kTraceSpeed = 0.7f;
constexpr float kTraceLifetime = 1.8f;
constexpr float kTraceRate = 140.0f;
constexpr float kTraceSize = 0.05f;
constexpr float kAlarmSizeScale = 1.6f;
constexpr uint32_t kTraceSeeds[2] = {1311u, 2718u};

// Sweat: drops at the temples, and more running down.
constexpr glm::vec2 kBrow{0.0f, 0.7f};  // from the suspect's middle
constexpr float kTempleX = 0.56f;
constexpr float kDropScale = 0.55f;
constexpr Color kSweat{0.66f, 0.85f, 0.86f, 1.0f};

// Design units of the canvas per world unit: the canvas is 1920 high, the camera 10 units.
constexpr float kDesignPerUnit = 192.0f;
constexpr glm::vec2 kButtonSize{2.7f * kDesignPerUnit, 5.0f * kDesignPerUnit};
constexpr float kButtonCentreY = 0.15f;
constexpr glm::vec2 kTitleSize{1000.0f, 150.0f};
constexpr float kTitleTop = -230.0f;

void PlaceSuspect(Transform& step, const std::string& name, const std::string& picture, float side) {
  GameObject& suspect = MinigameParts::Child(
      name, step, glm::vec3(side * LieDetectorStep::kSuspectPosition.x, LieDetectorStep::kSuspectPosition.y, 0.0f));
  suspect.transform().SetLocalScale(glm::vec3(kSuspectScale));
  MinigameParts::AddSprite(suspect, picture, kSuspectOrder);
}

// Drops standing on the temples and running down from the brow; shown for the guilty one.
GameObject& BuildSweat(Transform& step, const std::string& name, float side) {
  const glm::vec3 brow(side * LieDetectorStep::kSuspectPosition.x + kBrow.x,
                       LieDetectorStep::kSuspectPosition.y + kBrow.y, -0.1f);
  GameObject& sweat = MinigameParts::Child(name, step, brow);
  for (float temple : {-kTempleX, kTempleX}) {
    GameObject& drop =
        MinigameParts::Child(temple < 0.0f ? "LeftDrop" : "RightDrop", sweat.transform(), {temple, -0.1f, 0.0f});
    drop.transform().SetLocalScale(glm::vec3(kDropScale));
    MinigameParts::AddSprite(drop, "lie_detector/sweat_drop", kSweatOrder);
  }
  GameObject& running = MinigameParts::Child("Drops", sweat.transform(), glm::vec3(0.0f));
  auto& drops = running.AddComponent<platform::ParticleSystem>();
  drops.useAutoRandomSeed = false;
  drops.randomSeed = side < 0.0f ? 51u : 52u;
  drops.sortingOrder = kSweatOrder;
  drops.main().startLifetime = 0.9f;
  drops.main().startSpeed = platform::MinMaxCurve::Between(0.0f, 0.2f);
  drops.main().startSize = platform::MinMaxCurve::Between(0.12f, 0.2f);
  drops.main().startColor = kSweat;
  drops.main().gravityModifier = 0.12f;
  drops.main().maxParticles = 20;
  drops.emission().rateOverTime = 4.0f;
  drops.shape().shapeType = platform::ParticleSystemShapeType::Edge;
  drops.shape().radius = kTempleX;
  if (auto picture = platform::Resources::Load<platform::Sprite>("lie_detector/sweat_drop")) {
    drops.material().SetMainTexture(picture->texture);
  }
  return sweat;
}

// The trace: particles born on a line across the paper (the emitter shape stretched along
// y by the amplitude) flying to the left.
platform::ParticleSystem& BuildTrace(Transform& polygraph, uint32_t seed) {
  GameObject& object = MinigameParts::Child("Trace", polygraph, kEmitter);
  auto& trace = object.AddComponent<platform::ParticleSystem>();
  trace.useAutoRandomSeed = false;
  trace.randomSeed = seed;
  trace.sortingOrder = kTraceOrder;
  trace.main().startLifetime = kTraceLifetime;
  trace.main().startSpeed = kTraceSpeed;
  trace.main().startSize = kTraceSize;
  trace.main().maxParticles = static_cast<int>(kTraceRate * kTraceLifetime) + 20;
  trace.emission().rateOverTime = kTraceRate;
  trace.shape().shapeType = platform::ParticleSystemShapeType::Edge;
  trace.shape().radius = LieDetectorStep::kTraceRadius;
  trace.shape().rotation = {0.0f, 0.0f, 90.0f};
  trace.shape().scale = {LieDetectorStep::kTraceAmplitude, 1.0f, 1.0f};
  return trace;
}

// The pen turns about its hinge to look at the trace's head: its picture lies along the
// direction it looks (+z), turned to face the camera.
Transform& BuildPen(Transform& polygraph) {
  GameObject& needle = MinigameParts::Child("Needle", polygraph, kHinge);
  GameObject& arm = MinigameParts::Child("Arm", needle.transform(), glm::vec3(0.0f));
  arm.transform().SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
  arm.transform().SetLocalScale(glm::vec3(kPictureScale));
  MinigameParts::AddSprite(MinigameParts::Child("Pen", arm.transform(), {kPenPictureCentre, 0.0f, 0.0f}),
                           "lie_detector/pen", kPenOrder);
  return needle.transform();
}

LieDetectorBehaviour& BuildPolygraph(Transform& step, const std::string& name, float side, uint32_t seed) {
  GameObject& polygraph = MinigameParts::Child(
      name, step, glm::vec3(side * LieDetectorStep::kPolygraphPosition.x, LieDetectorStep::kPolygraphPosition.y, 0.0f));
  GameObject& body = MinigameParts::Child("Body", polygraph.transform(), glm::vec3(0.0f));
  body.transform().SetLocalScale(glm::vec3(kPictureScale));
  MinigameParts::AddSprite(body, "lie_detector/polygraph", kMachineOrder);
  auto& detector = polygraph.AddComponent<LieDetectorBehaviour>();
  detector.m_particleSystem = BuildTrace(polygraph.transform(), seed);
  Transform& needle = BuildPen(polygraph.transform());
  needle.LookAt(detector.m_particleSystem->transform().position());
  detector.m_needle = needle;
  // The trace's particles are placed from the emitter, the pen's aim from the hinge.
  detector.m_offset = glm::vec2(kEmitter.x - kHinge.x, kEmitter.y - kHinge.y);
  detector.m_alarmSizeScale = kAlarmSizeScale;
  return detector;
}

Tarvel::UI::PushButton& SuspectButton(RectTransform& root, const std::string& name, float side) {
  const glm::vec2 at = kDesignPerUnit * glm::vec2(side * LieDetectorStep::kSuspectPosition.x, kButtonCentreY);
  RectTransform& rect = UiWidgets::Rect(name, root, {0.5f, 0.5f}, at, kButtonSize);
  // The button only catches the finger: the suspect and the polygraph are drawn below it.
  auto& hit = rect.gameObject().AddComponent<platform::Image>();
  hit.color = Color::White().WithAlpha(0.0f);
  auto& button = rect.gameObject().AddComponent<Tarvel::UI::PushButton>();
  button.targetGraphic = hit;
  return button;
}

void BuildTitle(LieDetectorCulpritMinigamePanel& panel, RectTransform& root) {
  RectTransform& bar =
      MinigameParts::TitleBanner(root, {0.0f, kTitleTop}, kTitleSize.x, Skin::Term("liedetector_title")).plate;
  // This bar glides open at the glide's own, slower pace.
  auto& glide = bar.gameObject().AddComponent<RectTransformSizeLerp>();
  glide.m_rect = bar;
  glide.m_sizes = {{kTitleSize.x, 0.0f}, kTitleSize};
  panel.m_titleSizeLerp = glide;
}

void BuildHint(RectTransform& root) {
  RectTransform& plate = UiWidgets::Rect("Hint", root, {0.5f, 0.0f}, {0.0f, 300.0f}, {940.0f, 110.0f});
  Skin::Plate(plate, 0.75f).raycastTarget = false;
  RectTransform& area = UiWidgets::Rect("Text", plate, {0.5f, 0.5f}, {0.0f, 0.0f}, {880.0f, 96.0f});
  Skin::Label(area, Skin::Term("liedetector_hint"), Skin::kTextSize, Color::White()).raycastTarget = false;
}

}  // namespace

LieDetectorCulpritMinigameManager& LieDetectorStep::Build(const LieDetectorStepParams& params, Transform* level) {
  platform::BuildScope build;
  GameObject& step = GameObject::Create("LieDetectorMinigame", level);
  step.SetActive(false);
  auto& manager = step.AddComponent<LieDetectorCulpritMinigameManager>();
  manager.m_isLeftSuspect = params.isLeftSuspect;
  GameObject& room = MinigameParts::Child("Room", step.transform(), glm::vec3(0.0f, 0.0f, 1.0f));
  room.transform().SetLocalScale(glm::vec3(kPictureScale));
  MinigameParts::AddSprite(room, "bg/interrogation", kRoomOrder);
  PlaceSuspect(step.transform(), "FirstSuspect", params.leftSuspect, -1.0f);
  PlaceSuspect(step.transform(), "SecondSuspect", params.rightSuspect, 1.0f);
  manager.m_sweatFX = {BuildSweat(step.transform(), "FirstSweat", -1.0f),
                       BuildSweat(step.transform(), "SecondSweat", 1.0f)};
  manager.m_detectors = {BuildPolygraph(step.transform(), "FirstPolygraph", -1.0f, kTraceSeeds[0]),
                         BuildPolygraph(step.transform(), "SecondPolygraph", 1.0f, kTraceSeeds[1])};
  return manager;
}

LieDetectorCulpritMinigamePanel& LieDetectorStep::BuildPanel(Transform& canvas) {
  platform::BuildScope build;
  RectTransform& root = UiWidgets::Stretched("LieDetectorCulpritMinigamePanel", canvas);
  auto& panel = root.gameObject().AddComponent<LieDetectorCulpritMinigamePanel>();
  BuildTitle(panel, root);
  BuildHint(root);
  panel.m_firstSuspectButton = SuspectButton(root, "FirstSuspect", -1.0f);
  panel.m_secondSuspectButton = SuspectButton(root, "SecondSuspect", 1.0f);
  panel.m_choiceFX = ChoiceRing::Prefab(root, kButtonSize.x);
  root.gameObject().SetActive(false);
  return panel;
}

void LieDetectorStep::Read(JsonFieldReader& fields, const GameAssets&, LieDetectorStepParams& params) {
  CaseFields::Picture(fields, "leftSuspect", params.leftSuspect);
  CaseFields::Picture(fields, "rightSuspect", params.rightSuspect);
  fields.Field("isLeftSuspect", params.isLeftSuspect);
}

}  // namespace content
