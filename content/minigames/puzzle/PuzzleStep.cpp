#include "content/minigames/puzzle/PuzzleStep.h"

#include <cmath>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "content/catalogue/CaseFields.h"
#include "content/minigames/MinigameParts.h"
#include "content/scenes/Skin.h"
#include "minigames/puzzle/PuzzleMinigameManager.h"
#include "minigames/puzzle/PuzzleMinigamePanel.h"
#include "platform/core/BuildScope.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider2D.h"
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

// Drawing order: the desk, the guide, the pieces, the sparkles of a snap.
constexpr int kDeskOrder = -20;
constexpr int kGuideOrder = -10;
constexpr int kPieceOrder = 0;
constexpr int kSparkleOrder = 5;
// Backgrounds are 100 pixels a unit; the camera shows 96.
constexpr float kDeskScale = 100.0f / 96.0f;
// The guide lies a little behind the pieces, snapped or loose.
constexpr float kGuideDepth = 0.02f;
constexpr Color kSparkle{1.0f, 0.82f, 0.40f, 1.0f};
constexpr float kSnapFxLife = 0.8f;
// Two rows of three below the document.
constexpr glm::vec2 kSpots[PuzzleStep::kPieceCount] = {{-1.8f, -2.45f}, {0.0f, -2.45f}, {1.8f, -2.45f},
                                                       {-1.8f, -4.0f},  {0.0f, -4.0f},  {1.8f, -4.0f}};
// Which spot each piece takes: never the one under its own column.
constexpr int kSpotOfPiece[PuzzleStep::kPieceCount] = {4, 0, 5, 2, 1, 3};

// A picture of the assets at 96 pixels a unit, so it shows pixel for pixel.
std::shared_ptr<platform::Sprite> OnePixelPerPixel(const std::string& path) {
  auto loaded = platform::Resources::Load<platform::Sprite>(path);
  if (!loaded || !loaded->texture) return loaded;
  auto sprite = platform::Sprite::Create(loaded->texture, loaded->rect, {0.5f, 0.5f}, PuzzleStep::kPixelsPerUnit);
  sprite->name = loaded->name;
  return sprite;
}

platform::SpriteRenderer& AddSprite(GameObject& object, std::shared_ptr<platform::Sprite> sprite, int order) {
  auto& renderer = object.AddComponent<platform::SpriteRenderer>();
  renderer.sprite = std::move(sprite);
  renderer.sortingOrder = order;
  return renderer;
}

// A burst of sparkles where a piece snaps in, gone after a moment.
std::shared_ptr<platform::Prefab> SnapFx() {
  return std::make_shared<platform::Prefab>("PartSnapFX", [](Transform* parent) -> GameObject& {
    GameObject& object = GameObject::Create("PartSnapFX", parent);
    auto& sparkles = object.AddComponent<platform::ParticleSystem>();
    sparkles.useAutoRandomSeed = false;
    sparkles.randomSeed = 515;
    sparkles.sortingOrder = kSparkleOrder;
    sparkles.main().loop = false;
    sparkles.main().duration = 0.2f;
    sparkles.main().startLifetime = 0.45f;
    sparkles.main().startSpeed = platform::MinMaxCurve::Between(1.5f, 2.6f);
    sparkles.main().startSize = platform::MinMaxCurve::Between(0.08f, 0.18f);
    sparkles.main().startColor = kSparkle;
    sparkles.emission().rateOverTime = 0.0f;
    sparkles.emission().SetBursts({platform::ParticleBurst(0.0f, 20)});
    sparkles.shape().shapeType = platform::ParticleSystemShapeType::Circle;
    sparkles.shape().radius = 0.5f;
    sparkles.colorOverLifetime().enabled = true;
    sparkles.colorOverLifetime().color = platform::Gradient::Between(Color::White(), Color::White().WithAlpha(0.0f));
    object.AddComponent<AutoDestroy>().timer = kSnapFxLife;
    return object;
  });
}

void BuildPieces(PuzzleMinigameManager& manager, const PuzzleStepParams& params, Transform& step) {
  for (int i = 0; i < PuzzleStep::kPieceCount; ++i) {
    const glm::vec2 place = PuzzleStep::PlaceOf(i);
    GameObject& slot = GameObject::Create("Place" + std::to_string(i), &step);
    slot.transform().SetLocalPosition(glm::vec3(place, 0.0f));
    const glm::vec2 spot = static_cast<size_t>(i) < params.scattered.size() ? params.scattered[static_cast<size_t>(i)]
                                                                            : PuzzleStep::DefaultSpot(i);
    GameObject& piece = GameObject::Create("Piece" + std::to_string(i), &slot.transform());
    piece.tag = PuzzleMinigameManager::kPartTag;
    piece.transform().SetLocalPosition(glm::vec3(spot - place, 0.0f));
    AddSprite(piece, OnePixelPerPixel("puzzle/" + params.document + "_" + std::to_string(i)), kPieceOrder);
    piece.AddComponent<platform::BoxCollider2D>().size = {PuzzleStep::kCell, PuzzleStep::kCell};
    manager.m_parts.emplace_back(&piece.transform());
  }
}

}  // namespace

glm::vec2 PuzzleStep::PlaceOf(int index) {
  const int column = index % kColumns, row = index / kColumns;
  return kDocumentCentre + glm::vec2((static_cast<float>(column) - (kColumns - 1) / 2.0f) * kCell,
                                     ((kRows - 1) / 2.0f - static_cast<float>(row)) * kCell);
}

glm::vec2 PuzzleStep::DefaultSpot(int index) { return kSpots[kSpotOfPiece[index % kPieceCount]]; }

PuzzleMinigameManager& PuzzleStep::Build(const PuzzleStepParams& params, Transform* level) {
  platform::BuildScope build;
  GameObject& step = GameObject::Create("PuzzleMinigame", level);
  step.SetActive(false);
  auto& manager = step.AddComponent<PuzzleMinigameManager>();
  manager.m_partSnapFX = SnapFx();
  GameObject& desk = GameObject::Create("Desk", &step.transform());
  desk.transform().SetLocalPosition({0.0f, 0.0f, 1.0f});
  desk.transform().SetLocalScale(glm::vec3(kDeskScale));
  AddSprite(desk, platform::Resources::Load<platform::Sprite>("bg/desk"), kDeskOrder);
  GameObject& guide = GameObject::Create("Guide", &step.transform());
  guide.transform().SetLocalPosition(glm::vec3(kDocumentCentre, kGuideDepth));
  AddSprite(guide, OnePixelPerPixel("puzzle/" + params.document + "_guide"), kGuideOrder);
  BuildPieces(manager, params, step.transform());
  return manager;
}

void PuzzleStep::Read(JsonFieldReader& fields, const GameAssets&, PuzzleStepParams& params) {
  fields.Field("document", params.document);
  if (fields.ok() && !CaseFields::PictureExists("puzzle/" + params.document + "_0")) {
    fields.Fail("document", "no torn document '" + params.document + "'");
  }
  fields.Objects<glm::vec2>("scattered", params.scattered, [](JsonFieldReader& spot, glm::vec2& out) {
    CaseFields::Point(spot, "position", out);
    if (spot.ok() &&
        (std::abs(out.x) > PuzzleMinigameManager::kMaxX || std::abs(out.y) > PuzzleMinigameManager::kMaxY)) {
      spot.Fail("position", "is off the desk");
    }
    spot.RejectUnknownKeys();
  });
  if (fields.ok() && params.scattered.size() > static_cast<size_t>(kPieceCount)) {
    fields.Fail("scattered", "the document has " + std::to_string(kPieceCount) + " pieces");
  }
}

PuzzleMinigamePanel& PuzzleStep::BuildPanel(Transform& canvas) {
  platform::BuildScope build;
  platform::RectTransform& root = platform::UiWidgets::Stretched("PuzzleMinigamePanel", canvas);
  auto& panel = root.gameObject().AddComponent<PuzzleMinigamePanel>();
  platform::RectTransform& bar = MinigameParts::TitleRibbon(root, -250.0f, "Title", Skin::Term("puzzle_title")).plate;
  panel.m_titleSizeLerp = MinigameParts::OpeningGlide(bar, MinigameParts::kRibbonSize);
  root.gameObject().SetActive(false);
  return panel;
}

}  // namespace content
