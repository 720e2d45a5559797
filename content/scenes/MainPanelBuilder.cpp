#include "content/scenes/MainPanelBuilder.h"

#include <memory>
#include <string>

#include "content/scenes/OfferCardBuilder.h"
#include "content/scenes/Skin.h"
#include "meta/MainPanel.h"
#include "meta/OfferCard.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/host/PublisherOverlay.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWidgets.h"
#include "ui/PushButton.h"
#include "ui/RectTransformPositionsLerp.h"
#include "ui/RectTransformSizeLerp.h"

namespace content {
namespace {

using platform::RectTransform;
using platform::UiWidgets;
using Tarvel::Scene::MainScene::UI::MainPanel;

constexpr glm::vec4 kPlateBorder{40.0f, 40.0f, 40.0f, 40.0f};
constexpr glm::vec4 kGaugeBorder{40.0f, 20.0f, 40.0f, 20.0f};
// Five buttons across the 1080 wide screen, as wide as they can be while they stay apart, so
// that the longest label still fits on one line at the legible size.
constexpr glm::vec2 kBottomButtonSize{206.0f, 250.0f};
constexpr float kBottomButtonGap = 6.0f;
constexpr float kBottomLabelMargin = 6.0f;
// The bottom row stands just above the publisher's banner.
constexpr float kBottomRowY = platform::PublisherOverlay::kBannerHeight + 30.0f + kBottomButtonSize.y / 2.0f;
constexpr float kTopBlockY = -350.0f;
constexpr float kHiddenAbove = 300.0f;
constexpr float kBottomHiddenY = -560.0f;  // below the screen's edge
constexpr float kBottomKeptY = 20.0f;

RectTransformPositionsLerp& Glide(RectTransform& rect, std::vector<glm::vec2> poses, float damp) {
  auto& lerp = rect.gameObject().AddComponent<RectTransformPositionsLerp>();
  lerp.m_rect = rect;
  lerp.m_poses = std::move(poses);
  lerp.m_damp = damp;
  return lerp;
}

void BuildRankBlock(MainPanel& panel, RectTransform& root) {
  RectTransform& block = UiWidgets::Rect("TopParent", root, {0.5f, 1.0f}, {0.0f, kTopBlockY}, {980.0f, 260.0f});
  panel.M_TopParentPosLerp = Glide(block, {{0.0f, kHiddenAbove}, {0.0f, kTopBlockY}}, 10.0f);
  Skin::Image(block, "ui/panel_dark", kPlateBorder).color = platform::Color::White().WithAlpha(0.9f);
  RectTransform& badge = UiWidgets::Rect("Badge", block, {0.0f, 0.5f}, {150.0f, 0.0f}, {200.0f, 200.0f});
  panel.m_badgeImg = Skin::Image(badge, "badges/badge_0");
  panel.m_badgeImg->raycastTarget = false;
  panel.m_badgeImg->preserveAspect = true;

  RectTransform& level = UiWidgets::Rect("LevelText", block, {0.0f, 0.5f}, {600.0f, 50.0f}, {600.0f, 100.0f});
  panel.m_levelTxt = Skin::Label(level, "LVL 1", 72, Skin::kGold, platform::TextAnchor::MiddleLeft);

  RectTransform& gauge = UiWidgets::Rect("Gauge", block, {0.0f, 0.5f}, {600.0f, -60.0f}, {600.0f, 72.0f});
  Skin::Image(gauge, "ui/gauge_back", kGaugeBorder).raycastTarget = false;
  RectTransform& fillRect = UiWidgets::Stretched("Fill", gauge);
  platform::Image& fill = Skin::Image(fillRect, "ui/gauge_fill");
  fill.type = platform::Image::Type::Filled;
  fill.fillMethod = platform::Image::FillMethod::Horizontal;
  fill.raycastTarget = false;
  fill.SetFillAmount(0.0f);
  panel.m_gaugeImg = fill;
}

// The hint above the cards opens under the rank block.
void BuildHint(MainPanel& panel, RectTransform& root) {
  RectTransform& hint = UiWidgets::Rect("Hint", root, {0.5f, 1.0f}, {0.0f, -508.0f}, {760.0f, 64.0f});
  Skin::Plate(hint);
  RectTransform& text = UiWidgets::Stretched("Text", hint);
  Skin::Label(text, Skin::Term("main_pick_case"), Skin::kTextSize, platform::Color::White());
  auto& size = hint.gameObject().AddComponent<RectTransformSizeLerp>();
  size.m_rect = hint;
  size.m_sizes = {{760.0f, 0.0f}, {760.0f, 64.0f}};
  size.m_damp = 10.0f;
  panel.m_tutoSizeLerp = size;
}

// The cards stand side by side, one screen apart; position k of the strip shows card k.
void BuildOfferStrip(MainPanel& panel, RectTransform& root) {
  RectTransform& view = UiWidgets::Rect("Offers", root, {0.5f, 0.5f}, {0.0f, 10.0f}, {1080.0f, 800.0f});
  panel.m_offerCanvasGroup = view.gameObject().AddComponent<platform::CanvasGroup>();
  RectTransform& strip = UiWidgets::Rect("Strip", view, {0.5f, 0.5f}, {0.0f, 0.0f}, {1080.0f, 800.0f});
  std::vector<glm::vec2> poses;
  for (int k = 0; k < MainPanel::kCardCount; ++k) poses.push_back({-OfferCardBuilder::kCardSpacing * k, 0.0f});
  panel.m_cardsParentRectLerp = Glide(strip, poses, 8.0f);
  panel.m_offerCards[0] = OfferCardBuilder::BuildSpecial(strip);
  for (int k = 1; k < MainPanel::kCardCount; ++k)
    panel.m_offerCards[static_cast<size_t>(k)] = OfferCardBuilder::BuildRegular(strip, k);
}

// A red point with an exclamation mark at a button's top right corner.
platform::GameObject& RedPoint(RectTransform& button) {
  RectTransform& point = UiWidgets::Rect("RedPoint", button, {1.0f, 1.0f}, {-24.0f, -24.0f}, {72.0f, 72.0f});
  Skin::Image(point, "icons/red_point").raycastTarget = false;
  Skin::Label(UiWidgets::Stretched("Text", point), "!", 48, platform::Color::White());
  point.gameObject().SetActive(false);
  return point.gameObject();
}

// While the first upgrade is affordable the station button breathes.
std::shared_ptr<platform::AnimatorController> BreathingController() {
  auto rest = std::make_shared<platform::AnimationClip>("Off", 0.1f, true);
  rest->AddTrack("", platform::AnimatedProperty::LocalScaleX, platform::AnimationCurve::Constant(0.0f, 0.1f, 1.0f));
  rest->AddTrack("", platform::AnimatedProperty::LocalScaleY, platform::AnimationCurve::Constant(0.0f, 0.1f, 1.0f));
  auto breathe = std::make_shared<platform::AnimationClip>("On", 1.0f, true);
  const platform::AnimationCurve curve({{0.0f, 1.0f}, {0.5f, 1.08f}, {1.0f, 1.0f}});
  breathe->AddTrack("", platform::AnimatedProperty::LocalScaleX, curve);
  breathe->AddTrack("", platform::AnimatedProperty::LocalScaleY, curve);
  auto controller = std::make_shared<platform::AnimatorController>("PoliceStationButton");
  controller->AddBool("on");
  controller->AddState("Off", rest);
  controller->AddState("On", breathe);
  controller->AddTransition("Off", "On").If("on");
  controller->AddTransition("On", "Off").IfNot("on");
  return controller;
}

Tarvel::UI::PushButton& BottomButton(MainPanel& panel, RectTransform& row, int index, const std::string& skin,
                                     const std::string& icon, const std::string& term) {
  const float x = (static_cast<float>(index) - 2.0f) * (kBottomButtonSize.x + kBottomButtonGap);
  RectTransform& rect = UiWidgets::Rect(term, row, {0.5f, 0.5f}, {x, kBottomHiddenY}, kBottomButtonSize);
  panel.m_bottomBtnPosLerps.emplace_back(Glide(rect, {{x, kBottomHiddenY}, {x, 0.0f}, {x, kBottomKeptY}}, 12.0f));
  platform::Image& picture = Skin::Image(rect, "ui/" + skin, kPlateBorder);
  auto& button = rect.gameObject().AddComponent<Tarvel::UI::PushButton>();
  button.targetGraphic = picture;
  RectTransform& iconRect = UiWidgets::Rect("Icon", rect, {0.5f, 1.0f}, {0.0f, -72.0f}, {112.0f, 112.0f});
  platform::Image& iconImage = Skin::Image(iconRect, "icons/" + icon);
  iconImage.raycastTarget = false;
  button.m_icon = iconImage;
  RectTransform& label = UiWidgets::Rect("Text", rect, {0.5f, 0.0f}, {0.0f, 60.0f},
                                         {kBottomButtonSize.x - 2.0f * kBottomLabelMargin, 100.0f});
  button.m_text = Skin::LineLabel(label, Skin::Term(term), 36, Skin::LabelColor(skin));
  return button;
}

void BuildBottomRow(MainPanel& panel, RectTransform& root) {
  RectTransform& row = UiWidgets::Rect("BottomButtons", root, {0.5f, 0.0f}, {0.0f, kBottomRowY}, {1080.0f, 240.0f});
  panel.m_policeStationButton = BottomButton(panel, row, 0, "button_blue", "police_station", "main_police_station");
  panel.m_missionBtn = BottomButton(panel, row, 1, "button_green", "missions", "main_missions");
  panel.m_mostWantedBtn = BottomButton(panel, row, 2, "button_red", "most_wanted", "main_most_wanted");
  panel.m_vipButton = BottomButton(panel, row, 3, "button_purple", "vip", "main_vip");
  panel.m_settingsBtn = BottomButton(panel, row, 4, "button_grey", "settings", "main_settings");
  auto rectOf = [](Tarvel::UI::PushButton& b) -> RectTransform& { return static_cast<RectTransform&>(b.transform()); };
  panel.m_policeStationUpgradeAvailableNotif = RedPoint(rectOf(*panel.m_policeStationButton));
  panel.m_missionAvailableNotif = RedPoint(rectOf(*panel.m_missionBtn));
  panel.m_mostWantedAvailableNotif = RedPoint(rectOf(*panel.m_mostWantedBtn));
  auto& breathing = panel.m_policeStationButton->gameObject().AddComponent<platform::Animator>();
  breathing.runtimeAnimatorController = BreathingController();
  panel.m_policeStationBtnAnimator = breathing;

  const float hintY = kBottomRowY + kBottomButtonSize.y / 2.0f + 55.0f;
  RectTransform& hint = UiWidgets::Rect("MissionUnlockInfo", root, {0.5f, 0.0f}, {0.0f, hintY}, {900.0f, 80.0f});
  Skin::Plate(hint);
  Skin::Label(UiWidgets::Rect("Text", hint, {0.5f, 0.5f}, {0.0f, 0.0f}, {840.0f, 72.0f}),
              Skin::Term("main_missions_locked"), Skin::kMinTextSize + 4, platform::Color::White());
  panel.m_missionUnlockInfo = hint.gameObject();
}

}  // namespace

void MainPanelBuilder::Build(const MainSceneLayout& layout) {
  RectTransform& root = UiWidgets::Stretched("MainPanel", *layout.panels);
  auto& panel = root.gameObject().AddComponent<MainPanel>();
  BuildRankBlock(panel, root);
  BuildHint(panel, root);
  BuildOfferStrip(panel, root);
  BuildBottomRow(panel, root);
  layout.AddPanel(panel);
}

}  // namespace content
