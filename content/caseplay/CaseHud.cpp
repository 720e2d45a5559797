#include "content/caseplay/CaseHud.h"

#include <memory>
#include <string>

#include "content/scenes/Skin.h"
#include "game/GamePanel.h"
#include "game/SlideArea.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiWidgets.h"
#include "ui/PushButton.h"
#include "ui/RectTransformPositionsLerp.h"

namespace content {
namespace {

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::AnimatorController;
using platform::GameObject;
using platform::RectTransform;
using platform::UiWidgets;

constexpr float kMarkerSize = 100.0f;
constexpr float kMarkerGap = 115.0f;
// The home button and the step row sit at the top edge, above the minigames' title ribbons
// (their tops 154 units down), so neither hides nor blocks the other.
constexpr float kTopY = -80.0f;
constexpr float kButtonSize = 130.0f;
// The skip button ends the row on the right, clear of the minigames' own bottom bars and of
// the banner strip along the bottom edge.
constexpr glm::vec2 kSkipAt{-125.0f, kTopY};
constexpr glm::vec2 kSkipSize{210.0f, 110.0f};

RectTransformPositionsLerp& Slide(RectTransform& rect, glm::vec2 hidden, glm::vec2 shown) {
  auto& lerp = rect.gameObject().AddComponent<RectTransformPositionsLerp>();
  lerp.m_rect = rect;
  lerp.m_poses = {hidden, shown};
  lerp.m_damp = 10.0f;
  rect.SetAnchoredPosition(hidden);
  return lerp;
}

// A clip that shows `picture` on the marker, pulsing when asked.
std::shared_ptr<AnimationClip> MarkerClip(const std::string& name, const std::string& picture, bool pulse) {
  auto clip = std::make_shared<AnimationClip>(name, pulse ? 0.8f : 0.1f, true);
  auto sprite = Skin::Picture("ui/" + picture);
  clip->AddCustomTrack(
      "",
      [sprite](GameObject& object, float) {
        if (auto* image = object.GetComponent<platform::Image>()) image->sprite = sprite;
      },
      AnimationCurve::Constant(0.0f, clip->length, 0.0f));
  const AnimationCurve scale = pulse ? AnimationCurve({{0.0f, 1.0f}, {0.4f, 1.15f}, {0.8f, 1.0f}})
                                     : AnimationCurve::Constant(0.0f, clip->length, 1.0f);
  clip->AddTrack("", AnimatedProperty::LocalScaleX, scale);
  clip->AddTrack("", AnimatedProperty::LocalScaleY, scale);
  return clip;
}

// Waiting -> Current (bool "current") -> Done; "Reset" puts every marker back to waiting.
std::shared_ptr<AnimatorController> MarkerController() {
  static std::shared_ptr<AnimatorController> controller = [] {
    auto made = std::make_shared<AnimatorController>("StepMarker");
    made->AddBool("current");
    made->AddTrigger("Reset");
    made->AddState("Waiting", MarkerClip("Waiting", "step_marker", false));
    made->AddState("Current", MarkerClip("Current", "step_marker_current", true));
    made->AddState("Done", MarkerClip("Done", "step_marker_done", false));
    made->AddAnyStateTransition("Waiting").If("Reset");
    made->AddTransition("Waiting", "Current").If("current");
    made->AddTransition("Current", "Done").IfNot("current");
    return made;
  }();
  return controller;
}

void BuildStepRow(GamePanel& panel, RectTransform& root) {
  // Between the home button and the skip button.
  const float width = kMarkerGap * (CaseHud::kStepCount - 1) + kMarkerSize + 60.0f;
  const float x = -20.0f;
  RectTransform& row = UiWidgets::Rect("Steps", root, {0.5f, 1.0f}, {x, kTopY}, {width, kMarkerSize + 40.0f});
  Skin::Plate(row, 0.45f);
  for (int i = 0; i < CaseHud::kStepCount; ++i) {
    const float offset = (static_cast<float>(i) - (CaseHud::kStepCount - 1) / 2.0f) * kMarkerGap;
    RectTransform& marker =
        UiWidgets::Rect("Step" + std::to_string(i), row, {0.5f, 0.5f}, {offset, 0.0f}, {kMarkerSize, kMarkerSize});
    Skin::Image(marker, "ui/step_marker").raycastTarget = false;
    auto& animator = marker.gameObject().AddComponent<platform::Animator>();
    animator.runtimeAnimatorController = MarkerController();
    panel.m_stepAnimators.emplace_back(animator);
  }
  panel.m_progressionPosLerp = Slide(row, {x, 300.0f}, {x, kTopY});
}

struct TapePiece {
  glm::vec2 anchor;
  glm::vec2 position;
  float degrees;
};

// Lengths of police tape across two corners, faded in and out together.
platform::CanvasGroup& Tapes(RectTransform& root, const std::string& name, const TapePiece& first,
                             const TapePiece& second) {
  RectTransform& group = UiWidgets::Stretched(name, root);
  auto& canvasGroup = group.gameObject().AddComponent<platform::CanvasGroup>();
  canvasGroup.alpha = 0.0f;
  canvasGroup.blocksRaycasts = false;
  int index = 0;
  for (const TapePiece& piece : {first, second}) {
    RectTransform& tape =
        UiWidgets::Rect("Tape" + std::to_string(index++), group, piece.anchor, piece.position, {1100.0f, 140.0f});
    tape.SetLocalEulerAngles({0.0f, 0.0f, piece.degrees});
    Skin::Image(tape, "ui/tape").raycastTarget = false;
  }
  return canvasGroup;
}

}  // namespace

GamePanel& CaseHud::Build(const MainSceneLayout& layout) {
  RectTransform& root = UiWidgets::Stretched("GamePanel", *layout.panels);
  // The finger surface lies under everything else of the HUD and of the minigame panels.
  auto& surface = UiWidgets::Stretched("SlideArea", root).gameObject().AddComponent<SlideArea>();
  surface.color = platform::Color::White().WithAlpha(0.0f);

  GamePanel& panel = root.gameObject().AddComponent<GamePanel>();
  // Famous and secret cases: tape across the top-left and bottom-right corners; VIP cases:
  // across the top-right and bottom-left ones.
  panel.m_famousPoliceTape =
      Tapes(root, "FamousTape", {{0.0f, 1.0f}, {200.0f, -560.0f}, 35.0f}, {{1.0f, 0.0f}, {-200.0f, 560.0f}, 35.0f});
  panel.m_vipPoliceTape =
      Tapes(root, "VipTape", {{1.0f, 1.0f}, {-200.0f, -560.0f}, -35.0f}, {{0.0f, 0.0f}, {200.0f, 560.0f}, -35.0f});

  BuildStepRow(panel, root);
  Tarvel::UI::PushButton& home =
      Skin::IconButton("HomeButton", root, {0.0f, 1.0f}, {110.0f, kTopY}, kButtonSize, "button_blue", "home");
  panel.m_backButton = home;
  panel.backBtn = home;
  panel.m_homeBtnPosLerp = Slide(static_cast<RectTransform&>(home.transform()), {-200.0f, kTopY}, {110.0f, kTopY});

  Tarvel::UI::PushButton& skip = Skin::Button("SkipButton", root, {1.0f, 1.0f}, kSkipAt, kSkipSize, "button_purple",
                                              Skin::Term("hud_skip"), "video");
  skip.m_adButton = true;
  panel.m_skipMinigameButton = skip;
  panel.m_skipMinigamePosLerp = Slide(static_cast<RectTransform&>(skip.transform()), {300.0f, kTopY}, kSkipAt);

  layout.AddPanel(panel);
  return panel;
}

SlideArea* CaseHud::SlideAreaOf(GamePanel& panel) { return panel.GetComponentInChildren<SlideArea>(); }

}  // namespace content
