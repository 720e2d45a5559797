#include "content/minigames/mugshot/MugshotStep.h"

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "app/AssetLookups.h"
#include "content/catalogue/CaseFields.h"
#include "content/minigames/MinigameParts.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"

namespace content {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Transform;

// Backgrounds are drawn at one picture pixel per window pixel: 96 pixels a unit.
constexpr float kBackgroundScale = 100.0f / 96.0f;
constexpr const char* kStripNames[MugshotMinigameManager::kStripCount] = {"Top", "MiddleTop", "Middle", "MiddleBottom",
                                                                          "Bottom"};
// Strips tinted by type: faces and weapons as drawn, DNA on a cool blue, fingerprints in
// grey ink that turns green where a strip matches (the strip's shape matches as well).
const std::vector<Color> kStripColors = {
    Color::White(), Color::White(), {0.80f, 0.90f, 1.0f, 1.0f}, {0.62f, 0.66f, 0.72f, 1.0f}};
constexpr Color kFingerprintGood{0.42f, 0.75f, 0.35f, 1.0f};

GameObject& MakeBackground(const std::string& name, const std::string& picture, Transform& parent, int order,
                           bool active) {
  GameObject& object = MinigameParts::Child(name, parent, {0.0f, 0.0f, 1.0f});
  object.transform().SetLocalScale(glm::vec3(kBackgroundScale));
  auto& renderer = object.AddComponent<platform::SpriteRenderer>();
  renderer.sprite = platform::Resources::Load<platform::Sprite>(picture);
  renderer.sortingOrder = order;
  object.SetActive(active);
  return object;
}

// A ring holds the target and at most four others, five distinct pictures.
constexpr int32_t kMostOtherParts = 4;

std::string CataloguePath(MugshotType type, int32_t index) {
  switch (type) {
    case MugshotType::Face:
      return AssetLookups::FaceSpritePath(index);
    case MugshotType::Weapon:
      return AssetLookups::WeaponSpritePath(index);
    case MugshotType::DNA:
      return AssetLookups::DNASpritePath(index);
    case MugshotType::Fingerprint:
      return AssetLookups::FingerPrintSpritePath(index);
  }
  return "";
}

// The hand swings left and right while shown; "Hide" and "Show" switch it.
std::shared_ptr<platform::AnimatorController> TutorialController() {
  auto swing = std::make_shared<platform::AnimationClip>("Swipe", 1.2f, true);
  swing->AddTrack("Hand", platform::AnimatedProperty::Active, platform::AnimationCurve::Constant(0.0f, 1.2f, 1.0f));
  swing->AddTrack("Hand", platform::AnimatedProperty::LocalPositionX,
                  platform::AnimationCurve{{0.0f, 1.2f}, {0.6f, -1.2f}, {1.2f, 1.2f}});
  auto hidden = std::make_shared<platform::AnimationClip>("Hidden", 0.1f, false);
  hidden->AddTrack("Hand", platform::AnimatedProperty::Active, platform::AnimationCurve::Constant(0.0f, 0.1f, 0.0f));
  auto controller = std::make_shared<platform::AnimatorController>("MugshotTuto");
  controller->AddTrigger("Hide");
  controller->AddTrigger("Show");
  controller->AddState("Swipe", swing);
  controller->AddState("Hidden", hidden);
  controller->AddTransition("Swipe", "Hidden").If("Hide");
  controller->AddTransition("Hidden", "Swipe").If("Show");
  return controller;
}

// The final picture grows once and settles: "Bounce".
std::shared_ptr<platform::AnimatorController> BounceController() {
  auto still = std::make_shared<platform::AnimationClip>("Still", 0.1f, false);
  auto bounce = std::make_shared<platform::AnimationClip>("Bounce", 0.4f, false);
  const platform::AnimationCurve grow{{0.0f, 1.0f}, {0.2f, 1.12f}, {0.4f, 1.0f}};
  bounce->AddTrack("", platform::AnimatedProperty::LocalScaleX, grow);
  bounce->AddTrack("", platform::AnimatedProperty::LocalScaleY, grow);
  auto controller = std::make_shared<platform::AnimatorController>("MugshotFinalFace");
  controller->AddTrigger("Bounce");
  controller->AddState("Still", still);
  controller->AddState("Bounce", bounce);
  controller->AddTransition("Still", "Bounce").If("Bounce");
  return controller;
}

}  // namespace

MugshotMinigameManager& MugshotStep::Build(Transform* parent, const MugshotStepRecord& record) {
  platform::BuildScope build;
  GameObject& object = GameObject::Create("Mugshot", parent);
  auto& mugshot = object.AddComponent<MugshotMinigameManager>();
  mugshot.m_mugshotType = record.type;
  mugshot.m_targetSprite = MugshotMinigameManager::CatalogueSprite(record.type, record.targetIndex);
  mugshot.m_otherPartCount = record.otherPartCount;
  mugshot.m_activeParts = record.activeParts;
  mugshot.m_mugShotColors = kStripColors;
  mugshot.m_fingerprintGoodColor = kFingerprintGood;
  if (record.finalFace) mugshot.m_finalFaceSprite = mugshot.m_targetSprite;

  Transform& root = MinigameParts::Child("MugshotParent", object.transform()).transform();
  BuildBackgrounds(mugshot, root);
  BuildStrips(mugshot, root);
  BuildFinalFace(mugshot, root);
  BuildTutorial(mugshot, root);
  return mugshot;
}

void MugshotStep::BuildBackgrounds(MugshotMinigameManager& mugshot, Transform& root) {
  mugshot.m_defaultBackground = MakeBackground("DefaultBackground", "bg/office", root, -20, false);
  mugshot.m_faceBackground = MakeBackground("FaceBackground", "bg/mugshot_board", root, -20, false);
  mugshot.m_adnBackground = MakeBackground("AdnBackground", "bg/dna_board", root, -20, false);
  mugshot.m_fingerprintBackground = MakeBackground("FingerprintBackground", "bg/fingerprint_card", root, -20, false);
  // The board the weapon and fingerprint strips lie on.
  GameObject& board = MinigameParts::Child("MugBack", root, {0.0f, kCentreY, 0.5f});
  board.transform().SetLocalScale({kPartWidth + 0.5f, 5.0f * kPartHeight + 0.5f, 1.0f});
  auto& plate = board.AddComponent<platform::MeshRenderer>();
  plate.sortingOrder = -10;
  if (auto card = platform::Resources::Load<platform::Sprite>("ui/card"))
    plate.material().SetMainTexture(card->texture);
  mugshot.m_mugBack = board;
}

// Each strip: a collider across the screen and three quads showing its band of a picture.
void MugshotStep::BuildStrips(MugshotMinigameManager& mugshot, Transform& root) {
  platform::Ref<platform::Collider2D>* colliders[] = {&mugshot.m_topCollider, &mugshot.m_middleTopCollider,
                                                      &mugshot.m_middleCollider, &mugshot.m_middleBottomCollider,
                                                      &mugshot.m_bottomCollider};
  for (int i = 0; i < MugshotMinigameManager::kStripCount; ++i) {
    const float y = kCentreY + (2.0f - static_cast<float>(i)) * kPartHeight;
    GameObject& strip = MinigameParts::Child(kStripNames[i], root, {0.0f, y, 0.0f});
    auto& collider = strip.AddComponent<platform::BoxCollider2D>();
    collider.size = {2.0f * kSpaceBetweenSlides, kPartHeight};
    *colliders[i] = collider;
    auto shared = std::make_shared<platform::Material>();
    const float band = static_cast<float>(MugshotMinigameManager::kStripCount - 1 - i) / 5.0f;
    for (int q = 0; q < 3; ++q) {
      GameObject& quad =
          MinigameParts::Child(std::string(kStripNames[i]) + "Part" + std::to_string(q), strip.transform(),
                               {static_cast<float>(q - 1) * kSpaceBetweenSlides, 0.0f, 0.0f});
      auto& renderer = quad.AddComponent<platform::MeshRenderer>();
      renderer.quad = {-kPartWidth / 2.0f, -kPartHeight / 2.0f, kPartWidth, kPartHeight};
      renderer.uv = {0.0f, band, 1.0f, 0.2f};
      renderer.oneSided = true;  // turned by the final flip, the strips give way to the finished picture
      renderer.SetSharedMaterial(shared);
    }
  }
}

void MugshotStep::BuildFinalFace(MugshotMinigameManager& mugshot, Transform& root) {
  GameObject& face = MinigameParts::Child("FinalFace", root, {0.0f, kCentreY, 0.2f});
  // Turned away until the final flip brings it round to face the player.
  face.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  auto& renderer = face.AddComponent<platform::MeshRenderer>();
  renderer.quad = {-kPartWidth / 2.0f, -2.5f * kPartHeight, kPartWidth, 5.0f * kPartHeight};
  renderer.oneSided = true;
  renderer.sortingOrder = -5;
  renderer.SetEnabled(static_cast<bool>(mugshot.m_finalFaceSprite));
  auto& animator = face.AddComponent<platform::Animator>();
  animator.runtimeAnimatorController = BounceController();
  mugshot.m_finalFaceRenderer = renderer;
  mugshot.m_finalFaceAnimator = animator;
  // The sparkle over the finished picture.
  GameObject& found = MinigameParts::Child("FaceFoundFX", root, {0.0f, kCentreY + 2.6f * kPartHeight, -0.5f});
  auto& stamp = found.AddComponent<platform::SpriteRenderer>();
  stamp.sprite = platform::Resources::Load<platform::Sprite>("icons/check");
  stamp.sortingOrder = 10;
  found.SetActive(false);
  mugshot.m_faceFoundFX = found;
}

void MugshotStep::BuildTutorial(MugshotMinigameManager& mugshot, Transform& root) {
  GameObject& tuto = MinigameParts::Child("Tuto", root, {0.0f, kCentreY - kPartHeight, -0.5f});
  // An older hand quad that the mugshot switches off when it starts.
  MinigameParts::Child("Swipe", tuto.transform()).AddComponent<platform::MeshRenderer>();
  GameObject& hand = MinigameParts::Child("Hand", tuto.transform());
  auto& picture = hand.AddComponent<platform::SpriteRenderer>();
  picture.sprite = platform::Resources::Load<platform::Sprite>("icons/hand");
  picture.sortingOrder = 10;
  auto& animator = tuto.AddComponent<platform::Animator>();
  animator.runtimeAnimatorController = TutorialController();
  mugshot.m_tutoAnimator = animator;
  mugshot.guide = tuto;
}

void MugshotStep::Read(JsonFieldReader& fields, const GameAssets&, MugshotStepRecord& record) {
  fields.Name("type", record.type, &CaseFields::FromName<MugshotType, MugshotTypeName, 4>, "mugshot type");
  fields.Field("targetIndex", record.targetIndex);
  fields.Field("activeParts", record.activeParts);
  fields.Field("otherPartCount", record.otherPartCount);
  fields.Field("finalFace", record.finalFace);
  if (!fields.ok()) return;
  // The target is a picture of the type's catalogue.
  const std::string target = CataloguePath(record.type, record.targetIndex);
  if (record.targetIndex < 0 || !CaseFields::PictureExists(target)) {
    fields.Fail("targetIndex", std::to_string(record.targetIndex) + " names no " + MugshotTypeName(record.type) +
                                   " picture ('" + target + "')");
  } else if (record.otherPartCount < 1 || record.otherPartCount > kMostOtherParts) {
    fields.Fail("otherPartCount", std::to_string(record.otherPartCount) + " is out of range (1 to " +
                                      std::to_string(kMostOtherParts) + ")");
  }
}

}  // namespace content
