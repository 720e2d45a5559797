#include "content/minigames/photo/PhotoStep.h"

#include <memory>

#include <glm/vec3.hpp>

#include "content/catalogue/CaseFields.h"
#include "content/minigames/MinigameParts.h"
#include "minigames/photo/ScanCamera.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace content {
namespace {

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::GameObject;
using platform::Transform;

// Backgrounds are drawn at one picture pixel per window pixel: 96 pixels a unit.
constexpr float kBackgroundScale = 100.0f / 96.0f;
constexpr float kEvidenceRadius = 0.45f;

// A pulse while "scanning" is on, and a quick pop on "Take".
std::shared_ptr<platform::AnimatorController> FocusController(const std::string& name, float pulse) {
  auto idle = std::make_shared<AnimationClip>("Idle", 0.1f, false);
  const AnimationCurve still = AnimationCurve::Constant(0.0f, 0.1f, 1.0f);
  idle->AddTrack("", AnimatedProperty::LocalScaleX, still);
  idle->AddTrack("", AnimatedProperty::LocalScaleY, still);
  auto scanning = std::make_shared<AnimationClip>("Scanning", 0.4f, true);
  const AnimationCurve breathe{{0.0f, 1.0f}, {0.2f, pulse}, {0.4f, 1.0f}};
  scanning->AddTrack("", AnimatedProperty::LocalScaleX, breathe);
  scanning->AddTrack("", AnimatedProperty::LocalScaleY, breathe);
  auto take = std::make_shared<AnimationClip>("Take", 0.3f, false);
  const AnimationCurve pop{{0.0f, 1.25f}, {0.3f, 1.0f}};
  take->AddTrack("", AnimatedProperty::LocalScaleX, pop);
  take->AddTrack("", AnimatedProperty::LocalScaleY, pop);
  auto controller = std::make_shared<platform::AnimatorController>(name);
  controller->AddBool("scanning");
  controller->AddTrigger("Take");
  controller->AddState("Idle", idle);
  controller->AddState("Scanning", scanning);
  controller->AddState("Take", take);
  controller->AddTransition("Idle", "Scanning").If("scanning");
  controller->AddTransition("Scanning", "Idle").IfNot("scanning");
  controller->AddAnyStateTransition("Take").If("Take");
  controller->AddTransition("Take", "Idle").ExitTime(1.0f);
  return controller;
}

}  // namespace

PhotoMinigameManager& PhotoStep::Build(Transform* parent, const PhotoStepRecord& record) {
  platform::BuildScope build;
  GameObject& object = GameObject::Create("Photo", parent);
  auto& photo = object.AddComponent<PhotoMinigameManager>();
  Transform& root = MinigameParts::Child("PhotoParent", object.transform()).transform();
  GameObject& background = MinigameParts::Child("Background", root, {0.0f, 0.0f, 1.0f});
  background.transform().SetLocalScale(glm::vec3(kBackgroundScale));
  MinigameParts::AddSprite(background, record.background, -20);
  int number = 0;
  for (const PhotoEvidenceRecord& evidence : record.evidences) {
    photo.m_evidences.emplace_back(BuildEvidence(root, evidence, number++));
  }
  BuildViewfinder(photo, root);
  BuildPhotoCamera(photo, root);
  return photo;
}

PhotoEvidence& PhotoStep::BuildEvidence(Transform& root, const PhotoEvidenceRecord& record, int number) {
  GameObject& object =
      MinigameParts::Child("Evidence" + std::to_string(number), root, {record.position.x, record.position.y, 0.0f});
  object.tag = PhotoEvidence::kTag;
  auto& collider = object.AddComponent<platform::CircleCollider2D>();
  collider.radius = kEvidenceRadius;
  auto& evidence = object.AddComponent<PhotoEvidence>();
  evidence.spriteRenderer = MinigameParts::AddSprite(object, record.picture, 0);
  evidence.index = record.renderTextureIndex;
  auto& animator = object.AddComponent<platform::Animator>();
  animator.runtimeAnimatorController = FocusController("PhotoEvidence", 1.08f);
  evidence.animator = animator;
  return evidence;
}

void PhotoStep::BuildViewfinder(PhotoMinigameManager& photo, Transform& root) {
  GameObject& object = MinigameParts::Child("Viewfinder", root, {0.0f, 0.0f, -0.5f});
  object.layer = kViewfinderLayer;
  MinigameParts::AddSprite(object, "props/viewfinder", 20);
  object.AddComponent<platform::Rigidbody2D>().bodyType = platform::RigidbodyType2D::Kinematic;
  auto& trigger = object.AddComponent<platform::CircleCollider2D>();
  trigger.isTrigger = true;
  trigger.radius = kViewfinderRadius;
  auto& viewfinder = object.AddComponent<ScanCamera>();
  auto& animator = object.AddComponent<platform::Animator>();
  animator.runtimeAnimatorController = FocusController("Viewfinder", 0.9f);
  viewfinder.animator = animator;
  photo.m_scanCameraTransform = object.transform();
}

// A close-up camera that draws only when asked to, into one photograph at a time.
void PhotoStep::BuildPhotoCamera(PhotoMinigameManager& photo, Transform& root) {
  GameObject& object = MinigameParts::Child("PhotoEvidenceCamera", root, {0.0f, 0.0f, -3.0f});
  auto& camera = object.AddComponent<platform::Camera>();
  camera.orthographicSize = kPhotoHalfHeight;
  camera.cullingMask = ~(int32_t{1} << kViewfinderLayer);
  camera.SetEnabled(false);
  photo.m_photoEvidenceCameraTransform = object.transform();
}

void PhotoStep::Read(JsonFieldReader& fields, const GameAssets& assets, PhotoStepRecord& record) {
  CaseFields::Picture(fields, "background", record.background);
  const auto textures = static_cast<int32_t>(assets.photoEvidencesRenderTexture.size());
  fields.Objects<PhotoEvidenceRecord>(
      "evidences", record.evidences, [textures](JsonFieldReader& evidence, PhotoEvidenceRecord& out) {
        CaseFields::Picture(evidence, "picture", out.picture);
        CaseFields::Point(evidence, "position", out.position);
        CaseFields::Index(evidence, "renderTextureIndex", textures, out.renderTextureIndex);
        evidence.RejectUnknownKeys();
      });
  if (fields.ok() && record.evidences.empty()) fields.Fail("evidences", "a photo step needs an evidence");
}

}  // namespace content
