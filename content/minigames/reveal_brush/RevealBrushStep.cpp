#include "content/minigames/reveal_brush/RevealBrushStep.h"

#include <memory>

#include <glm/vec3.hpp>

#include "content/catalogue/CaseFields.h"
#include "content/minigames/MinigameParts.h"
#include "minigames/reveal_brush/RevealBrushMinigameManager.h"
#include "minigames/reveal_brush/RevealBrushMinigamePanel.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Resources.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWidgets.h"
#include "ui/AutoDestroy.h"
#include "ui/RectTransformSizeLerp.h"

namespace content {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Transform;

// Drawing order of the step's world: the surface, the traces, the powder, the brush.
constexpr int kSurfaceOrder = 0;
constexpr int kTraceOrder = 1;
constexpr int kPowderOrder = 2;
constexpr int kBrushOrder = 3;
// Pictures are 100 pixels to the unit and the camera shows 96 pixels to the unit, so the
// surface, drawn for the whole screen, is enlarged to cover it pixel for pixel.
constexpr float kSurfaceScale = 960.0f / 921.6f;
// A trace picture is 2.5 units across; on the surface it is a fingertip's size.
constexpr float kTraceScale = 0.6f;
// The bristles of the brush picture, from the picture's centre (it leans to the upper right).
// The finger holds the handle, below and left of them, so it never hides the trace dusted.
constexpr glm::vec3 kBristles{0.72f, 0.58f, 0.0f};
// The dust, grey as fingerprint powder.
constexpr Color kPowder{0.36f, 0.39f, 0.45f, 0.8f};
constexpr Color kSparkle{1.0f, 0.82f, 0.40f, 1.0f};
// The revealed traces end in the palette's gold, which reads on the white card and on DNA.
constexpr Color kHighlight{0.96f, 0.73f, 0.26f, 1.0f};
constexpr float kRevealFxLife = 0.8f;

platform::ParticleSystem& MakePowder(const std::string& name, Transform& parent, float rate, float size) {
  GameObject& object = GameObject::Create(name, &parent);
  object.transform().SetLocalPosition(kBristles);
  auto& powder = object.AddComponent<platform::ParticleSystem>();
  powder.useAutoRandomSeed = false;
  powder.randomSeed = 4242;
  powder.sortingOrder = kPowderOrder;
  powder.main().playOnAwake = false;
  powder.main().startLifetime = platform::MinMaxCurve::Between(0.3f, 0.6f);
  powder.main().startSpeed = platform::MinMaxCurve::Between(0.6f, 1.4f);
  powder.main().startSize = platform::MinMaxCurve::Between(size * 0.5f, size);
  powder.main().startColor = kPowder;
  powder.main().simulationSpace = platform::ParticleSystemSimulationSpace::World;
  powder.main().maxParticles = 120;
  powder.emission().rateOverTime = rate;
  powder.shape().shapeType = platform::ParticleSystemShapeType::Circle;
  powder.shape().radius = 0.35f;
  powder.colorOverLifetime().enabled = true;
  powder.colorOverLifetime().color = platform::Gradient::Between(Color::White(), Color::White().WithAlpha(0.0f));
  return powder;
}

// A ring of sparkles where a trace shows, gone after a moment.
std::shared_ptr<platform::Prefab> RevealFx() {
  return std::make_shared<platform::Prefab>("RevealFX", [](Transform* parent) -> GameObject& {
    GameObject& object = GameObject::Create("RevealFX", parent);
    auto& sparkles = object.AddComponent<platform::ParticleSystem>();
    sparkles.useAutoRandomSeed = false;
    sparkles.randomSeed = 777;
    sparkles.sortingOrder = kBrushOrder + 1;
    sparkles.main().loop = false;
    sparkles.main().duration = 0.2f;
    sparkles.main().startLifetime = 0.5f;
    sparkles.main().startSpeed = platform::MinMaxCurve::Between(1.5f, 2.5f);
    sparkles.main().startSize = platform::MinMaxCurve::Between(0.1f, 0.2f);
    sparkles.main().startColor = kSparkle;
    sparkles.emission().rateOverTime = 0.0f;
    sparkles.emission().SetBursts({platform::ParticleBurst(0.0f, 24)});
    sparkles.shape().shapeType = platform::ParticleSystemShapeType::Circle;
    sparkles.shape().radius = 0.6f;
    sparkles.colorOverLifetime().enabled = true;
    sparkles.colorOverLifetime().color = platform::Gradient::Between(Color::White(), Color::White().WithAlpha(0.0f));
    object.AddComponent<AutoDestroy>().timer = kRevealFxLife;
    return object;
  });
}

void BuildBrush(RevealBrushMinigameManager& manager, Transform& step) {
  GameObject& container = GameObject::Create("Brush", &step);
  GameObject& pivot = GameObject::Create("RotationPivot", &container.transform());
  MinigameParts::AddSprite(GameObject::Create("BrushPicture", &pivot.transform()), "props/brush", kBrushOrder);
  GameObject& tip = GameObject::Create("Detection", &pivot.transform());
  tip.transform().SetLocalPosition(kBristles);
  manager.m_brushContainer = container.transform();
  manager.m_brushRotationPivot = pivot.transform();
  manager.m_brushDetectionTfm = tip.transform();
  manager.m_powderSmall = MakePowder("PowderSmall", pivot.transform(), 12.0f, 0.12f);
  manager.m_powderBig = MakePowder("PowderBig", pivot.transform(), 45.0f, 0.2f);
}

void BuildTraces(RevealBrushMinigameManager& manager, const RevealBrushStepParams& params, Transform& step) {
  GameObject& clue = GameObject::Create("Clue", &step);
  GameObject& surface = GameObject::Create("Surface", &clue.transform());
  surface.transform().SetLocalScale(glm::vec3(kSurfaceScale));
  MinigameParts::AddSprite(surface, params.surface, kSurfaceOrder);
  for (size_t i = 0; i < params.traces.size(); ++i) {
    GameObject& trace = GameObject::Create("Trace" + std::to_string(i), &clue.transform());
    trace.transform().SetLocalPosition(glm::vec3(params.traces[i].position, 0.0f));
    trace.transform().SetLocalScale(glm::vec3(kTraceScale));
    manager.m_fingerprintsSpriteRenderer.push_back(
        MinigameParts::AddSprite(trace, params.traces[i].picture, kTraceOrder));
  }
  manager.m_clue = clue.transform();
}

}  // namespace

RevealBrushMinigameManager& RevealBrushStep::Build(const RevealBrushStepParams& params, Transform* level,
                                                   glm::vec2 position) {
  GameObject& step = GameObject::Create("RevealBrushMinigame", level);
  step.SetActive(false);
  step.transform().SetLocalPosition(glm::vec3(position, 0.0f));
  auto& manager = step.AddComponent<RevealBrushMinigameManager>();
  manager.m_brushType = params.brushType;
  manager.m_highlightColor = kHighlight;
  manager.m_endCurve = platform::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  // Swells and settles back a little: a small pop when the last trace shows.
  manager.m_endScaleCurve = platform::AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.6f}});
  manager.m_revealFX = RevealFx();
  BuildTraces(manager, params, step.transform());
  BuildBrush(manager, step.transform());
  return manager;
}

RevealBrushMinigamePanel& RevealBrushStep::BuildPanel(Transform& canvas) {
  platform::RectTransform& root = platform::UiWidgets::Stretched("RevealBrushMinigamePanel", canvas);
  auto& panel = root.gameObject().AddComponent<RevealBrushMinigamePanel>();
  platform::RectTransform& bar = MinigameParts::TitleRibbon(root, -250.0f, "Title", "").plate;
  auto& glide = bar.gameObject().AddComponent<RectTransformSizeLerp>();
  glide.m_rect = bar;
  glide.m_sizes = {{MinigameParts::kRibbonSize.x, 0.0f}, MinigameParts::kRibbonSize};
  panel.m_titleSizeLerp = glide;
  return panel;
}

void RevealBrushStep::Read(JsonFieldReader& fields, const GameAssets&, RevealBrushStepParams& params) {
  fields.Name("brushType", params.brushType, &CaseFields::FromName<BrushType, BrushTypeName, 2>, "brush type");
  CaseFields::Picture(fields, "surface", params.surface);
  fields.Objects<RevealBrushTrace>("traces", params.traces, [](JsonFieldReader& trace, RevealBrushTrace& out) {
    CaseFields::Picture(trace, "picture", out.picture);
    CaseFields::Point(trace, "position", out.position);
    trace.RejectUnknownKeys();
  });
  if (params.traces.empty()) fields.Fail("traces", "a brush step needs a trace");
}

}  // namespace content
