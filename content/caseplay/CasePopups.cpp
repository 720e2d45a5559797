#include "content/caseplay/CasePopups.h"

#include <memory>
#include <string>

#include "channel/MoreGameBtn.h"
#include "channel/OriginAdsRect.h"
#include "content/scenes/MenuScreens.h"
#include "content/scenes/Skin.h"
#include "game/LeaveGamePopup.h"
#include "game/LosePopup.h"
#include "game/LoseRVPopup.h"
#include "game/WinPopup.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWidgets.h"
#include "ui/AutoScaleLoop.h"
#include "ui/PushButton.h"

namespace content {
namespace {

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::AnimatorController;
using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::Ref;
using platform::UiWidgets;

constexpr glm::vec4 kPaperBorder{24.0f, 24.0f, 24.0f, 24.0f};
constexpr Color kGreyPrint{0.62f, 0.62f, 0.62f, 1.0f};
constexpr Color kNewsInk{0.169f, 0.176f, 0.259f, 1.0f};

// ---- animation pieces ----

void AddGroupAlpha(AnimationClip& clip, const std::string& path, AnimationCurve curve) {
  clip.AddCustomTrack(
      path,
      [](GameObject& object, float alpha) {
        if (auto* group = object.GetComponent<platform::CanvasGroup>()) group->alpha = alpha;
      },
      std::move(curve));
}

void AddImageAlpha(AnimationClip& clip, const std::string& path, AnimationCurve curve) {
  clip.AddCustomTrack(
      path,
      [](GameObject& object, float alpha) {
        if (auto* image = object.GetComponent<platform::Image>()) image->color.a = alpha;
      },
      std::move(curve));
}

void AddScale(AnimationClip& clip, const std::string& path, const AnimationCurve& curve) {
  clip.AddTrack(path, AnimatedProperty::LocalScaleX, curve);
  clip.AddTrack(path, AnimatedProperty::LocalScaleY, curve);
}

platform::CanvasGroup& Group(RectTransform& rect, float alpha) {
  auto& group = rect.gameObject().AddComponent<platform::CanvasGroup>();
  group.alpha = alpha;
  return group;
}

// A popup that fades out on "Hide" and then calls `onHidden`.
std::shared_ptr<AnimatorController> HideController(const std::string& name, std::function<void()> onHidden) {
  auto hide = std::make_shared<AnimationClip>("Hide", CasePopups::kHideTime);
  AddGroupAlpha(*hide, "", AnimationCurve::Linear(0.0f, 1.0f, CasePopups::kHideTime, 0.0f));
  if (onHidden) hide->AddEvent(CasePopups::kHideTime, [onHidden](GameObject&) { onHidden(); });
  auto shown = std::make_shared<AnimationClip>("Shown", 0.1f, true);
  AddGroupAlpha(*shown, "", AnimationCurve::Constant(0.0f, 0.1f, 1.0f));
  auto controller = std::make_shared<AnimatorController>(name);
  controller->AddTrigger("Hide");
  controller->AddState("Shown", shown);
  controller->AddState("Hide", hide);
  controller->AddState("Hidden");
  controller->AddTransition("Shown", "Hide").If("Hide");
  controller->AddTransition("Hide", "Hidden").ExitTime(1.0f);
  return controller;
}

// A burst of sparks for the moments the popups celebrate.
platform::ParticleSystem& Sparks(RectTransform& parent, const std::string& name, Color colour) {
  GameObject& object = UiWidgets::Stretched(name, parent).gameObject();
  auto& sparks = object.AddComponent<platform::ParticleSystem>();
  sparks.main().playOnAwake = false;
  sparks.useAutoRandomSeed = false;
  sparks.randomSeed = 7;
  sparks.main().loop = false;
  sparks.main().duration = 0.5f;
  sparks.main().startLifetime = 0.6f;
  sparks.main().startColor = colour;
  sparks.emission().rateOverTime = 60.0f;
  return sparks;
}

AutoScaleLoop& Pulse(RectTransform& rect) {
  auto& loop = rect.gameObject().AddComponent<AutoScaleLoop>();
  loop.scales = {glm::vec3(1.0f), glm::vec3(1.12f, 1.12f, 1.0f)};
  loop.curve = AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
  loop.speed = 2.0f;
  return loop;
}

RectTransform& ScreenRoot(const std::string& name, const MainSceneLayout& layout) {
  return UiWidgets::Stretched(name, *layout.popups);
}

// ---- the win popup ----

struct WinParts {
  RectTransform* root = nullptr;
  RectTransform* sheet = nullptr;
};

void BuildNewspaper(WinPopup& popup, RectTransform& root) {
  RectTransform& container = UiWidgets::Rect("Newspaper", root, {0.5f, 0.5f}, {0.0f, 40.0f}, {920.0f, 1060.0f});
  popup.m_newspaperContainer = container;
  // The sheet is what the show animation moves; the popup moves the container.
  RectTransform& sheet = UiWidgets::Stretched("Sheet", container);
  Skin::Image(sheet, "ui/panel", kPaperBorder).color = Skin::kPaper;
  Skin::Label(UiWidgets::Rect("Masthead", sheet, {0.5f, 1.0f}, {0.0f, -80.0f}, {820.0f, 90.0f}),
              Skin::Term("win_newspaper"), 64, kNewsInk);
  UiWidgets::Fill(UiWidgets::Rect("Rule", sheet, {0.5f, 1.0f}, {0.0f, -140.0f}, {820.0f, 8.0f}), kNewsInk);
  RectTransform& headline = UiWidgets::Rect("Headline", sheet, {0.5f, 1.0f}, {0.0f, -240.0f}, {820.0f, 160.0f});
  popup.m_newsPaperTitleTxt = Skin::Label(headline, "", Skin::kTitleSize, kNewsInk);

  RectTransform& frame = UiWidgets::Rect("Photo", sheet, {0.5f, 0.0f}, {0.0f, 340.0f}, {470.0f, 540.0f});
  Skin::Image(frame, "ui/photo_frame");
  RectTransform& grey = UiWidgets::Rect("CharacterGrey", frame, {0.5f, 1.0f}, {0.0f, -225.0f}, {420.0f, 420.0f});
  Skin::Image(grey, "vilain-1").color = kGreyPrint;
  popup.m_characterImgGreyScale = grey.gameObject().GetComponent<platform::Image>();
  RectTransform& colour = UiWidgets::Rect("Character", frame, {0.5f, 1.0f}, {0.0f, -225.0f}, {420.0f, 420.0f});
  popup.m_characterImg = Skin::Image(colour, "vilain-1");
  RectTransform& stamp = UiWidgets::Rect("Stamp", frame, {0.5f, 0.5f}, {40.0f, -150.0f}, {420.0f, 210.0f});
  Skin::Image(stamp, "ui/stamp_busted").raycastTarget = false;
  stamp.gameObject().SetActive(false);
  popup.m_prisonPS = Sparks(frame, "PrisonSparks", Skin::kGold);

  // The kind of case, on a tag at the sheet's top right.
  const char* typeTerms[] = {"collection_classic", "offer_cold_case", "offer_famous_case", "collection_vip",
                             "missions_secret_case"};
  for (size_t i = 0; i < popup.m_typeGOs.size(); ++i) {
    RectTransform& tag =
        UiWidgets::Rect("Type" + std::to_string(i), sheet, {1.0f, 0.0f}, {-170.0f, 560.0f}, {300.0f, 90.0f});
    tag.SetLocalEulerAngles({0.0f, 0.0f, -8.0f});
    Skin::Image(tag, "ui/button_red", glm::vec4(44.0f, 40.0f, 44.0f, 44.0f)).raycastTarget = false;
    Skin::Label(UiWidgets::Rect("Text", tag, {0.5f, 0.5f}, {0.0f, 4.0f}, {260.0f, 70.0f}), Skin::Term(typeTerms[i]),
                Skin::kMinTextSize, Color::White());
    popup.m_typeGOs[i] = tag.gameObject();
  }
  RectTransform& addon = UiWidgets::Stretched("FamousAddon", frame);
  for (float x : {-250.0f, 250.0f}) {
    Skin::Image(UiWidgets::Rect("Star", addon, {0.5f, 1.0f}, {x, -60.0f}, {120.0f, 120.0f}), "icons/star")
        .raycastTarget = false;
  }
  popup.m_famousAddon = addon.gameObject();
}

void BuildRankBlock(WinPopup& popup, RectTransform& root) {
  RectTransform& block = UiWidgets::Rect("Rank", root, {0.5f, 1.0f}, {0.0f, -290.0f}, {980.0f, 200.0f});
  Group(block, 1.0f);
  Skin::Plate(block, 0.55f);
  RectTransform& badge = UiWidgets::Rect("Badge", block, {0.0f, 0.5f}, {110.0f, 0.0f}, {170.0f, 170.0f});
  popup.m_badgeImg = Skin::Image(badge, "badges/badge_0");
  popup.m_badgePS = Sparks(badge, "BadgeSparks", Skin::kGold);
  RectTransform& level = UiWidgets::Rect("LevelText", block, {0.0f, 0.5f}, {330.0f, 45.0f}, {220.0f, 80.0f});
  popup.m_levelTxt = Skin::Label(level, "LVL 1", 52, Skin::kGold, platform::TextAnchor::MiddleLeft);
  RectTransform& arrests = UiWidgets::Rect("ArrestText", block, {1.0f, 0.5f}, {-150.0f, 45.0f}, {240.0f, 80.0f});
  popup.m_arrestTxt = Skin::Label(arrests, "00 / 10", 48, Color::White(), platform::TextAnchor::MiddleRight);
  RectTransform& gauge = UiWidgets::Rect("Gauge", block, {0.0f, 0.5f}, {590.0f, -45.0f}, {740.0f, 64.0f});
  Skin::Image(gauge, "ui/gauge_back", glm::vec4(30.0f, 20.0f, 30.0f, 20.0f));
  platform::Image& fill = Skin::Image(UiWidgets::Stretched("Fill", gauge), "ui/gauge_fill");
  fill.type = platform::Image::Type::Filled;
  fill.fillMethod = platform::Image::FillMethod::Horizontal;
  fill.SetFillAmount(0.0f);
  popup.m_gaugeImg = fill;
}

Tarvel::UI::PushButton& RewardButton(RectTransform& root, const std::string& name, glm::vec2 position,
                                     const std::string& skin, const std::string& icon, const std::string& caption) {
  Tarvel::UI::PushButton& button = Skin::Button(name, root, {0.5f, 0.5f}, position, {620.0f, 170.0f}, skin, "0", icon);
  auto& rect = static_cast<RectTransform&>(button.transform());
  RectTransform& coin = UiWidgets::Rect("Coin", rect, {1.0f, 0.5f}, {-75.0f, 4.0f}, {96.0f, 96.0f});
  Skin::Image(coin, "icons/coin").raycastTarget = false;
  RectTransform& tag = UiWidgets::Rect("Caption", rect, {0.5f, 1.0f}, {0.0f, 40.0f}, {560.0f, 70.0f});
  Skin::Plate(tag, 0.6f);
  Skin::Label(UiWidgets::Stretched("Text", tag), caption, Skin::kMinTextSize + 4, Color::White());
  return button;
}

void BuildRewardButtons(WinPopup& popup, RectTransform& root) {
  Tarvel::UI::PushButton& rv =
      RewardButton(root, "RvGoldButton", {0.0f, -240.0f}, "button_green", "video", Skin::Term("win_collect_x5"));
  rv.m_adButton = true;
  popup.m_rvGoldBtn = rv;
  popup.m_rvGoldTxt = rv.m_text;
  popup.m_rvGoldPS = Sparks(static_cast<RectTransform&>(rv.transform()), "Coins", Skin::kGold);
  popup.m_rvGoldAutoScales = {Pulse(static_cast<RectTransform&>(rv.transform()))};

  Tarvel::UI::PushButton& normal =
      RewardButton(root, "NormalGoldButton", {0.0f, -540.0f}, "button_blue", "", Skin::Term("win_collect"));
  popup.m_normalGoldBtn = normal;
  popup.m_normalGoldTxt = normal.m_text;
  popup.m_normalGoldPS = Sparks(static_cast<RectTransform&>(normal.transform()), "Coins", Skin::kGold);
  popup.m_normalGoldAutoScales = {Pulse(static_cast<RectTransform&>(normal.transform()))};
}

// Idle -> Show: the newspaper spins in, the culprit is stamped and comes into colour, the gauge
// fills, the reward buttons appear. Then the gauge bows out, or the rank rises.
std::shared_ptr<AnimatorController> WinController(Ref<WinPopup> popup) {
  auto call = [popup](void (WinPopup::*callback)()) {
    return [popup, callback](GameObject&) {
      if (WinPopup* shown = popup.get()) (shown->*callback)();
    };
  };
  auto show = std::make_shared<AnimationClip>("Show", CasePopups::kShowTime);
  AddGroupAlpha(*show, "", AnimationCurve::Linear(0.0f, 0.0f, 0.2f, 1.0f));
  AddScale(*show, "Newspaper/Sheet", AnimationCurve({{0.0f, 0.2f}, {0.35f, 1.08f}, {0.45f, 1.0f}}));
  show->AddTrack("Newspaper/Sheet", AnimatedProperty::LocalEulerZ,
                 AnimationCurve({{0.0f, -200.0f}, {0.35f, 4.0f}, {0.45f, 0.0f}}));
  show->AddTrack("Newspaper/Sheet/Photo/Stamp", AnimatedProperty::Active,
                 AnimationCurve({{0.0f, 0.0f}, {0.49f, 0.0f}, {0.5f, 1.0f}}));
  AddScale(*show, "Newspaper/Sheet/Photo/Stamp", AnimationCurve({{0.5f, 2.0f}, {0.65f, 1.0f}}));
  AddImageAlpha(*show, "Newspaper/Sheet/Photo/Character", AnimationCurve({{0.0f, 0.0f}, {0.6f, 0.0f}, {1.1f, 1.0f}}));
  show->AddEvent(0.5f, call(&WinPopup::LaunchPrisonParticleAE));
  show->AddEvent(0.8f, call(&WinPopup::AnimateGaugeAE));
  show->AddEvent(0.8f, call(&WinPopup::TopUILevelUpAE));
  show->AddEvent(1.5f, call(&WinPopup::ShowButtonsAE));

  auto hideGauge = std::make_shared<AnimationClip>("HideGauge", 0.3f);
  AddGroupAlpha(*hideGauge, "Rank", AnimationCurve::Linear(0.0f, 1.0f, 0.3f, 0.0f));
  auto levelUp = std::make_shared<AnimationClip>("LvlUp", 0.6f);
  AddScale(*levelUp, "Rank/Badge", AnimationCurve({{0.0f, 1.0f}, {0.2f, 1.4f}, {0.6f, 1.0f}}));

  auto controller = std::make_shared<AnimatorController>("WinPopup");
  for (const char* trigger : {"Show", "HideGauge", "LvlUp"}) controller->AddTrigger(trigger);
  auto idle = std::make_shared<AnimationClip>("Idle", 0.1f, true);
  AddGroupAlpha(*idle, "", AnimationCurve::Constant(0.0f, 0.1f, 0.0f));
  AddGroupAlpha(*idle, "Rank", AnimationCurve::Constant(0.0f, 0.1f, 1.0f));
  controller->AddState("Idle", idle);
  controller->AddState("Show", show);
  controller->AddState("Shown");
  controller->AddState("HideGauge", hideGauge);
  controller->AddState("LvlUp", levelUp);
  controller->AddTransition("Idle", "Show").If("Show");
  controller->AddTransition("Show", "Shown").ExitTime(1.0f);
  controller->AddTransition("Shown", "HideGauge").If("HideGauge");
  controller->AddTransition("Shown", "LvlUp").If("LvlUp");
  controller->AddTransition("LvlUp", "Shown").ExitTime(1.0f);
  return controller;
}

}  // namespace

WinPopup& CasePopups::BuildWin(const MainSceneLayout& layout) {
  RectTransform& root = ScreenRoot("WinPopup", layout);
  Group(root, 0.0f);
  UiWidgets::Fill(UiWidgets::Stretched("Backdrop", root), Color::Black().WithAlpha(0.7f));
  auto& popup = root.gameObject().AddComponent<WinPopup>();
  BuildNewspaper(popup, root);
  BuildRankBlock(popup, root);
  BuildRewardButtons(popup, root);
  popup.m_nativeAds = MenuScreens::NativeAdArea(root, {0.0f, -790.0f}, {760.0f, 220.0f});
  RectTransform& more = UiWidgets::Rect("MoreGames", root, {0.0f, 0.0f}, {150.0f, 150.0f}, {180.0f, 180.0f});
  auto& moreGames = more.gameObject().AddComponent<MoreGameBtn>();
  moreGames.moreGameBtn = Skin::IconButton("Button", more, {0.5f, 0.5f}, {0.0f, 0.0f}, 150.0f, "button_orange", "gift");
  popup.m_moreGameBtn = moreGames;
  auto& animator = root.gameObject().AddComponent<platform::Animator>();
  animator.runtimeAnimatorController = WinController(popup);
  popup.m_animator = animator;
  layout.AddPopup(popup);
  return popup;
}

LoseRVPopup& CasePopups::BuildLoseRV(const MainSceneLayout& layout) {
  RectTransform& root = ScreenRoot("LoseRVPopup", layout);
  Group(root, 1.0f);
  RectTransform& card = MenuScreens::PopupCard(root, {900.0f, 1000.0f}, Skin::Term("lose_second_chance"));
  auto& popup = root.gameObject().AddComponent<LoseRVPopup>();
  RectTransform& picture = UiWidgets::Rect("Timer", card, {0.5f, 1.0f}, {0.0f, -340.0f}, {260.0f, 260.0f});
  Skin::Image(picture, "icons/timer");
  Skin::Label(UiWidgets::Rect("Text", card, {0.5f, 1.0f}, {0.0f, -560.0f}, {760.0f, 130.0f}),
              Skin::Term("lose_second_chance_text"), Skin::kTextSize, Skin::kInk);
  Tarvel::UI::PushButton& video = Skin::Button("RVButton", card, {0.5f, 0.0f}, {0.0f, 300.0f}, {620.0f, 160.0f},
                                               "button_green", Skin::Term("lose_continue_video"), "video");
  video.m_adButton = true;
  popup.m_RVbtn = video;
  popup.m_loseBtn = Skin::Button("LoseButton", card, {0.5f, 0.0f}, {0.0f, 120.0f}, {460.0f, 130.0f}, "button_grey",
                                 Skin::Term("lose_give_up"));
  const Ref<LoseRVPopup> ref = popup;
  auto& animator = root.gameObject().AddComponent<platform::Animator>();
  animator.runtimeAnimatorController = HideController("LoseRVPopup", [ref] {
    if (LoseRVPopup* shown = ref.get()) shown->OnHideFinishedAE();
  });
  popup.m_animator = animator;
  layout.AddPopup(popup);
  return popup;
}

LosePopup& CasePopups::BuildLose(const MainSceneLayout& layout) {
  RectTransform& root = ScreenRoot("LosePopup", layout);
  Group(root, 1.0f);
  RectTransform& card = MenuScreens::PopupCard(root, {900.0f, 1300.0f}, Skin::Term("lose_escaped"));
  auto& popup = root.gameObject().AddComponent<LosePopup>();
  RectTransform& frame = UiWidgets::Rect("Photo", card, {0.5f, 1.0f}, {0.0f, -470.0f}, {420.0f, 480.0f});
  Skin::Image(frame, "ui/photo_frame");
  RectTransform& face = UiWidgets::Rect("Character", frame, {0.5f, 1.0f}, {0.0f, -200.0f}, {370.0f, 370.0f});
  popup.m_character = Skin::Image(face, "vilain-1");
  popup.m_continueBtn = Skin::Button("ContinueButton", card, {0.5f, 0.0f}, {0.0f, 130.0f}, {520.0f, 150.0f},
                                     "button_blue", Skin::Term("lose_continue"));
  popup.m_nativeAds = MenuScreens::NativeAdArea(card, {0.0f, -250.0f}, {760.0f, 300.0f});
  auto& animator = root.gameObject().AddComponent<platform::Animator>();
  animator.runtimeAnimatorController = HideController("LosePopup", nullptr);
  popup.m_animator = animator;
  layout.AddPopup(popup);
  return popup;
}

LeaveGamePopup& CasePopups::BuildLeave(const MainSceneLayout& layout) {
  RectTransform& root = ScreenRoot("LeaveGamePopup", layout);
  RectTransform& card = MenuScreens::PopupCard(root, {900.0f, 480.0f}, Skin::Term("leave_title"));
  auto& popup = root.gameObject().AddComponent<LeaveGamePopup>();
  // Staying closes the question (closing counts as declining).
  popup.m_closeButton = Skin::Button("DeclineButton", card, {0.5f, 0.0f}, {-200.0f, 130.0f}, {340.0f, 150.0f},
                                     "button_grey", Skin::Term("exit_cancel"));
  popup.m_acceptButton = Skin::Button("AcceptButton", card, {0.5f, 0.0f}, {200.0f, 130.0f}, {340.0f, 150.0f},
                                      "button_red", Skin::Term("exit_accept"));
  layout.AddPopup(popup);
  return popup;
}

}  // namespace content
