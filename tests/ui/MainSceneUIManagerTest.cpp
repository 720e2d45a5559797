// The main scene's manager: back on the root panel asks whether to leave instead of quitting.
#include "ui/MainSceneUIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIManagerFixture.h"

namespace panelstest {
namespace {

using MainSceneUIManagerTest = UIManagerFixtureOf<Tarvel::UI::MainSceneUIManager>;

TEST_F(MainSceneUIManagerTest, BackOnTheRootPanelOpensTheLeaveGamePopup) {
  manager->OpenPanel<MainPanel>();
  manager->Back();
  EXPECT_TRUE(Shown(leaveGame));
  EXPECT_EQ(manager->activePopup(), leaveGame);
  EXPECT_EQ(scene->quits, 0);

  manager->Back();
  EXPECT_FALSE(Shown(leaveGame)) << "back again closes the question";
  EXPECT_TRUE(Shown(mainPanel));
  EXPECT_EQ(OpenMenus(), (std::vector<std::string>{"panel_MainPanel", "popup_LeaveGamePopup"}));
}

TEST(MainSceneUIManagerAloneTest, WithoutTheLeaveGamePopupBackOnTheRootIsAnErrorOfTheScene) {
  support::TestWorld world;
  servicetest::ScriptedDevices devices;
  auto& manager = platform::GameObject::Create("UIManager").AddComponent<Tarvel::UI::MainSceneUIManager>();
  try {
    manager.OnLeaveRootPanel();
    ADD_FAILURE() << "no error";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "MainSceneUIManager - Do not have popup [LeaveGamePopup].");
  }
}

}  // namespace
}  // namespace panelstest
