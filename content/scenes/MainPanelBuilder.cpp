#include "content/scenes/MainPanelBuilder.h"

#include <string>

#include "content/scenes/Skin.h"
#include "meta/MainPanel.h"
#include "platform/core/GameObject.h"
#include "platform/host/PublisherOverlay.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWidgets.h"
#include "ui/PushButton.h"

namespace content {
namespace {

using platform::RectTransform;
using platform::UiWidgets;
using Tarvel::Scene::MainScene::UI::MainPanel;

constexpr glm::vec4 kPlateBorder{40.0f, 40.0f, 40.0f, 40.0f};
constexpr glm::vec4 kGaugeBorder{40.0f, 20.0f, 40.0f, 20.0f};
constexpr glm::vec2 kBottomButtonSize{200.0f, 250.0f};
// The bottom row stands just above the publisher's banner.
constexpr float kBottomRowY = platform::PublisherOverlay::kBannerHeight + 30.0f + kBottomButtonSize.y / 2.0f;

void BuildRankBlock(MainPanel& panel, RectTransform& root) {
  RectTransform& block = UiWidgets::Rect("TopParent", root, {0.5f, 1.0f}, {0.0f, -350.0f}, {980.0f, 260.0f});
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

// The strip of offer cards; until the deal fills it, one face-down card waits there.
void BuildOfferStrip(MainPanel& panel, RectTransform& root) {
  RectTransform& strip = UiWidgets::Rect("Offers", root, {0.5f, 0.5f}, {0.0f, -40.0f}, {1080.0f, 820.0f});
  panel.m_offerCanvasGroup = strip.gameObject().AddComponent<platform::CanvasGroup>();
  RectTransform& card = UiWidgets::Rect("OfferCard0", strip, {0.5f, 0.5f}, {0.0f, 100.0f}, {420.0f, 560.0f});
  Skin::Image(card, "ui/card_locked").raycastTarget = false;
  RectTransform& caption = UiWidgets::Rect("Caption", strip, {0.5f, 0.5f}, {0.0f, -250.0f}, {900.0f, 110.0f});
  Skin::Plate(caption);
  Skin::Label(UiWidgets::Rect("Text", caption, {0.5f, 0.5f}, {0.0f, 0.0f}, {840.0f, 100.0f}),
              Skin::Term("main_offers_coming"), Skin::kTextSize, platform::Color::White());
}

Tarvel::UI::PushButton& BottomButton(RectTransform& row, int index, const std::string& skin, const std::string& icon,
                                     const std::string& term) {
  const float x = (static_cast<float>(index) - 2.0f) * (kBottomButtonSize.x + 10.0f);
  RectTransform& rect = UiWidgets::Rect(term, row, {0.5f, 0.5f}, {x, 0.0f}, kBottomButtonSize);
  platform::Image& picture = Skin::Image(rect, "ui/" + skin, kPlateBorder);
  auto& button = rect.gameObject().AddComponent<Tarvel::UI::PushButton>();
  button.targetGraphic = picture;
  RectTransform& iconRect = UiWidgets::Rect("Icon", rect, {0.5f, 1.0f}, {0.0f, -72.0f}, {112.0f, 112.0f});
  platform::Image& iconImage = Skin::Image(iconRect, "icons/" + icon);
  iconImage.raycastTarget = false;
  button.m_icon = iconImage;
  RectTransform& label =
      UiWidgets::Rect("Text", rect, {0.5f, 0.0f}, {0.0f, 60.0f}, {kBottomButtonSize.x - 16.0f, 100.0f});
  button.m_text = Skin::Label(label, Skin::Term(term), 36, Skin::LabelColor(skin));
  return button;
}

void BuildBottomRow(MainPanel& panel, RectTransform& root) {
  RectTransform& row = UiWidgets::Rect("BottomButtons", root, {0.5f, 0.0f}, {0.0f, kBottomRowY}, {1080.0f, 240.0f});
  panel.m_policeStationButton = BottomButton(row, 0, "button_blue", "police_station", "main_police_station");
  panel.m_missionBtn = BottomButton(row, 1, "button_green", "missions", "main_missions");
  panel.m_mostWantedBtn = BottomButton(row, 2, "button_red", "most_wanted", "main_most_wanted");
  panel.m_vipButton = BottomButton(row, 3, "button_purple", "vip", "main_vip");
  panel.m_settingsBtn = BottomButton(row, 4, "button_grey", "settings", "main_settings");

  const float hintY = kBottomRowY + kBottomButtonSize.y / 2.0f + 70.0f;
  RectTransform& hint = UiWidgets::Rect("MissionUnlockInfo", root, {0.5f, 0.0f}, {0.0f, hintY}, {900.0f, 90.0f});
  Skin::Plate(hint);
  Skin::Label(UiWidgets::Rect("Text", hint, {0.5f, 0.5f}, {0.0f, 0.0f}, {840.0f, 80.0f}),
              Skin::Term("main_missions_locked"), Skin::kMinTextSize + 4, platform::Color::White());
  panel.m_missionUnlockInfo = hint.gameObject();
}

}  // namespace

void MainPanelBuilder::Build(const MainSceneLayout& layout) {
  RectTransform& root = UiWidgets::Stretched("MainPanel", *layout.panels);
  auto& panel = root.gameObject().AddComponent<MainPanel>();
  BuildRankBlock(panel, root);
  BuildOfferStrip(panel, root);
  BuildBottomRow(panel, root);
  layout.AddPanel(panel);
}

}  // namespace content
