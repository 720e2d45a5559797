// The police station drawn at every level it can reach, in both languages: the building
// stands in the band between the income block and the buttons, so no piece of it (the roof
// and its sign above all) hides behind the panel. Each level is kept to be looked at
// (pictures/station_level_NN_LANGUAGE.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>

#include "app/ApplicationManager.h"
#include "app/MainSceneManager.h"
#include "data/GameDatas.h"
#include "meta/PoliceStationManager.h"
#include "meta/PoliceStationPanel.h"
#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/setup/DeviceServices.h"
#include "platform/ui/RectTransform.h"
#include "tests/render/GameScreen.h"
#include "ui/MainSceneUIManager.h"

namespace {

using platform::GameObject;
using Tarvel::Scene::MainScene::PoliceStationManager;
using Tarvel::Scene::MainScene::UI::PoliceStationPanel;

constexpr const char* kPanel = "Canvas/Panels/PoliceStationPanel/";

// Screen pixels, from the bottom-left corner.
struct Span {
  float bottom = std::numeric_limits<float>::max();
  float top = std::numeric_limits<float>::lowest();
};

Span SpanOfRect(const std::string& path) {
  GameObject* object = GameObject::Find(path);
  if (!object) throw std::runtime_error("nothing at " + path);
  auto corners = static_cast<platform::RectTransform&>(object->transform()).GetWorldCorners();
  return {corners[0].y, corners[2].y};
}

// Everything built of the station that shows: the rooms, their roof, furniture, markers and
// the construction zone; not the skyline and the street it stands in.
Span SpanOfBuilding(const PoliceStationManager& manager) {
  const platform::Camera* camera = platform::Camera::main();
  Span span;
  for (platform::SpriteRenderer* sprite : platform::FindObjectsOfType<platform::SpriteRenderer>()) {
    if (!sprite->enabled() || !sprite->sprite || !sprite->gameObject().activeInHierarchy()) continue;
    const platform::Transform* room = &sprite->transform();
    while (room && room->parent() != &manager.transform()) room = room->parent();
    if (!room || room->gameObject().name.rfind("Room", 0) != 0) continue;
    const platform::Bounds bounds = sprite->bounds();
    span.bottom = std::min(span.bottom, camera->WorldToScreenPoint(bounds.min()).y);
    span.top = std::max(span.top, camera->WorldToScreenPoint(bounds.max()).y);
  }
  return span;
}

class StationRun : public picturetest::GameScreen {
 public:
  explicit StationRun(const std::string& language)
      : GameScreen(platform::DeviceServices::Scripted(), {.language = language}) {
    m_world->engine().LoadSceneNow(0);
    m_world->Step(60);
    ApplicationManager::datas()->levelFinishedCount(1);
    // Half an hour of income to go: no gem popup over the station.
    ApplicationManager::datas()->nextCollectTime(ApplicationManager::utcTime() + 1800);
    MainSceneManager::Current()->mainUIManager()->OpenPanel<PoliceStationPanel>();
    m_world->Step(45);
  }
  void ShowLevel(int level) {
    ApplicationManager::datas()->policeStationLevel(level);
    PoliceStationManager::Instance()->UpdatePartsDisplay(false);
    MainSceneManager::Current()->mainUIManager()->GetPanel<PoliceStationPanel>()->UpdateDisplays();
    m_world->Step(2);
  }
  bool Save(const std::string& name) const { return GameScreen::Save("pictures", name); }
};

TEST(PoliceStationScreen, EveryLevelStandsBetweenTheIncomeBlockAndTheButtons) {
  for (const char* language : {"en", "zh"}) {
    SCOPED_TRACE(language);
    StationRun run(language);
    ASSERT_TRUE(run.ready());
    PoliceStationManager* manager = PoliceStationManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->gameObject().activeInHierarchy()) << "the station wakes with its screen";
    const float incomeBottom =
        std::min(SpanOfRect(std::string(kPanel) + "Income").bottom, SpanOfRect(std::string(kPanel) + "Level").bottom);
    float buttonsTop = 0.0f;
    for (const char* button : {"UpgradeButton/Caption", "FreeCoinsButton/Caption"})
      buttonsTop = std::max(buttonsTop, SpanOfRect(std::string(kPanel) + button).top);
    for (int level = 0; level < manager->policeStationUpgradesCount(); ++level) {
      SCOPED_TRACE("level " + std::to_string(level));
      run.ShowLevel(level);
      char name[64];
      std::snprintf(name, sizeof name, "station_level_%02d_%s.png", level, language);
      EXPECT_TRUE(run.Save(name));
      const Span building = SpanOfBuilding(*manager);
      EXPECT_LT(building.top, incomeBottom) << "the building's top hides behind the income block";
      EXPECT_GT(building.bottom, buttonsTop) << "the building's foot hides behind the buttons";
    }
  }
}

}  // namespace
