#include "content/scenes/GemPopupBuilder.h"

#include <memory>
#include <string>

#include "content/scenes/MenuScreens.h"
#include "content/scenes/Skin.h"
#include "meta/GemPopUp.h"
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

using platform::AnimationClip;
using platform::AnimationCurve;
using platform::RectTransform;
using platform::Ref;
using platform::UiWidgets;
using Tarvel::Scene::MainScene::UI::GemPopUp;

constexpr glm::vec4 kButtonBorder{44.0f, 40.0f, 44.0f, 44.0f};
constexpr glm::vec2 kButtonSize{380.0f, 200.0f};

void AddGroupAlpha(AnimationClip& clip, AnimationCurve curve) {
  clip.AddCustomTrack(
      "",
      [](platform::GameObject& object, float alpha) {
        if (auto* group = object.GetComponent<platform::CanvasGroup>()) group->alpha = alpha;
      },
      std::move(curve));
}

// Shown until "Hide", which fades the popup out and then tells it.
std::shared_ptr<platform::AnimatorController> HideController(Ref<GemPopUp> popup) {
  auto shown = std::make_shared<AnimationClip>("Shown", 0.1f, true);
  AddGroupAlpha(*shown, AnimationCurve::Constant(0.0f, 0.1f, 1.0f));
  auto hide = std::make_shared<AnimationClip>("Hide", GemPopupBuilder::kHideTime);
  AddGroupAlpha(*hide, AnimationCurve::Linear(0.0f, 1.0f, GemPopupBuilder::kHideTime, 0.0f));
  hide->AddEvent(GemPopupBuilder::kHideTime, [popup](platform::GameObject&) {
    if (GemPopUp* shownPopup = popup.get()) shownPopup->OnHideFinishedAE();
  });
  auto controller = std::make_shared<platform::AnimatorController>("GemPopUp");
  controller->AddTrigger("Hide");
  controller->AddState("Shown", shown);
  controller->AddState("Hide", hide);
  controller->AddState("Hidden");
  controller->AddTransition("Shown", "Hide").If("Hide");
  controller->AddTransition("Hide", "Hidden").ExitTime(1.0f);
  return controller;
}

AutoScaleLoop& Pulse(RectTransform& rect) {
  auto& loop = rect.gameObject().AddComponent<AutoScaleLoop>();
  loop.scales = {glm::vec3(1.0f), glm::vec3(1.1f, 1.1f, 1.0f)};
  loop.curve = AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
  loop.speed = 3.0f;
  return loop;
}

platform::ParticleSystem& Sparks(RectTransform& parent, const std::string& name, int seed) {
  auto& sparks = UiWidgets::Stretched(name, parent).gameObject().AddComponent<platform::ParticleSystem>();
  sparks.main().playOnAwake = false;
  sparks.useAutoRandomSeed = false;
  sparks.randomSeed = static_cast<uint32_t>(seed);
  sparks.main().startLifetime = 0.6f;
  sparks.main().startColor = platform::Color{0.34f, 0.71f, 0.91f, 1.0f};
  sparks.emission().rateOverTime = 40.0f;
  return sparks;
}

struct RewardButton {
  Tarvel::UI::PushButton* button = nullptr;
  platform::Text* amount = nullptr;
  AutoScaleLoop* pulse = nullptr;
  platform::ParticleSystem* sparks = nullptr;
};

// A button saying what it does on its first line and how many gems on its second, with the
// video sign on the one that plays a video.
RewardButton MakeRewardButton(const std::string& name, RectTransform& card, float x, const std::string& skin,
                              const std::string& term, bool video) {
  RewardButton made;
  RectTransform& rect = UiWidgets::Rect(name, card, {0.5f, 0.0f}, {x, 170.0f}, kButtonSize);
  platform::Image& picture = Skin::Image(rect, "ui/" + skin, kButtonBorder);
  auto& button = rect.gameObject().AddComponent<Tarvel::UI::PushButton>();
  button.targetGraphic = picture;
  button.m_adButton = video;
  const float textLeft = video ? 110.0f : 24.0f;
  if (video) {
    RectTransform& icon = UiWidgets::Rect("Video", rect, {0.0f, 0.5f}, {64.0f, 6.0f}, {88.0f, 88.0f});
    Skin::Image(icon, "icons/video").raycastTarget = false;
  }
  const float width = kButtonSize.x - textLeft - 24.0f;
  const float centre = (textLeft - 24.0f) / 2.0f;
  RectTransform& caption = UiWidgets::Rect("Text", rect, {0.5f, 0.5f}, {centre, 40.0f}, {width, 64.0f});
  button.m_text = Skin::Label(caption, Skin::Term(term), Skin::kLabelSize, platform::Color::White());
  RectTransform& line = UiWidgets::Rect("Amount", rect, {0.5f, 0.5f}, {centre, -36.0f}, {width, 72.0f});
  RectTransform& gem = UiWidgets::Rect("Gem", line, {0.0f, 0.5f}, {36.0f, 0.0f}, {72.0f, 72.0f});
  Skin::Image(gem, "icons/gem").raycastTarget = false;
  RectTransform& amount = UiWidgets::Rect("Text", line, {0.5f, 0.5f}, {36.0f, 0.0f}, {width - 72.0f, 72.0f});
  made.button = &button;
  made.amount = &Skin::Label(amount, "0", 56, platform::Color::White());
  made.pulse = &Pulse(line);
  made.sparks = &Sparks(line, "Sparks", video ? 11 : 12);
  return made;
}

}  // namespace

void GemPopupBuilder::Build(const MainSceneLayout& layout) {
  RectTransform& root = UiWidgets::Stretched("GemPopUp", *layout.popups);
  root.gameObject().AddComponent<platform::CanvasGroup>();
  RectTransform& card = MenuScreens::PopupCard(root, {900.0f, 960.0f}, Skin::Term("gem_popup_title"));
  auto& popup = root.gameObject().AddComponent<GemPopUp>();

  RectTransform& gem = UiWidgets::Rect("Gem", card, {0.5f, 0.5f}, {0.0f, 110.0f}, {240.0f, 240.0f});
  Skin::Image(gem, "icons/gems").raycastTarget = false;
  popup.m_confettiPS = Sparks(gem, "Confetti", 10);
  RectTransform& centre = UiWidgets::Rect("Reward", card, {0.5f, 0.5f}, {0.0f, -60.0f}, {500.0f, 110.0f});
  Skin::Plate(centre, 0.75f);
  popup.m_centerRewardTxt =
      Skin::Label(UiWidgets::Rect("Text", centre, {0.5f, 0.5f}, {0.0f, 0.0f}, {460.0f, 100.0f}), "0", 80, Skin::kGold);

  const RewardButton video = MakeRewardButton("RVGemButton", card, -200.0f, "button_green", "gem_popup_double", true);
  popup.m_RVGemBtn = video.button;
  popup.m_RVGemRewardTxt = video.amount;
  popup.m_RVGemAutoScales = {video.pulse};
  popup.m_RVGemPS = video.sparks;
  const RewardButton collect =
      MakeRewardButton("NormalGemButton", card, 200.0f, "button_blue", "station_collect", false);
  popup.m_normalGemBtn = collect.button;
  popup.m_normalGemTxt = collect.amount;
  popup.m_normalGemAutoScales = {collect.pulse};
  popup.m_normalGemPS = collect.sparks;

  auto& animator = root.gameObject().AddComponent<platform::Animator>();
  animator.runtimeAnimatorController = HideController(popup);
  popup.m_animator = animator;
  layout.AddPopup(popup);
}

}  // namespace content
