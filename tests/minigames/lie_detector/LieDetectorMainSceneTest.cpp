// The lie detector's panel in the booted game's main scene: hidden among the UI manager's
// panels until a step opens it, handed to the kind by the main panel at start, and played
// there by a tap on the liar.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/ApplicationManager.h"
#include "content/Content.h"
#include "content/minigames/lie_detector/LieDetectorStep.h"
#include "game/AMinigameManager.h"
#include "game/Level.h"
#include "minigames/lie_detector/LieDetectorCulpritMinigameManager.h"
#include "minigames/lie_detector/LieDetectorCulpritMinigamePanel.h"
#include "platform/core/Engine.h"
#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/setup/DeviceServices.h"
#include "platform/setup/EngineSetup.h"
#include "platform/ui/RectTransform.h"
#include "support/Finger.h"
#include "support/TestWorld.h"
#include "ui/MainSceneUIManager.h"

namespace lietest {
namespace {

class LieDetectorMainSceneTest : public testing::Test {
 protected:
  LieDetectorMainSceneTest() : devices(platform::DeviceServices::Scripted()) {
    platform::Engine::Provide<platform::DeviceServices>(&devices);
    support::TestWorldOptions options;
    options.registerContent = content::RegisterAll;
    world = std::make_unique<support::TestWorld>(options);
    platform::EngineSetup::InstallStandardSystems(world->engine(), {});
    platform::Screen::SetSize(540, 960);
    world->engine().LoadSceneNow(0);
    world->StepUntil([] { return ApplicationManager::currentScene() == "MainScene"; }, 100, 0.0);
    world->StepUntil([] { return LieDetectorCulpritMinigameManager::attachedUI->get() != nullptr; }, 100);
  }
  ~LieDetectorMainSceneTest() override {
    world.reset();
    platform::Engine::Provide<platform::DeviceServices>(nullptr);
  }

  platform::DeviceServices devices;
  std::unique_ptr<support::TestWorld> world;
};

TEST_F(LieDetectorMainSceneTest, TheScenesPanelIsHandedToTheKindAndPlaysTheStep) {
  auto* ui = platform::FindObjectOfType<Tarvel::UI::MainSceneUIManager>(true);
  ASSERT_NE(ui, nullptr);
  LieDetectorCulpritMinigamePanel* panel = LieDetectorCulpritMinigameManager::attachedUI->get();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel, ui->GetPanel<LieDetectorCulpritMinigamePanel>());
  EXPECT_FALSE(panel->gameObject().activeSelf()) << "hidden until a step opens it";

  // A one-step case; the hub's screens make way for the step's panel, as the HUD has them.
  platform::GameObject::Find("Canvas/Panels/MainPanel")->SetActive(false);
  std::vector<bool> results;
  AMinigameManager::onFinishedDelay->Add([&results](bool win) { results.push_back(win); });
  platform::GameObject& root = platform::GameObject::Create("Level");
  content::LieDetectorStepParams params;
  params.isLeftSuspect = false;
  LieDetectorCulpritMinigameManager& step = content::LieDetectorStep::Build(params, &root.transform());
  Level& level = root.AddComponent<Level>();
  level.minigames.emplace_back(&step);
  level.Init(0);
  ASSERT_EQ(ui->OpenPanel<LieDetectorCulpritMinigamePanel>(false, true), panel);
  world->Step(3);

  const auto corners =
      static_cast<platform::RectTransform&>(panel->m_secondSuspectButton->transform()).GetWorldCorners();
  support::Finger(*world).Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
  world->Step(2);
  EXPECT_EQ(results, std::vector<bool>{true});
}

}  // namespace
}  // namespace lietest
