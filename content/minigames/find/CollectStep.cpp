/*
 * Turns the record of a collect step into scene objects, and lays out the panel that goes with it.
 * Read fills and checks the record from a case file, and Build makes the step from it: a manager,
 * a background, and clues and decoys that both come from Item and so share one layer and one
 * collider size. BuildPanel works without a record and knows only the number of slots. Both the
 * step and the panel are handed back inactive.
 */
#include "content/minigames/find/CollectStep.h"

#include "content/catalogue/CaseFields.h"

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "content/minigames/MinigameParts.h"
#include "content/scenes/Skin.h"
#include "minigames/find/CollectMinigameManager.h"
#include "minigames/find/CollectMinigamePanel.h"
#include "minigames/find/FakeClue.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/TransformTweens.h"
#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Resources.h"
#include "platform/physics/CircleCollider2D.h"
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

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::Transform;
using platform::UiWidgets;

constexpr float kBackgroundScale = 100.0f / 96.0f;
constexpr glm::vec2 kSlotSize{240.0f, 240.0f};
constexpr float kSlotGap = 30.0f;
constexpr float kSparkSeconds = 0.5f;
// Clear of the case HUD: its buttons at the top corners, its skip button and the banner at
// the bottom.
constexpr float kTitleY = -400.0f;
constexpr float kBarY = 460.0f;

// Makes what clues and decoys have in common and returns the renderer, which Build puts in the
// manager's list for a clue and Decoy follows back to the object. The layer has to match the
// manager's m_clueLayer mask, or taps would miss the item.
platform::SpriteRenderer& Item(Transform& step, const std::string& name, const CollectItemRecord& record) {
  GameObject& object = GameObject::Create(name, &step);
  object.layer = CollectStep::kClueLayer;
  object.transform().SetLocalPosition({record.position.x, record.position.y, 0.0f});
  object.transform().SetLocalScale(glm::vec3(CollectStep::kItemScale));
  auto& renderer = object.AddComponent<platform::SpriteRenderer>();
  renderer.sprite = platform::Resources::Load<platform::Sprite>(record.picture);
  renderer.sortingOrder = 1;
  // The object's scale applies to the radius too: 0.9 times 0.6 gives a circle of radius 0.54
  // units round the item.
  object.AddComponent<platform::CircleCollider2D>().radius = CollectStep::kItemRadius;
  return renderer;
}

// A quick side-to-side wobble on "Shake", from rest back to rest.
std::shared_ptr<platform::AnimatorController> ShakeController() {
  auto idle = std::make_shared<AnimationClip>("Idle", 0.1f, false);
  idle->AddTrack("", AnimatedProperty::LocalEulerZ, AnimationCurve::Constant(0.0f, 0.1f, 0.0f));
  const float t = CollectStep::kShakeSeconds;
  auto shake = std::make_shared<AnimationClip>("Shake", t, false);
  // With kShakeSeconds at 0.4 the swings peak at 14 after 0.08 s, -12 after 0.18 s and 8 after
  // 0.28 s, each smaller than the last. The final key is 0, the angle Idle holds, so going back
  // makes no jump.
  shake->AddTrack("", AnimatedProperty::LocalEulerZ,
                  AnimationCurve{{0.0f, 0.0f}, {t * 0.2f, 14.0f}, {t * 0.45f, -12.0f}, {t * 0.7f, 8.0f}, {t, 0.0f}});
  auto controller = std::make_shared<platform::AnimatorController>("FakeClue");
  controller->AddTrigger("Shake");
  controller->AddState("Idle", idle);
  controller->AddState("Shake", shake);
  controller->AddAnyStateTransition("Shake").If("Shake");
  controller->AddTransition("Shake", "Idle").ExitTime(1.0f);
  return controller;
}

void Decoy(Transform& step, const std::string& name, const CollectItemRecord& record) {
  GameObject& object = Item(step, name, record).gameObject();
  object.tag = FakeClue::kTag;
  auto& animator = object.AddComponent<platform::Animator>();
  animator.runtimeAnimatorController = ShakeController();
  object.AddComponent<FakeClue>().m_animator = animator;
}

// A gold ring that widens and fades where a clue was picked up.
std::shared_ptr<platform::Prefab> GoodClueFx() {
  return std::make_shared<platform::Prefab>("GoodClueFX", [](Transform* parent) -> GameObject& {
    GameObject& spark = GameObject::Create("GoodClueFX", parent);
    auto& ring = spark.AddComponent<platform::SpriteRenderer>();
    ring.sprite = platform::Resources::Load<platform::Sprite>("ui/circle");
    ring.color = Skin::kGold.WithAlpha(0.8f);
    ring.sortingOrder = 5;
    spark.transform().SetLocalScale(glm::vec3(0.5f));
    // The growth from 0.5 to 1.2 and the object's lifetime both run on kSparkSeconds; a shorter
    // timer would remove the ring before it reached full size.
    platform::DOScale(spark.transform(), 1.2f, kSparkSeconds);
    spark.AddComponent<AutoDestroy>().timer = kSparkSeconds;
    return spark;
  });
}

}  // namespace

CollectMinigameManager& CollectStep::Build(const CollectStepParams& params, Transform* level) {
  platform::BuildScope build;
  GameObject& step = GameObject::Create("CollectMinigame", level);
  step.SetActive(false);
  auto& manager = step.AddComponent<CollectMinigameManager>();
  // A mask with one bit per layer, not a layer number: layer 9 gives 512.
  manager.m_clueLayer = int32_t{1} << kClueLayer;
  manager.m_goodClueFX = GoodClueFx();
  GameObject& background = GameObject::Create("Background", &step.transform());
  background.transform().SetLocalPosition({0.0f, 0.0f, 1.0f});
  background.transform().SetLocalScale(glm::vec3(kBackgroundScale));
  auto& picture = background.AddComponent<platform::SpriteRenderer>();
  picture.sprite = platform::Resources::Load<platform::Sprite>(params.background);
  picture.sortingOrder = -20;
  // The record lists its clues in slot order, so m_clues has to be filled in that order. Decoys
  // stay out of this list.
  for (size_t i = 0; i < params.clues.size(); ++i) {
    manager.m_clues.emplace_back(Item(step.transform(), "Clue" + std::to_string(i), params.clues[i]));
  }
  for (size_t i = 0; i < params.decoys.size(); ++i)
    Decoy(step.transform(), "Decoy" + std::to_string(i), params.decoys[i]);
  return manager;
}

CollectMinigamePanel& CollectStep::BuildPanel(Transform& parent, int slots) {
  platform::BuildScope build;
  RectTransform& root = UiWidgets::Stretched("CollectMinigamePanel", parent);
  auto& panel = root.gameObject().AddComponent<CollectMinigamePanel>();
  // Three slots give 3 * 270 + 30 + 40 = 880, while the slots and the gaps between them take 780,
  // which leaves 50 at each end of the bar.
  const float width = static_cast<float>(slots) * (kSlotSize.x + kSlotGap) + kSlotGap + 40.0f;
  const glm::vec2 barSize{width, kSlotSize.y + 70.0f};
  RectTransform& bar = UiWidgets::Rect("ClueBar", root, {0.5f, 0.0f}, {0.0f, kBarY}, barSize);
  Skin::Plate(bar, 0.85f).raycastTarget = false;
  // The bar's glide goes in first, so slot i has entry i + 1 in m_sizeLerps but entry i in
  // m_clueSlots.
  panel.m_sizeLerps.emplace_back(MinigameParts::OpeningGlide(bar, barSize));
  for (int i = 0; i < slots; ++i) {
    // Centres the row on the bar: three slots stand at -270, 0 and 270, four at -405, -135, 135
    // and 405. The halving is done in floats because whole-number division would push an even row
    // off centre.
    const float x = (static_cast<float>(i) - static_cast<float>(slots - 1) / 2.0f) * (kSlotSize.x + kSlotGap);
    RectTransform& block = UiWidgets::Rect("Slot" + std::to_string(i), bar, {0.5f, 0.5f}, {x, 0.0f}, kSlotSize);
    Skin::Image(block, "ui/slot").raycastTarget = false;
    RectTransform& inside = UiWidgets::Rect("Clue", block, {0.5f, 0.5f}, {0.0f, 0.0f}, kSlotSize * 0.8f);
    platform::Image& clue = UiWidgets::Fill(inside, CollectMinigamePanel::kSilhouette);
    clue.preserveAspect = true;
    clue.raycastTarget = false;
    panel.m_clueSlots.emplace_back(clue);
    panel.m_sizeLerps.emplace_back(MinigameParts::OpeningGlide(block, kSlotSize));
  }
  MinigameParts::TitleRibbon(root, kTitleY, "Title", Skin::Term("collect_title"));
  root.gameObject().SetActive(false);
  return panel;
}

namespace {

void ReadItem(JsonFieldReader& item, CollectItemRecord& out) {
  CaseFields::Picture(item, "picture", out.picture);
  CaseFields::Point(item, "position", out.position);
  item.RejectUnknownKeys();
}

}  // namespace

void CollectStep::Read(JsonFieldReader& fields, const GameAssets&, CollectStepParams& params) {
  CaseFields::Picture(fields, "background", params.background);
  fields.Objects<CollectItemRecord>("clues", params.clues, ReadItem);
  fields.Objects<CollectItemRecord>("decoys", params.decoys, ReadItem);
  // The count is checked only when the lists were read without error, so a broken list is not also
  // judged by its size. Decoys have no limit here, and an empty list of them passes.
  if (fields.ok() && (params.clues.empty() || params.clues.size() > static_cast<size_t>(kSlotCount))) {
    fields.Fail("clues", "a collect step has 1 to " + std::to_string(kSlotCount) + " clues, got " +
                             std::to_string(params.clues.size()));
  }
}

}  // namespace content
