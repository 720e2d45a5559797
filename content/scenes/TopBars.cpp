#include "content/scenes/TopBars.h"

#include <string>

#include "content/scenes/PublisherTestProject.h"
#include "content/scenes/Skin.h"
#include "meta/MoneyTopCanvas.h"
#include "meta/OptionsTopCanvas.h"
#include "meta/SoundButton.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWidgets.h"
#include "ui/AutoScaleLoop.h"
#include "ui/PushButton.h"
#include "ui/RectTransformPositionsLerp.h"
#include "ui/ShakeRectTfm.h"

namespace content {
namespace {

using platform::RectTransform;
using platform::UiWidgets;

constexpr float kBarY = -100.0f;
constexpr float kHiddenY = 220.0f;  // above the top edge

RectTransformPositionsLerp& Slide(RectTransform& bar, glm::vec2 hidden, glm::vec2 shown) {
  auto& lerp = bar.gameObject().AddComponent<RectTransformPositionsLerp>();
  lerp.m_rect = bar;
  lerp.m_poses = {hidden, shown};
  lerp.m_damp = 12.0f;
  bar.SetAnchoredPosition(hidden);
  return lerp;
}

// One counter of the bar: a dark rounded plate with an icon at its left end and a number
// beside it, both pulsing while the number rolls, sparks while it grows, a shake to refuse.
struct Counter {
  RectTransform* pill = nullptr;
  platform::Text* text = nullptr;
  AutoScaleLoop* iconPulse = nullptr;
  AutoScaleLoop* textPulse = nullptr;
  platform::ParticleSystem* sparks = nullptr;
  ShakeRectTfm* shake = nullptr;
};

AutoScaleLoop& Pulse(RectTransform& rect) {
  auto& loop = rect.gameObject().AddComponent<AutoScaleLoop>();
  loop.scales = {glm::vec3(1.0f), glm::vec3(1.15f, 1.15f, 1.0f)};
  loop.curve = platform::AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
  loop.speed = 4.0f;
  return loop;
}

platform::ParticleSystem& Sparks(RectTransform& parent, platform::Color colour) {
  auto& sparks = UiWidgets::Stretched("Sparks", parent).gameObject().AddComponent<platform::ParticleSystem>();
  sparks.main().playOnAwake = false;
  sparks.main().startLifetime = 0.5f;
  sparks.main().startColor = colour;
  sparks.emission().rateOverTime = 30.0f;
  return sparks;
}

ShakeRectTfm& Shake(RectTransform& rect) {
  auto& shake = rect.gameObject().AddComponent<ShakeRectTfm>();
  shake.rect = rect;
  shake.shakeXCurve =
      platform::AnimationCurve({{0.0f, 0.0f}, {0.2f, 1.0f}, {0.4f, -1.0f}, {0.6f, 0.7f}, {0.8f, -0.4f}, {1.0f, 0.0f}});
  shake.force = 24.0f;
  shake.speed = 3.0f;
  return shake;
}

Counter MakeCounter(const std::string& name, RectTransform& bar, float x, float width, const std::string& icon,
                    platform::Color sparkColour) {
  Counter counter;
  RectTransform& pill = UiWidgets::Rect(name, bar, {0.0f, 0.5f}, {x + width / 2.0f, 0.0f}, {width, 104.0f});
  Skin::Plate(pill, 0.55f);
  RectTransform& iconRect = UiWidgets::Rect("Icon", pill, {0.0f, 0.5f}, {10.0f, 4.0f}, {124.0f, 124.0f});
  Skin::Image(iconRect, "icons/" + icon).raycastTarget = false;
  RectTransform& textRect =
      UiWidgets::Rect("Text", pill, {0.0f, 0.5f}, {84.0f + (width - 100.0f) / 2.0f, 0.0f}, {width - 120.0f, 90.0f});
  counter.pill = &pill;
  counter.text = &Skin::Label(textRect, "0", 52, platform::Color::White(), platform::TextAnchor::MiddleLeft);
  counter.iconPulse = &Pulse(iconRect);
  counter.textPulse = &Pulse(textRect);
  counter.sparks = &Sparks(iconRect, sparkColour);
  counter.shake = &Shake(pill);
  return counter;
}

// Over the gems: takes presses only on a build of the publisher's test project.
void BuildTestButton(Tarvel::MoneyTopCanvas& money, RectTransform& gems) {
  RectTransform& rect = UiWidgets::Stretched("TestAddHard", gems);
  platform::Image& background = UiWidgets::Fill(rect, platform::Color::White().WithAlpha(0.0f));
  background.raycastTarget = false;
  auto& button = rect.gameObject().AddComponent<Tarvel::UI::PushButton>();
  button.targetGraphic = background;
  money.m_testAddHardBtn = button;
  money.m_testAddHardBg = background;
  money.m_testProjectId = PublisherTestProject::kProjectId;
}

void BuildMoneyBar(const MainSceneLayout& layout) {
  RectTransform& bar = UiWidgets::Rect("MoneyTopCanvas", *layout.bars, {0.5f, 1.0f}, {0.0f, kBarY}, {1080.0f, 140.0f});
  auto& money = bar.gameObject().AddComponent<Tarvel::MoneyTopCanvas>();
  const Counter coins = MakeCounter("Coins", bar, 70.0f, 380.0f, "coin", Skin::kGold);
  money.m_coinText = coins.text;
  money.m_IconAutoScaleLoop = coins.iconPulse;
  money.m_TextAutoScaleLoop = coins.textPulse;
  money.m_coinParticleSystem = coins.sparks;
  money.m_coinShakeTfm = coins.shake;
  const Counter gems = MakeCounter("Gems", bar, 490.0f, 300.0f, "gem", platform::Color{0.34f, 0.71f, 0.91f, 1.0f});
  money.m_hardText = gems.text;
  money.m_hardIconScaleLoop = gems.iconPulse;
  money.m_hardTextScaleLoop = gems.textPulse;
  money.m_hardParticleSystem = gems.sparks;
  money.m_gemShakeTfm = gems.shake;
  BuildTestButton(money, *gems.pill);
  money.m_posLerp = Slide(bar, {0.0f, kHiddenY}, {0.0f, kBarY});
  layout.AddTopCanvas(money);
}

void BuildOptionsBar(const MainSceneLayout& layout) {
  RectTransform& bar =
      UiWidgets::Rect("OptionsTopCanvas", *layout.bars, {1.0f, 1.0f}, {-110.0f, kBarY}, {140.0f, 140.0f});
  auto& options = bar.gameObject().AddComponent<Tarvel::OptionsTopCanvas>();
  Tarvel::UI::PushButton& sound =
      Skin::IconButton("SoundButton", bar, {0.5f, 0.5f}, {0.0f, 0.0f}, 130.0f, "button_blue", "sound_on");
  auto& toggle = sound.gameObject().AddComponent<Tarvel::Scene::MainScene::UI::SoundButton>();
  toggle.m_pushButton = sound;
  toggle.m_sound = Skin::Picture("icons/sound_on");
  toggle.m_noSound = Skin::Picture("icons/sound_off");
  options.m_posLerp = Slide(bar, {-110.0f, kHiddenY}, {-110.0f, kBarY});
  layout.AddTopCanvas(options);
}

}  // namespace

void TopBars::Build(const MainSceneLayout& layout) {
  BuildMoneyBar(layout);
  BuildOptionsBar(layout);
}

}  // namespace content
