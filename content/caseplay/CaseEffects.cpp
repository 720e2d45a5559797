#include "content/caseplay/CaseEffects.h"

#include <memory>

#include "content/scenes/Skin.h"
#include "game/FXManager.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiWidgets.h"
#include "ui/Camera2DResizer.h"

namespace content {
namespace {

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::AnimatorController;
using platform::GameObject;
using platform::RectTransform;
using platform::UiWidgets;

constexpr platform::Color kBurst{1.0f, 0.82f, 0.40f, 0.35f};  // a soft gold glow behind the plate

// A track on the canvas group of the animated object: its alpha, and whether it takes presses.
void AddAlphaTrack(AnimationClip& clip, AnimationCurve curve) {
  clip.AddCustomTrack(
      "",
      [](GameObject& object, float alpha) {
        if (auto* group = object.GetComponent<platform::CanvasGroup>()) {
          group->alpha = alpha;
          group->blocksRaycasts = alpha > 0.0f;
        }
      },
      std::move(curve));
}

std::shared_ptr<AnimationClip> HoldAlpha(const std::string& name, float alpha) {
  auto clip = std::make_shared<AnimationClip>(name, 0.1f, true);
  AddAlphaTrack(*clip, AnimationCurve::Constant(0.0f, 0.1f, alpha));
  return clip;
}

// Hidden -> FadeIn -> Covered -> FadeOut -> Hidden. A fade-out asked while covering waits for
// the cover, so the screen is never uncovered before the actions of the cover have run.
std::shared_ptr<AnimatorController> FaderController(platform::Ref<FXManager> fx) {
  auto fadeIn = std::make_shared<AnimationClip>("FadeIn", CaseEffects::kFadeTime);
  AddAlphaTrack(*fadeIn, AnimationCurve::Linear(0.0f, 0.0f, CaseEffects::kFadeTime, 1.0f));
  fadeIn->AddEvent(CaseEffects::kFadeTime, [fx](GameObject&) {
    if (FXManager* manager = fx.get()) manager->OnFadeInCompleteAE();
  });
  auto fadeOut = std::make_shared<AnimationClip>("FadeOut", CaseEffects::kFadeTime);
  AddAlphaTrack(*fadeOut, AnimationCurve::Linear(0.0f, 1.0f, CaseEffects::kFadeTime, 0.0f));
  fadeOut->AddEvent(CaseEffects::kFadeTime, [fx](GameObject&) {
    if (FXManager* manager = fx.get()) manager->OnFadeOutCompleteAE();
  });

  // Asked to cover while covered: the cover is already there, so only its actions run.
  auto recover = std::make_shared<AnimationClip>("Recover", 0.01f);
  AddAlphaTrack(*recover, AnimationCurve::Constant(0.0f, 0.01f, 1.0f));
  recover->AddEvent(0.01f, [fx](GameObject&) {
    if (FXManager* manager = fx.get()) manager->OnFadeInCompleteAE();
  });

  auto controller = std::make_shared<AnimatorController>("Fader");
  controller->AddTrigger("FadeIn");
  controller->AddTrigger("FadeOut");
  controller->AddState("Hidden", HoldAlpha("Hidden", 0.0f));
  controller->AddState("FadeIn", fadeIn);
  controller->AddState("Covered", HoldAlpha("Covered", 1.0f));
  controller->AddState("FadeOut", fadeOut);
  controller->AddState("Recover", recover);
  controller->AddTransition("Hidden", "FadeIn").If("FadeIn");
  controller->AddTransition("FadeIn", "Covered").ExitTime(1.0f);
  controller->AddTransition("Covered", "FadeOut").If("FadeOut");
  controller->AddTransition("Covered", "Recover").If("FadeIn");
  controller->AddTransition("Recover", "Covered").ExitTime(1.0f);
  controller->AddTransition("FadeOut", "Hidden").ExitTime(1.0f);
  // Covered again while uncovering: cover from where the curtain stands.
  controller->AddTransition("FadeOut", "FadeIn").If("FadeIn");
  return controller;
}

platform::Animator& BuildFader(RectTransform& overlay, platform::Ref<FXManager> fx) {
  RectTransform& curtain = UiWidgets::Stretched("Fader", overlay);
  UiWidgets::Fill(curtain, Skin::kInk);
  auto& group = curtain.gameObject().AddComponent<platform::CanvasGroup>();
  group.alpha = 0.0f;
  group.blocksRaycasts = false;
  auto& animator = curtain.gameObject().AddComponent<platform::Animator>();
  animator.runtimeAnimatorController = FaderController(std::move(fx));
  return animator;
}

// Idle -> Show (trigger) -> Idle: the card pops in, stays, fades, then hands back to the manager.
std::shared_ptr<AnimatorController> EffectController(const std::string& name, platform::Ref<FXManager> fx) {
  constexpr float kPop = 0.25f;
  constexpr float kFadeStart = CaseEffects::kEffectTime - 0.3f;
  auto show = std::make_shared<AnimationClip>(name, CaseEffects::kEffectTime);
  AddAlphaTrack(*show,
                AnimationCurve({{0.0f, 0.0f}, {0.1f, 1.0f}, {kFadeStart, 1.0f}, {CaseEffects::kEffectTime, 0.0f}}));
  for (AnimatedProperty axis : {AnimatedProperty::LocalScaleX, AnimatedProperty::LocalScaleY}) {
    show->AddTrack("Card", axis, AnimationCurve({{0.0f, 0.4f}, {kPop * 0.7f, 1.12f}, {kPop, 1.0f}}));
  }
  show->AddEvent(CaseEffects::kEffectTime, [fx](GameObject&) {
    if (FXManager* manager = fx.get()) manager->OnEndMinigameAnimationCompletedAE();
  });
  auto controller = std::make_shared<AnimatorController>(name);
  controller->AddTrigger("Show");
  controller->AddState("Idle", HoldAlpha("Idle", 0.0f));
  controller->AddState("Show", show);
  controller->AddTransition("Idle", "Show").If("Show");
  controller->AddTransition("Show", "Idle").ExitTime(1.0f);
  return controller;
}

// A card in the middle of the screen: a round plate with the pictures, a caption below.
struct EffectCard {
  platform::Animator* animator = nullptr;
  RectTransform* plate = nullptr;
};

EffectCard BuildEffect(RectTransform& overlay, const std::string& name, const std::string& term,
                       platform::Ref<FXManager> fx) {
  RectTransform& root = UiWidgets::Stretched(name, overlay);
  auto& group = root.gameObject().AddComponent<platform::CanvasGroup>();
  group.alpha = 0.0f;
  group.blocksRaycasts = false;
  RectTransform& card = UiWidgets::Rect("Card", root, {0.5f, 0.5f}, {0.0f, 60.0f}, {860.0f, 860.0f});
  Skin::Image(UiWidgets::Stretched("Burst", card), "ui/circle").color = kBurst;
  RectTransform& plate = UiWidgets::Rect("Plate", card, {0.5f, 0.5f}, {0.0f, 60.0f}, {520.0f, 520.0f});
  Skin::Image(plate, "ui/circle").color = Skin::kPaper;
  Skin::TitlePlate(card, {0.0f, -760.0f}, 900.0f, Skin::Term(term));
  auto& animator = root.gameObject().AddComponent<platform::Animator>();
  animator.runtimeAnimatorController = EffectController(name, std::move(fx));
  return {&animator, &plate};
}

platform::Image& Picture(RectTransform& plate, const std::string& name, glm::vec2 position, float size,
                         const std::string& path) {
  return Skin::Image(UiWidgets::Rect(name, plate, {0.5f, 0.5f}, position, {size, size}), path);
}

}  // namespace

FXManager& CaseEffects::Build(RectTransform& overlay, platform::Camera& camera) {
  GameObject& object = GameObject::Create("FXManager");
  FXManager& fx = object.AddComponent<FXManager>();
  const platform::Ref<FXManager> ref = fx;
  fx.m_camAnimator = camera.gameObject().GetComponent<platform::Animator>();
  fx.m_cam2DResizer = camera.gameObject().GetComponent<Camera2DResizer>();

  // The effects show over the covered screen, so they come after the curtain.
  fx.m_fadeAnimator = BuildFader(overlay, ref);
  EffectCard clue = BuildEffect(overlay, "ClueFound", "fx_clue_found", ref);
  Picture(*clue.plate, "Magnifier", {0.0f, 0.0f}, 400.0f, "props/magnifier");
  fx.m_clueFoundAnimator = clue.animator;
  EffectCard weapon = BuildEffect(overlay, "WeaponFound", "fx_weapon_found", ref);
  Picture(*weapon.plate, "EvidenceBag", {0.0f, 0.0f}, 420.0f, "props/evidence_bag");
  fx.m_weaponFoundAnimator = weapon.animator;
  EffectCard evidence = BuildEffect(overlay, "EvidenceFound", "fx_evidence_found", ref);
  Picture(*evidence.plate, "Fingerprint", {0.0f, 0.0f}, 380.0f, "fingerprint_01");
  fx.m_evidenceFoundAnimator = evidence.animator;
  EffectCard suspect = BuildEffect(overlay, "ConvertToSuspect", "fx_new_suspect", ref);
  fx.m_clueSlot = Picture(*suspect.plate, "Clue", {-150.0f, -110.0f}, 240.0f, "props/magnifier");
  fx.m_suspectSlot = Picture(*suspect.plate, "Suspect", {60.0f, 40.0f}, 380.0f, "vilain-1");
  fx.m_convertToSuspectAnimator = suspect.animator;
  return fx;
}

}  // namespace content
