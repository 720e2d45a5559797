#include "content/scenes/TopBars.h"

#include <string>

#include "content/scenes/Skin.h"
#include "meta/MoneyTopCanvas.h"
#include "meta/OptionsTopCanvas.h"
#include "meta/SoundButton.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWidgets.h"
#include "ui/PushButton.h"
#include "ui/RectTransformPositionsLerp.h"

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

// A dark rounded plate with an icon at its left end and a number beside it.
platform::Text& Counter(const std::string& name, RectTransform& bar, float x, float width, const std::string& icon) {
  RectTransform& pill = UiWidgets::Rect(name, bar, {0.0f, 0.5f}, {x + width / 2.0f, 0.0f}, {width, 104.0f});
  Skin::Plate(pill, 0.55f);
  RectTransform& iconRect = UiWidgets::Rect("Icon", pill, {0.0f, 0.5f}, {10.0f, 4.0f}, {124.0f, 124.0f});
  Skin::Image(iconRect, "icons/" + icon).raycastTarget = false;
  RectTransform& textRect =
      UiWidgets::Rect("Text", pill, {0.0f, 0.5f}, {84.0f + (width - 100.0f) / 2.0f, 0.0f}, {width - 120.0f, 90.0f});
  return Skin::Label(textRect, "0", 52, platform::Color::White(), platform::TextAnchor::MiddleLeft);
}

void BuildMoneyBar(const MainSceneLayout& layout) {
  RectTransform& bar = UiWidgets::Rect("MoneyTopCanvas", *layout.bars, {0.5f, 1.0f}, {0.0f, kBarY}, {1080.0f, 140.0f});
  auto& money = bar.gameObject().AddComponent<Tarvel::MoneyTopCanvas>();
  money.m_coinText = Counter("Coins", bar, 70.0f, 380.0f, "coin");
  money.m_hardText = Counter("Gems", bar, 490.0f, 300.0f, "gem");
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
