#include "content/scenes/MissionScreenBuilder.h"

#include <string>

#include "content/scenes/Skin.h"
#include "meta/MissionDisplay.h"
#include "meta/MissionPanel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWidgets.h"
#include "ui/PushButton.h"

namespace content {
namespace {

using platform::RectTransform;
using platform::UiWidgets;
using Tarvel::MissionDisplay;
using Tarvel::Scene::MainScene::UI::MissionPanel;

constexpr glm::vec4 kPlateBorder{40.0f, 40.0f, 40.0f, 40.0f};
constexpr glm::vec4 kGaugeBorder{20.0f, 20.0f, 20.0f, 20.0f};
constexpr glm::vec2 kRowSize{960.0f, 250.0f};
constexpr float kFirstRowY = -585.0f;
constexpr float kRowStep = 280.0f;
constexpr float kRowGaugeWidth = 420.0f;
constexpr float kSecretGaugeWidth = 600.0f;

// A gauge of `width`: its back, and the bar the screen widens from the left edge.
platform::Image& Gauge(RectTransform& parent, glm::vec2 anchor, glm::vec2 position, float width) {
  RectTransform& back = UiWidgets::Rect("Gauge", parent, anchor, position, {width, 56.0f});
  Skin::Image(back, "ui/gauge_back", kGaugeBorder).raycastTarget = false;
  RectTransform& bar = UiWidgets::Rect("Bar", back, {0.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, 56.0f});
  bar.SetPivot({0.0f, 0.5f});
  platform::Image& fill = Skin::Image(bar, "ui/gauge_fill", kGaugeBorder);
  fill.raycastTarget = false;
  return fill;
}

platform::Image& Icon(RectTransform& parent, glm::vec2 anchor, glm::vec2 position, float size,
                      const std::string& path) {
  RectTransform& rect = UiWidgets::Rect("Icon", parent, anchor, position, {size, size});
  platform::Image& image = Skin::Image(rect, path);
  image.raycastTarget = false;
  image.preserveAspect = true;
  return image;
}

platform::Text& RowText(RectTransform& parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                        int fontSize, platform::Color color, platform::TextAnchor anchor) {
  RectTransform& rect = UiWidgets::Rect(name, parent, {0.0f, 0.5f}, position, size);
  return Skin::Label(rect, "", fontSize, color, anchor);
}

void BuildRequirement(MissionDisplay& row, RectTransform& plate) {
  RectTransform& normal = UiWidgets::Rect("NormalMission", plate, {0.0f, 1.0f}, {320.0f, -70.0f}, {560.0f, 110.0f});
  row.m_normalMissionContainer = normal.gameObject();
  row.m_missionInfoTxt = RowText(normal, "Text", {280.0f, 0.0f}, {560.0f, 110.0f}, Skin::kTextSize,
                                 platform::Color::White(), platform::TextAnchor::MiddleLeft);

  RectTransform& collect = UiWidgets::Rect("CollectMission", plate, {0.0f, 1.0f}, {320.0f, -70.0f}, {560.0f, 110.0f});
  row.m_collectMissionContainer = collect.gameObject();
  // The amount to gather and its currency's icon say it all.
  row.m_collectMissionValueTxt = RowText(collect, "Value", {130.0f, 0.0f}, {260.0f, 100.0f}, Skin::kTitleSize,
                                         Skin::kGold, platform::TextAnchor::MiddleRight);
  row.m_collectMissionIcon = Icon(collect, {0.0f, 0.5f}, {320.0f, 0.0f}, 90.0f, "icons/coin");
}

void BuildProgress(MissionDisplay& row, RectTransform& plate) {
  RectTransform& reward = UiWidgets::Rect("Reward", plate, {1.0f, 1.0f}, {-180.0f, -70.0f}, {300.0f, 100.0f});
  row.m_rewardContainer = reward.gameObject();
  row.m_rewardIcon = Icon(reward, {0.0f, 0.5f}, {50.0f, 0.0f}, 80.0f, "icons/coin");
  row.m_rewardValueTxt = RowText(reward, "Value", {190.0f, 0.0f}, {190.0f, 90.0f}, Skin::kTextSize, Skin::kGold,
                                 platform::TextAnchor::MiddleLeft);

  RectTransform& gauge = UiWidgets::Rect("Progress", plate, {0.0f, 0.0f}, {300.0f, 70.0f}, {560.0f, 70.0f});
  row.m_gaugeContainer = gauge.gameObject();
  row.m_gaugeImg = Gauge(gauge, {0.0f, 0.5f}, {kRowGaugeWidth / 2.0f, 0.0f}, kRowGaugeWidth);
  row.m_gaugeWidthMax = kRowGaugeWidth;
  row.m_gaugeCompletionTxt = RowText(gauge, "Completion", {kRowGaugeWidth + 70.0f, 0.0f}, {130.0f, 60.0f},
                                     Skin::kMinTextSize, platform::Color::White(), platform::TextAnchor::MiddleCenter);

  row.m_claimButton = Skin::Button("ClaimButton", plate, {1.0f, 0.0f}, {-180.0f, 70.0f}, {300.0f, 110.0f},
                                   "button_green", Skin::Term("missions_claim"));
  RectTransform& done = UiWidgets::Rect("Completed", plate, {1.0f, 0.5f}, {-180.0f, 0.0f}, {300.0f, 200.0f});
  row.m_completedContainer = done.gameObject();
  Icon(done, {0.5f, 1.0f}, {0.0f, -60.0f}, 100.0f, "icons/check");
  Skin::Label(UiWidgets::Rect("Text", done, {0.5f, 0.0f}, {0.0f, 45.0f}, {280.0f, 70.0f}),
              Skin::Term("missions_claimed"), Skin::kTextSize, Skin::kGold);
}

MissionDisplay& BuildRow(RectTransform& root, int index) {
  const float y = kFirstRowY - kRowStep * static_cast<float>(index);
  RectTransform& plate = UiWidgets::Rect("Mission" + std::to_string(index), root, {0.5f, 1.0f}, {0.0f, y}, kRowSize);
  Skin::Image(plate, "ui/panel_dark", kPlateBorder).color = platform::Color::White().WithAlpha(0.92f);
  auto& row = plate.gameObject().AddComponent<MissionDisplay>();
  row.m_currencySprites = {Skin::Picture("icons/coin"), Skin::Picture("icons/gem")};
  BuildRequirement(row, plate);
  BuildProgress(row, plate);
  return row;
}

void BuildSecretCase(MissionPanel& panel, RectTransform& root) {
  const float y = kFirstRowY - kRowStep * 3.0f - 60.0f;
  RectTransform& block = UiWidgets::Rect("SecretCase", root, {0.5f, 1.0f}, {0.0f, y}, {960.0f, 330.0f});
  Skin::Image(block, "ui/panel_dark", kPlateBorder).color = platform::Color::White().WithAlpha(0.92f);
  Skin::Label(UiWidgets::Rect("Title", block, {0.5f, 1.0f}, {0.0f, -55.0f}, {880.0f, 80.0f}),
              Skin::Term("missions_secret_case"), Skin::kTitleSize - 8, Skin::kGold);

  RectTransform& lock = UiWidgets::Rect("Lock", block, {0.0f, 0.5f}, {110.0f, -40.0f}, {120.0f, 120.0f});
  Skin::Image(lock, "icons/lock").raycastTarget = false;
  RectTransform& lockInfo = UiWidgets::Rect("LockInfo", block, {0.5f, 0.5f}, {60.0f, 0.0f}, {700.0f, 70.0f});
  Skin::Label(lockInfo, Skin::Term("missions_secret_locked"), Skin::kMinTextSize, platform::Color::White());
  RectTransform& gauge = UiWidgets::Rect("SecretGauge", block, {0.5f, 0.5f}, {60.0f, -90.0f}, {700.0f, 70.0f});
  panel.m_secretCaseGaugeImg = Gauge(gauge, {0.0f, 0.5f}, {kSecretGaugeWidth / 2.0f, 0.0f}, kSecretGaugeWidth);
  panel.m_gaugeWidthMax = kSecretGaugeWidth;
  panel.m_secretCaseGaugeCompletionTxt =
      Skin::Label(UiWidgets::Rect("Completion", gauge, {1.0f, 0.5f}, {-45.0f, 0.0f}, {90.0f, 60.0f}), "0/3",
                  Skin::kMinTextSize, platform::Color::White());
  panel.m_secretCaseLockGos = {lock.gameObject(), lockInfo.gameObject(), gauge.gameObject()};

  panel.m_takeTheSecretCaseBtn = Skin::Button("PlaySecretCase", block, {0.5f, 0.5f}, {0.0f, -50.0f}, {420.0f, 140.0f},
                                              "button_green", Skin::Term("missions_secret_play"));
  RectTransform& resolved = UiWidgets::Rect("Resolved", block, {0.5f, 0.5f}, {0.0f, -50.0f}, {600.0f, 140.0f});
  Icon(resolved, {0.0f, 0.5f}, {70.0f, 0.0f}, 110.0f, "icons/check");
  Skin::Label(UiWidgets::Rect("Text", resolved, {0.0f, 0.5f}, {340.0f, 0.0f}, {420.0f, 110.0f}),
              Skin::Term("missions_secret_resolved"), Skin::kTitleSize, Skin::kGold);
  panel.m_resolvedContainer = resolved.gameObject();
}

void BuildTimer(MissionPanel& panel, RectTransform& root) {
  RectTransform& timer = UiWidgets::Rect("Timer", root, {0.5f, 1.0f}, {0.0f, -400.0f}, {760.0f, 80.0f});
  Skin::Plate(timer);
  Skin::Label(UiWidgets::Rect("Label", timer, {0.0f, 0.5f}, {250.0f, 0.0f}, {460.0f, 70.0f}),
              Skin::Term("missions_new_in"), Skin::kMinTextSize + 4, platform::Color::White(),
              platform::TextAnchor::MiddleRight);
  panel.m_timerTxt = Skin::Label(UiWidgets::Rect("Time", timer, {1.0f, 0.5f}, {-140.0f, 0.0f}, {240.0f, 70.0f}),
                                 "00:00:00", Skin::kTextSize, Skin::kGold);
}

// Takes every press while the screen leaves for a case or back to the main panel.
void BuildBlocker(MissionPanel& panel, RectTransform& root) {
  RectTransform& blocker = UiWidgets::Stretched("BlockClick", root);
  UiWidgets::Fill(blocker, platform::Color::Black().WithAlpha(0.0f));
  panel.m_blockClickGo = blocker.gameObject();
  blocker.gameObject().SetActive(false);
}

}  // namespace

void MissionScreenBuilder::Build(MissionPanel& panel, RectTransform& root) {
  BuildTimer(panel, root);
  for (int i = 0; i < MissionPanel::kMissionCount; ++i) panel.m_missionDisplays.emplace_back(BuildRow(root, i));
  BuildSecretCase(panel, root);
  BuildBlocker(panel, root);
}

}  // namespace content
