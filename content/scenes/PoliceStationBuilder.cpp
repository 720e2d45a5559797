#include "content/scenes/PoliceStationBuilder.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include <glm/gtc/constants.hpp>

#include "content/scenes/Skin.h"
#include "meta/PoliceStationManager.h"
#include "meta/PoliceStationPanel.h"
#include "meta/PoliceStationRoom.h"
#include "meta/SpriteCircleProgressBar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Rect.h"
#include "platform/core/Resources.h"
#include "platform/host/PublisherOverlay.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWidgets.h"
#include "ui/PushButton.h"

namespace content {
namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::UiWidgets;
using Tarvel::Scene::MainScene::PoliceStationManager;
using Tarvel::Scene::MainScene::PoliceStationRoom;
using Tarvel::Scene::MainScene::SpriteCircleProgressBar;
namespace menu = Tarvel::Scene::MainScene::UI;

// The station's pictures are 256 pixels at 100 a unit; a room is drawn 2.69 units square, so
// that the whole building, two floors and the roof with its sign, stands in the band of the
// screen between the income block and the buttons (the camera shows 18 units high).
constexpr float kRoomScale = 1.05f;
constexpr float kRoomStep = 2.77f;
constexpr std::array<float, PoliceStationBuilder::kFloors> kFloorY{-3.2f, -0.46f};
// The building grows from the middle outwards, floor by floor: the first room stands where
// the camera opens the station, and each next one beside the last.
constexpr std::array<int, PoliceStationBuilder::kRoomsPerFloor> kColumnOfRoom{2, 1, 3, 0, 4};
// A top-floor room carries its stretch of the roof, the middle one the station's sign, so
// the roof is built with the rooms under it. In the shell's units: the picture is 2.56 tall,
// its band in the lower half just under the middle, stretched to meet the next room's.
constexpr float kShellHalf = 1.28f;
constexpr glm::vec2 kRoofScale{kRoomStep / kRoomScale / 2.56f, 0.64f};
constexpr float kRoofY = kShellHalf + 0.512f * kRoofScale.y;
// The furniture and the construction zone stand in the room, sized with its shell.
constexpr float kFurnitureScale = 0.36f * kRoomScale;
constexpr float kFurnitureY = -0.56f * kRoomScale;
constexpr std::array<float, 3> kFurnitureX{-0.76f * kRoomScale, 0.0f, 0.76f * kRoomScale};
constexpr float kConstructionScale = 0.56f * kRoomScale;
constexpr float kConstructionY = -0.44f * kRoomScale;

// Each room's shell and the three pieces of furniture built in it after, room by room.
struct RoomRecipe {
  const char* shell;
  std::array<const char*, 3> furniture;
};
constexpr std::array<RoomRecipe, PoliceStationBuilder::kFloors * PoliceStationBuilder::kRoomsPerFloor> kRooms{{
    {"room_shell", {"plant", "desk", "chair"}},                  // reception
    {"room_shell", {"desk", "computer", "lamp"}},                // office
    {"room_shell_dark", {"cabinet", "shelf", "board"}},          // archive
    {"room_shell_dark", {"cabinet", "microscope", "computer"}},  // lab
    {"room_shell", {"chair", "desk", "lamp"}},                   // interrogation
    {"room_shell_dark", {"bars", "chair", "bars"}},              // cells
    {"room_shell_dark", {"locker", "safe", "flag"}},             // armoury
    {"room_shell", {"coffee", "sofa", "plant"}},                 // break room
    {"room_shell_dark", {"cabinet", "car", "lamp"}},             // garage
    {"room_shell", {"flag", "desk", "safe"}},                    // chief's office
}};

enum SortingOrder {
  kSkyline = -90,
  kStreet = -80,
  kRoof = -70,
  kShell = -50,
  kFurniture = -40,
  kConstruction = -35,
  kMarkerDisc = -32,
  kMarkerRing = -31,
  kMarkerIcon = -30,
};

GameObject& SpriteObject(const std::string& name, platform::Transform& parent, const std::string& picture,
                         glm::vec3 position, glm::vec2 scale, int sortingOrder) {
  GameObject& object = GameObject::Create(name);
  object.transform().SetParent(&parent, false);
  object.transform().SetLocalPosition(position);
  object.transform().SetLocalScale({scale.x, scale.y, 1.0f});
  auto& renderer = object.AddComponent<platform::SpriteRenderer>();
  renderer.sprite = platform::Resources::Load<platform::Sprite>("station/" + picture);
  renderer.sortingOrder = sortingOrder;
  return object;
}

// A disc whose alpha falls from 1 to 0 clockwise from the top: a cut-off of 1 - p uncovers p
// of the circle.
std::shared_ptr<platform::Sprite> ClockSweepSprite() {
  constexpr int kSize = 128;
  auto texture = std::make_shared<platform::Texture2D>(kSize, kSize);
  const float centre = (kSize - 1) / 2.0f;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float dx = x - centre;
      const float dy = y - centre;
      if (dx * dx + dy * dy > centre * centre) continue;
      float angle = std::atan2(dx, dy);  // 0 at the top, rising clockwise
      if (angle < 0.0f) angle += glm::two_pi<float>();
      texture->SetPixel(x, y, platform::Color::White().WithAlpha(1.0f - angle / glm::two_pi<float>()));
    }
  }
  texture->Apply();
  return platform::Sprite::FromTexture(texture);
}

// The hour of income over a room: the gold ring fills round its disc, the number tells the
// gems the room brings.
SpriteCircleProgressBar& BuildMarker(platform::Transform& room, const std::shared_ptr<platform::Sprite>& sweep) {
  GameObject& marker = GameObject::Create("IncomeMarker");
  marker.transform().SetParent(&room, false);
  marker.transform().SetLocalPosition({0.9f, 0.85f, 0.0f});
  SpriteObject("Disc", marker.transform(), "marker_disc", {0.0f, 0.0f, 0.0f}, glm::vec2(0.4f), kMarkerDisc);
  GameObject& ring =
      SpriteObject("Ring", marker.transform(), "marker_ring", {0.0f, 0.0f, 0.0f}, glm::vec2(0.4f), kMarkerRing);
  ring.GetComponent<platform::SpriteRenderer>()->maskInteraction = platform::SpriteMaskInteraction::VisibleInsideMask;
  GameObject& maskObject = GameObject::Create("Mask");
  maskObject.transform().SetParent(&marker.transform(), false);
  maskObject.transform().SetLocalScale({0.8f, 0.8f, 1.0f});
  auto& mask = maskObject.AddComponent<platform::SpriteMask>();
  mask.sprite = sweep;
  mask.isCustomRangeActive = true;
  mask.backSortingOrder = kMarkerDisc;
  mask.frontSortingOrder = kMarkerRing;
  GameObject& gem = GameObject::Create("Gem");
  gem.transform().SetParent(&marker.transform(), false);
  gem.transform().SetLocalPosition({-0.14f, 0.0f, 0.0f});
  gem.transform().SetLocalScale({0.32f, 0.32f, 1.0f});
  auto& gemRenderer = gem.AddComponent<platform::SpriteRenderer>();
  gemRenderer.sprite = platform::Resources::Load<platform::Sprite>("icons/gem");
  gemRenderer.sortingOrder = kMarkerIcon;

  // The number sits on a small canvas in the world, beside the gem.
  GameObject& label = GameObject::CreateWith<RectTransform>("Amount");
  label.transform().SetParent(&marker.transform(), false);
  auto& labelRect = static_cast<RectTransform&>(label.transform());
  labelRect.SetSizeDelta({40.0f, 40.0f});
  labelRect.SetLocalPosition({0.16f, 0.0f, 0.0f});
  labelRect.SetLocalScale({0.01f, 0.01f, 1.0f});
  auto& canvas = label.AddComponent<platform::Canvas>();
  canvas.renderMode = platform::RenderMode::WorldSpace;
  canvas.sortingOrder = kMarkerIcon;
  platform::Text& amount = UiWidgets::Label(UiWidgets::Stretched("Text", labelRect), "0", 30, Skin::kInk);
  amount.raycastTarget = false;

  auto& bar = marker.AddComponent<SpriteCircleProgressBar>();
  bar.m_circleMask = mask;
  bar.m_amountText = amount;
  return bar;
}

PoliceStationRoom& BuildRoom(platform::Transform& station, int index, const std::shared_ptr<platform::Sprite>& sweep) {
  const int floor = index / PoliceStationBuilder::kRoomsPerFloor;
  const int column = kColumnOfRoom[index % PoliceStationBuilder::kRoomsPerFloor];
  const float x = (column - (PoliceStationBuilder::kRoomsPerFloor - 1) / 2.0f) * kRoomStep;
  GameObject& roomObject = GameObject::Create("Room" + std::to_string(index));
  roomObject.transform().SetParent(&station, false);
  roomObject.transform().SetLocalPosition({x, kFloorY[floor], 0.0f});
  auto& room = roomObject.AddComponent<PoliceStationRoom>();
  const RoomRecipe& recipe = kRooms[index];
  GameObject& shell =
      SpriteObject("Shell", roomObject.transform(), recipe.shell, {0.0f, 0.0f, 0.0f}, glm::vec2(kRoomScale), kShell);
  room.m_upgradeParts.emplace_back(shell);
  if (floor == PoliceStationBuilder::kFloors - 1) {
    const bool middle = column == (PoliceStationBuilder::kRoomsPerFloor - 1) / 2;
    SpriteObject("Roof", shell.transform(), middle ? "roof" : "roof_band", {0.0f, kRoofY, 0.0f}, kRoofScale, kRoof);
  }
  room.m_spriteCircleProgressBar = BuildMarker(shell.transform(), sweep);
  for (size_t k = 0; k < recipe.furniture.size(); ++k) {
    room.m_upgradeParts.emplace_back(SpriteObject(recipe.furniture[k], roomObject.transform(), recipe.furniture[k],
                                                  {kFurnitureX[k], kFurnitureY, 0.0f}, glm::vec2(kFurnitureScale),
                                                  kFurniture));
  }
  return room;
}

}  // namespace

void PoliceStationBuilder::BuildWorld() {
  GameObject& object = GameObject::Create("PoliceStationManager");
  object.transform().SetPosition({kStationX, 0.0f, 0.0f});
  platform::Transform& station = object.transform();

  GameObject& skyline = GameObject::Create("Skyline");
  skyline.transform().SetParent(&station, false);
  for (int k = -3; k <= 3; ++k) {
    SpriteObject("Skyline" + std::to_string(k), skyline.transform(), "skyline", {k * 7.6f, 0.5f, 0.0f}, glm::vec2(3.0f),
                 kSkyline);
  }
  for (int k = -4; k <= 4; ++k) {
    SpriteObject("Street" + std::to_string(k), station, "street", {k * 5.1f, -5.6f, 0.0f}, {2.0f, 0.6f}, kStreet);
  }

  auto& manager = object.AddComponent<PoliceStationManager>();
  // A drag reaches a little past the outer rooms, so both ends of the building can be seen.
  manager.m_cameraLimits = {-6.7f, 6.7f};
  manager.m_parallaxLayers.push_back({skyline.transform(), 0.3f});
  const std::shared_ptr<platform::Sprite> sweep = ClockSweepSprite();
  for (int index = 0; index < kFloors * kRoomsPerFloor; ++index) {
    PoliceStationRoom& room = BuildRoom(station, index, sweep);
    manager.m_policeStationParts.emplace_back(room);
    // The zone shows over the room while its next piece is the one to build.
    GameObject& zone = SpriteObject("Construction" + std::to_string(index), room.transform(), "construction",
                                    {0.0f, kConstructionY, 0.0f}, glm::vec2(kConstructionScale), kConstruction);
    manager.m_constructionParts.push_back({zone, (index + 1) * kPartsPerRoom - 1});
  }
}

namespace {

constexpr glm::vec4 kPlateBorder{40.0f, 40.0f, 40.0f, 40.0f};
constexpr glm::vec4 kGaugeBorder{40.0f, 20.0f, 40.0f, 20.0f};
constexpr float kBottomY = platform::PublisherOverlay::kBannerHeight + 40.0f;

// The burst of a moment the screen celebrates.
platform::ParticleSystem& Burst(RectTransform& parent, const std::string& name, platform::Color colour) {
  GameObject& object = UiWidgets::Stretched(name, parent).gameObject();
  auto& burst = object.AddComponent<platform::ParticleSystem>();
  burst.main().playOnAwake = false;
  burst.useAutoRandomSeed = false;
  burst.randomSeed = 11;
  burst.main().loop = false;
  burst.main().duration = 0.5f;
  burst.main().startLifetime = 0.6f;
  burst.main().startColor = colour;
  burst.emission().rateOverTime = 60.0f;
  return burst;
}

// The hour of income (a clock filling round, the time left, the gems it brings) and under it
// the level gauge: "Lv" now on the left, the next one on the right, a quarter per upgrade.
void BuildIncome(RectTransform& root, menu::PoliceStationPanel& panel) {
  RectTransform& block = UiWidgets::Rect("Income", root, {0.5f, 1.0f}, {0.0f, -560.0f}, {940.0f, 290.0f});
  Skin::Image(block, "ui/panel_dark", kPlateBorder).color = platform::Color::White().WithAlpha(0.9f);
  RectTransform& clock = UiWidgets::Rect("Clock", block, {0.0f, 1.0f}, {110.0f, -95.0f}, {140.0f, 140.0f});
  Skin::Image(clock, "ui/circle").color = platform::Color::Black().WithAlpha(0.5f);
  platform::Image& fill = Skin::Image(UiWidgets::Stretched("Fill", clock), "ui/circle");
  fill.color = Skin::kGold;
  fill.type = platform::Image::Type::Filled;
  fill.fillMethod = platform::Image::FillMethod::Radial360;
  fill.fillOrigin = 2;  // from the top
  fill.raycastTarget = false;
  panel.m_nextProfitTimerImgFill = fill;
  Skin::Image(UiWidgets::Rect("Icon", clock, {0.5f, 0.5f}, {0.0f, 0.0f}, {80.0f, 80.0f}), "icons/timer").raycastTarget =
      false;
  RectTransform& caption = UiWidgets::Rect("Caption", block, {0.0f, 1.0f}, {430.0f, -55.0f}, {400.0f, 60.0f});
  Skin::Label(caption, Skin::Term("station_next_income"), Skin::kTextSize, platform::Color::White(),
              platform::TextAnchor::MiddleLeft);
  RectTransform& timer = UiWidgets::Rect("Timer", block, {0.0f, 1.0f}, {430.0f, -125.0f}, {400.0f, 80.0f});
  panel.m_nextProfitTimerText =
      Skin::Label(timer, "--:--", Skin::kTitleSize, Skin::kGold, platform::TextAnchor::MiddleLeft);
  RectTransform& gem = UiWidgets::Rect("Gem", block, {1.0f, 1.0f}, {-200.0f, -95.0f}, {90.0f, 90.0f});
  Skin::Image(gem, "icons/gem").raycastTarget = false;
  RectTransform& amount = UiWidgets::Rect("Amount", block, {1.0f, 1.0f}, {-90.0f, -95.0f}, {110.0f, 90.0f});
  panel.m_nextProfitAmountText =
      Skin::Label(amount, "0", Skin::kTitleSize, platform::Color::White(), platform::TextAnchor::MiddleLeft);
  panel.m_timerParticleSystem = Burst(clock, "TimerBurst", Skin::kGold);

  RectTransform& level = UiWidgets::Rect("Level", root, {0.5f, 1.0f}, {0.0f, -655.0f}, {900.0f, 90.0f});
  RectTransform& previous = UiWidgets::Rect("Previous", level, {0.0f, 0.5f}, {75.0f, 0.0f}, {130.0f, 70.0f});
  panel.m_previousLevelText = Skin::Label(previous, "Lv1", Skin::kTextSize, Skin::kGold);
  RectTransform& next = UiWidgets::Rect("Next", level, {1.0f, 0.5f}, {-75.0f, 0.0f}, {130.0f, 70.0f});
  panel.m_nextLevelText = Skin::Label(next, "Lv2", Skin::kTextSize, Skin::kGold);
  RectTransform& gauge = UiWidgets::Rect("Gauge", level, {0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 56.0f});
  Skin::Image(gauge, "ui/gauge_back", kGaugeBorder).raycastTarget = false;
  platform::Image& bar = Skin::Image(UiWidgets::Stretched("Fill", gauge), "ui/gauge_fill");
  bar.type = platform::Image::Type::Filled;
  bar.fillMethod = platform::Image::FillMethod::Horizontal;
  bar.SetFillAmount(0.0f);
  bar.raycastTarget = false;
  panel.m_upgradeProgressionFillBar = bar;
}

// A caption on a plate over a button.
void Caption(Tarvel::UI::PushButton& button, const std::string& term, float width) {
  RectTransform& caption = UiWidgets::Rect("Caption", button.transform(), {0.5f, 1.0f}, {0.0f, 30.0f}, {width, 56.0f});
  Skin::Plate(caption);
  Skin::Label(caption, Skin::Term(term), Skin::kMinTextSize, platform::Color::White());
}

// One row over the banner: free coins, the upgrade in the middle, the collect video.
void BuildButtons(RectTransform& root, menu::PoliceStationPanel& panel) {
  Tarvel::UI::PushButton& upgrade = Skin::Button("UpgradeButton", root, {0.5f, 0.0f}, {0.0f, kBottomY + 110.0f},
                                                 {420.0f, 170.0f}, "button_green", "0", "coin");
  upgrade.m_isBouncing = true;
  panel.m_upgradeButton = upgrade;
  Caption(upgrade, "station_upgrade", 360.0f);
  RectTransform& available =
      UiWidgets::Rect("UpgradeAvailable", upgrade.transform(), {1.0f, 1.0f}, {-10.0f, -10.0f}, {60.0f, 60.0f});
  Skin::Image(available, "icons/red_point").raycastTarget = false;
  panel.m_upgradeAvailable = available.gameObject();
  RectTransform& firstTime =
      UiWidgets::Rect("UpgradeFirstTime", upgrade.transform(), {0.0f, 1.0f}, {10.0f, -10.0f}, {70.0f, 70.0f});
  Skin::Image(firstTime, "icons/upgrade").raycastTarget = false;
  panel.m_upgradeAvailableFirstTime = firstTime.gameObject();
  firstTime.gameObject().SetActive(false);

  Tarvel::UI::PushButton& free = Skin::Button("FreeCoinsButton", root, {0.5f, 0.0f}, {-375.0f, kBottomY + 100.0f},
                                              {290.0f, 150.0f}, "button_blue", "0", "video");
  free.m_adButton = true;
  panel.m_rewardedButton = free;
  Caption(free, "station_free_coins", 280.0f);
  panel.m_rewardedParticleSystem = Burst(static_cast<RectTransform&>(free.transform()), "CoinBurst", Skin::kGold);

  Tarvel::UI::PushButton& collect = Skin::Button("CollectButton", root, {0.5f, 0.0f}, {375.0f, kBottomY + 100.0f},
                                                 {290.0f, 150.0f}, "button_yellow", "", "video");
  collect.m_adButton = true;
  panel.m_collectAllRewardedButton = collect;
  Caption(collect, "station_collect", 280.0f);
  RectTransform& gem = UiWidgets::Rect("Gem", collect.transform(), {0.5f, 0.5f}, {60.0f, 0.0f}, {90.0f, 90.0f});
  Skin::Image(gem, "icons/gems").raycastTarget = false;
}

}  // namespace

void PoliceStationBuilder::BuildPanel(const MainSceneLayout& layout) {
  // No backdrop: the station in the world shows through, and a drag on it reaches the
  // finger's surface under the panels.
  RectTransform& root = UiWidgets::Stretched("PoliceStationPanel", *layout.panels);
  Skin::TitlePlate(root, {60.0f, -300.0f}, 720.0f, Skin::Term("station_title"));
  auto& panel = root.gameObject().AddComponent<menu::PoliceStationPanel>();
  panel.m_backButton =
      Skin::IconButton("BackButton", root, {0.0f, 1.0f}, {130.0f, -300.0f}, 150.0f, "button_blue", "back");
  BuildIncome(root, panel);
  BuildButtons(root, panel);
  layout.AddPanel(panel);
}

}  // namespace content
