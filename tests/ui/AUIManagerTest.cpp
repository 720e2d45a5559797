// The UI manager: panels and their history, popups followed through the class-wide events,
// top canvases, back, and the errors for screens the scene does not hold.
#include "ui/AUIManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UIManagerFixture.h"

namespace panelstest {
namespace {

using Names = std::vector<std::string>;
using Tarvel::UI::TypeKey;

TEST_F(UIManagerFixture, AfterCreationEveryPanelAndPopupIsHiddenAndNothingIsCurrent) {
  for (const platform::Behaviour* screen : std::vector<const platform::Behaviour*>{
           mainPanel, missionPanel, gamePanel, findPanel, tutorial, settings, quitCase, leaveGame}) {
    EXPECT_FALSE(Shown(screen)) << screen->gameObject().name;
  }
  EXPECT_TRUE(Shown(currencyBar)) << "top canvases are left as placed";
  EXPECT_EQ(manager->currentPanel(), nullptr);
  EXPECT_EQ(manager->rootPanel(), nullptr);
  EXPECT_EQ(manager->activePopup(), nullptr);
  EXPECT_EQ(manager->previousPanels().Count(), 0);
  EXPECT_EQ(mainPanel->UIManager.get(), manager);
  EXPECT_EQ(settings->UIManager.get(), manager);
  EXPECT_EQ(currencyBar->UIManager.get(), manager);
  EXPECT_EQ(manager->GetPanel<MissionPanel>(), missionPanel);
  EXPECT_EQ(manager->GetPopup<SettingsPopup>(), settings);
  EXPECT_EQ(manager->GetTopCanvas<CurrencyBar>(), currencyBar);
}

TEST_F(UIManagerFixture, BackFromASecondPanelReopensTheFirstAndReportsItAgain) {
  manager->OpenPanel<MainPanel>();
  manager->OpenPanel<MissionPanel>();
  EXPECT_FALSE(Shown(mainPanel));
  EXPECT_EQ(manager->rootPanel(), mainPanel) << "the first panel opened is the root";

  manager->Back();
  EXPECT_FALSE(Shown(missionPanel));
  EXPECT_TRUE(Shown(mainPanel));
  EXPECT_EQ(manager->currentPanel(), mainPanel);
  EXPECT_EQ(manager->rootPanel(), mainPanel);
  EXPECT_EQ(manager->previousPanels().Count(), 0);
  EXPECT_EQ(OpenMenus(), (Names{"panel_MainPanel", "panel_MissionPanel", "panel_MainPanel"}));
}

TEST_F(UIManagerFixture, AnAdditivePanelLeavesThePanelUnderItShownAndBackReturnsToIt) {
  manager->OpenPanel<GamePanel>();
  manager->OpenPanel<FindMinigamePanel>(true, true);
  EXPECT_TRUE(Shown(gamePanel));
  EXPECT_TRUE(Shown(findPanel));

  manager->Back();
  EXPECT_FALSE(Shown(findPanel));
  EXPECT_EQ(manager->currentPanel(), gamePanel);
  EXPECT_EQ(gamePanel->disables, 0) << "the HUD was never hidden";
  EXPECT_EQ(OpenMenus(), (Names{"panel_GamePanel", "panel_FindMinigamePanel", "panel_GamePanel"}));
}

TEST_F(UIManagerFixture, APanelOpenedWithoutHistoryLeavesTheOldOneShownAndBackLeavesTheRoot) {
  manager->OpenPanel<MainPanel>();
  manager->OpenPanel<MissionPanel>(false, false);
  EXPECT_TRUE(Shown(mainPanel));
  EXPECT_EQ(manager->previousPanels().Count(), 0);
  EXPECT_EQ(manager->currentPanel(), missionPanel);

  manager->Back();
  EXPECT_EQ(scene->quits, 1) << "the base manager asks the scene manager to quit";
  EXPECT_TRUE(Shown(missionPanel));
}

TEST_F(UIManagerFixture, OpeningAPanelByInstanceUsesItsClass) {
  EXPECT_EQ(manager->OpenPanel(*missionPanel), missionPanel);
  EXPECT_EQ(manager->currentPanel(), missionPanel);
}

TEST_F(UIManagerFixture, SetCurrentPanelAsRootForgetsTheWayBack) {
  manager->OpenPanel<MainPanel>();
  manager->OpenPanel<GamePanel>();
  manager->OpenPanel<MainPanel>();
  manager->SetCurrentPanelAsRoot();
  EXPECT_EQ(manager->rootPanel(), mainPanel);
  EXPECT_EQ(manager->previousPanels().Count(), 0);
  manager->Back();
  EXPECT_EQ(scene->quits, 1);
  EXPECT_TRUE(Shown(mainPanel));
}

TEST_F(UIManagerFixture, APanelThatRefusesBackStaysUnlessForced) {
  manager->OpenPanel<MainPanel>();
  manager->OpenPanel<GamePanel>();
  gamePanel->allowBack = false;
  manager->Back();
  EXPECT_EQ(manager->currentPanel(), gamePanel);
  manager->Back(true);
  EXPECT_EQ(manager->currentPanel(), mainPanel);
}

TEST_F(UIManagerFixture, TheBackKeyGoesBack) {
  manager->OpenPanel<MainPanel>();
  manager->OpenPanel<MissionPanel>();
  input.InjectKeyDown(platform::KeyCode::Escape);
  world.Step();
  EXPECT_EQ(manager->currentPanel(), mainPanel);
  input.InjectKeyUp(platform::KeyCode::Escape);
  world.Step(3);
  EXPECT_EQ(scene->quits, 0) << "one press, one back";
}

TEST_F(UIManagerFixture, ClosingTheRootPanelByHandIsRefusedWithAWarning) {
  manager->OpenPanel<MainPanel>();
  manager->ClosePanel<MainPanel>();
  EXPECT_TRUE(Shown(mainPanel));
  EXPECT_EQ(manager->currentPanel(), mainPanel);
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Warning,
                                    "TestUIManager - You attempting to close manually the root panel"));
}

TEST_F(UIManagerFixture, ClosingTheCurrentPanelOverAHistoryHidesItButKeepsItCurrent) {
  manager->OpenPanel<MainPanel>();
  manager->OpenPanel<MissionPanel>();
  manager->ClosePanel<MissionPanel>();
  EXPECT_FALSE(Shown(missionPanel));
  EXPECT_EQ(manager->currentPanel(), missionPanel);
}

TEST_F(UIManagerFixture, ClosingAPanelTakesItsFirstEntryOutOfTheHistory) {
  manager->OpenPanel<MainPanel>();
  manager->OpenPanel<GamePanel>();
  manager->OpenPanel<MissionPanel>();
  manager->ClosePanel<MainPanel>();
  ASSERT_EQ(manager->previousPanels().Count(), 1);
  EXPECT_EQ(manager->previousPanels()[0], TypeKey::Of<GamePanel>());
}

TEST_F(UIManagerFixture, GoingBackFromAPanelOpenedOverItselfKeepsItShown) {
  manager->OpenPanel<MainPanel>();
  manager->OpenPanel<MainPanel>();
  manager->ReOpenPreviousPanel();
  EXPECT_TRUE(Shown(mainPanel));
  EXPECT_EQ(manager->currentPanel(), mainPanel);
  EXPECT_EQ(manager->previousPanels().Count(), 0);
}

TEST_F(UIManagerFixture, ReopeningWithNoHistoryKeepsTheRootShown) {
  manager->OpenPanel<MainPanel>();
  manager->ReOpenPreviousPanel();
  EXPECT_TRUE(Shown(mainPanel));
  EXPECT_EQ(manager->currentPanel(), mainPanel);
  EXPECT_EQ(OpenMenus(), (Names{"panel_MainPanel"}));
}

TEST_F(UIManagerFixture, APanelOpenedAllTheTimeIsShownBesideTheOthersWithoutAReport) {
  manager->OpenPanel<MainPanel>();
  EXPECT_EQ(manager->OpenPanelAllTime<MissionPanel>(), missionPanel);
  EXPECT_TRUE(Shown(missionPanel));
  EXPECT_TRUE(Shown(mainPanel));
  EXPECT_EQ(manager->currentPanel(), mainPanel);
  EXPECT_EQ(manager->previousPanels().Count(), 0);
  EXPECT_EQ(OpenMenus(), (Names{"panel_MainPanel"}));
}

TEST_F(UIManagerFixture, BackWithNoPanelOpenDoesNothing) {
  manager->Back();
  manager->Back(true);
  EXPECT_EQ(scene->quits, 0);
}

// Each call names a class the scene does not hold.
TEST_F(UIManagerFixture, ScreensTheSceneDoesNotHoldAreErrorsNamingTheManagerAndTheClass) {
  struct Case {
    const char* call;
    std::function<void()> run;
    const char* message;
  };
  const char* panel = "TestUIManager - Do not have panel [NeverPlacedPanel].";
  const char* popup = "TestUIManager - Do not have popup [NeverPlacedPopup].";
  const char* bar = "TestUIManager - Do not have topCanvas [NeverPlacedBar].";
  std::vector<Case> cases{
      {"OpenPanel", [this] { manager->OpenPanel<NeverPlacedPanel>(); }, panel},
      {"OpenPanelAllTime", [this] { manager->OpenPanelAllTime<NeverPlacedPanel>(); }, panel},
      {"ClosePanel", [this] { manager->ClosePanel<NeverPlacedPanel>(); }, panel},
      {"GetPanel", [this] { manager->GetPanel<NeverPlacedPanel>(); }, panel},
      {"OpenPopup", [this] { manager->OpenPopup<NeverPlacedPopup>(); }, popup},
      {"ClosePopup", [this] { manager->ClosePopup<NeverPlacedPopup>(); }, popup},
      {"GetPopup", [this] { manager->GetPopup<NeverPlacedPopup>(); }, popup},
      {"ShowTopCanvas", [this] { manager->ShowTopCanvas<NeverPlacedBar>(); }, bar},
      {"HideTopCanvas", [this] { manager->HideTopCanvas<NeverPlacedBar>(); }, bar},
      {"GetTopCanvas", [this] { manager->GetTopCanvas<NeverPlacedBar>(); }, bar},
  };
  for (const Case& c : cases) {
    try {
      c.run();
      ADD_FAILURE() << c.call << " did not fail";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.call;
    }
  }
  EXPECT_EQ(manager->currentPanel(), nullptr);
  EXPECT_EQ(OpenMenus(), Names{});
}

TEST_F(UIManagerFixture, TopCanvasesAreShownAndHiddenThroughTheirVisibleFlag) {
  EXPECT_EQ(manager->ShowTopCanvas<CurrencyBar>(), currencyBar);
  EXPECT_TRUE(currencyBar->Visible());
  manager->HideTopCanvas<CurrencyBar>();
  EXPECT_FALSE(currencyBar->Visible());
  manager->ShowTopCanvas(*currencyBar);
  EXPECT_TRUE(currencyBar->Visible());
}

TEST_F(UIManagerFixture, TheProcessingPopupShowsItsMessageAndBackOnlyHidesIt) {
  auto& text = platform::GameObject::CreateWith<platform::RectTransform>("Message", &processing->transform())
                   .AddComponent<platform::Text>();
  processing->m_message = &text;
  manager->OpenPanel<MainPanel>();
  manager->OpenPanel<MissionPanel>();
  manager->OpenPopup<SettingsPopup>();
  manager->OpenProcessingPopup("Waiting");
  EXPECT_TRUE(Shown(processing));
  EXPECT_EQ(text.text, "Waiting");
  EXPECT_EQ(manager->activePopup(), settings) << "the processing popup does not take the popup's place";
  EXPECT_TRUE(Shown(settings));

  manager->Back();
  EXPECT_FALSE(Shown(processing));
  EXPECT_TRUE(Shown(settings)) << "only the processing popup reacted";
  EXPECT_EQ(manager->currentPanel(), missionPanel);
}

TEST_F(UIManagerFixture, TwoPanelsOfOneClassAreAnErrorOfTheScene) {
  TestUIManager* second = nullptr;
  {
    platform::BuildScope build;
    auto& root = platform::GameObject::Create("SecondManager");
    second = &root.AddComponent<TestUIManager>();
    for (const char* name : {"A", "B"}) {
      second->m_panels.emplace_back(&platform::GameObject::Create(name, &root.transform()).AddComponent<MainPanel>());
    }
  }
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Error,
                                    "TestUIManager - The scene holds two screens of class [MainPanel]."));
  EXPECT_EQ(second->panels().size(), 1u);
}

}  // namespace
}  // namespace panelstest
