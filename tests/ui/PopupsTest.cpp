// Popups under the UI manager: one shown at a time, tracked however they were shown, closed
// by back when they allow it; closable popups tell of their next close once; a confirm popup
// counts any close as a decline.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIManagerFixture.h"
#include "ui/AConfirmPopup.h"
#include "ui/PushButton.h"

namespace panelstest {
namespace {

using Names = std::vector<std::string>;

TEST_F(UIManagerFixture, OpeningAPopupMakesItActiveAndReportsIt) {
  manager->OpenPanel<MainPanel>();
  EXPECT_EQ(manager->OpenPopup<SettingsPopup>(), settings);
  EXPECT_TRUE(Shown(settings));
  EXPECT_EQ(manager->activePopup(), settings);
  EXPECT_EQ(OpenMenus(), (Names{"panel_MainPanel", "popup_SettingsPopup"}));
}

TEST_F(UIManagerFixture, OpeningTheActivePopupAgainReportsNothingMore) {
  manager->OpenPopup<SettingsPopup>();
  manager->OpenPopup(*settings);
  EXPECT_EQ(manager->activePopup(), settings);
  EXPECT_EQ(OpenMenus(), (Names{"popup_SettingsPopup"}));
}

TEST_F(UIManagerFixture, APopupShownDirectlyIsTrackedAsActive) {
  settings->gameObject().SetActive(true);
  EXPECT_EQ(manager->activePopup(), settings);
  settings->gameObject().SetActive(false);
  EXPECT_EQ(manager->activePopup(), nullptr);
}

TEST_F(UIManagerFixture, ANewerPopupClosesTheActiveOneAndAConfirmPopupCountsItAsDeclined) {
  int declines = 0, closes = 0;
  manager->OpenPopup<QuitCasePopup>();
  quitCase->onDecline.Add([&declines] { ++declines; });
  quitCase->onClosed.Add([&closes] { ++closes; });

  manager->OpenPopup<SettingsPopup>();
  EXPECT_FALSE(Shown(quitCase));
  EXPECT_EQ(manager->activePopup(), settings);
  EXPECT_EQ(declines, 1);
  EXPECT_EQ(closes, 1);
}

TEST_F(UIManagerFixture, BackClosesAClosablePopupButNotAPlainOne) {
  manager->OpenPanel<MainPanel>();
  manager->OpenPanel<MissionPanel>();
  manager->OpenPopup<TutorialPopup>();
  manager->Back();
  EXPECT_TRUE(Shown(tutorial)) << "a plain popup is not closable";
  EXPECT_EQ(manager->currentPanel(), missionPanel) << "nor does back reach the panel";

  manager->CloseActivePopup(true);
  EXPECT_FALSE(Shown(tutorial));
  EXPECT_EQ(manager->activePopup(), nullptr);

  manager->OpenPopup<SettingsPopup>();
  manager->Back();
  EXPECT_FALSE(Shown(settings));
  EXPECT_EQ(manager->currentPanel(), missionPanel);
}

TEST_F(UIManagerFixture, ClosingAPopupShowsTheCurrentPanelAgainIfItWasHidden) {
  manager->OpenPanel<MainPanel>();
  manager->OpenPopup<SettingsPopup>();
  mainPanel->gameObject().SetActive(false);
  manager->ClosePopup<SettingsPopup>();
  EXPECT_FALSE(Shown(settings));
  EXPECT_EQ(manager->activePopup(), nullptr);
  EXPECT_TRUE(Shown(mainPanel));
}

TEST_F(UIManagerFixture, ClosingAPopupThatIsNotShownChangesNothing) {
  manager->OpenPopup<SettingsPopup>();
  manager->ClosePopup<TutorialPopup>();
  EXPECT_EQ(manager->activePopup(), settings);
  EXPECT_TRUE(Shown(settings));
}

TEST_F(UIManagerFixture, ThePopupOfAnotherSceneObjectIsNotTakenAsActive) {
  auto& stray = platform::GameObject::Create("Stray").AddComponent<SettingsPopup>();
  EXPECT_TRUE(Shown(&stray));
  EXPECT_EQ(manager->activePopup(), nullptr);
}

TEST_F(UIManagerFixture, AClosablePopupTellsOfItsNextCloseOnlyOnce) {
  int closes = 0;
  manager->OpenPopup<SettingsPopup>();
  settings->onClosed.Add([&closes] { ++closes; });
  manager->CloseActivePopup();
  manager->OpenPopup<SettingsPopup>();
  manager->CloseActivePopup();
  EXPECT_EQ(closes, 1);
}

TEST_F(UIManagerFixture, AcceptingKeepsTheQuestionOpenAndItsListenersUntilItIsHidden) {
  int confirms = 0, declines = 0;
  manager->OpenPopup<QuitCasePopup>();
  quitCase->onConfirm.Add([&confirms] { ++confirms; });
  quitCase->onDecline.Add([&declines] { ++declines; });
  quitCase->OnAcceptButtonPressed();
  quitCase->OnAcceptButtonPressed();
  EXPECT_EQ(confirms, 2);
  EXPECT_TRUE(Shown(quitCase));

  // Hidden without a close: nobody waits for the answer any more.
  quitCase->gameObject().SetActive(false);
  manager->OpenPopup<QuitCasePopup>();
  quitCase->OnAcceptButtonPressed();
  quitCase->Close();
  EXPECT_EQ(confirms, 2);
  EXPECT_EQ(declines, 0);
}

TEST_F(UIManagerFixture, DecliningIsHeardOnceAndTheCloseAfterItDeclinesNoMore) {
  int declines = 0, closes = 0;
  manager->OpenPopup<QuitCasePopup>();
  quitCase->onDecline.Add([&declines] { ++declines; });
  quitCase->onClosed.Add([&closes] { ++closes; });
  quitCase->OnDeclineButtonPressed();
  EXPECT_TRUE(Shown(quitCase)) << "the concrete popup decides when to close";
  manager->Back();
  EXPECT_EQ(declines, 1);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(Shown(quitCase));
}

TEST_F(UIManagerFixture, ThePopupButtonsAnswerAndClose) {
  auto button = [this](const char* name) -> Tarvel::UI::PushButton& {
    return platform::GameObject::CreateWith<platform::RectTransform>(name, &quitCase->transform())
        .AddComponent<Tarvel::UI::PushButton>();
  };
  auto click = [](Tarvel::UI::PushButton& b) { static_cast<platform::Button&>(b).onClick.Invoke(); };
  Tarvel::UI::PushButton& accept = button("Accept");
  Tarvel::UI::PushButton& decline = button("Decline");
  Tarvel::UI::PushButton& close = button("Close");
  quitCase->m_acceptButton = &accept;
  quitCase->m_declineButton = &decline;
  quitCase->m_closeButton = &close;
  int confirms = 0, declines = 0;
  manager->OpenPopup<QuitCasePopup>();  // created now, at its first showing
  quitCase->onConfirm.Add([&confirms] { ++confirms; });
  quitCase->onDecline.Add([&declines] { ++declines; });

  click(accept);
  EXPECT_EQ(confirms, 1);
  click(decline);
  EXPECT_EQ(declines, 1);
  EXPECT_TRUE(Shown(quitCase));
  click(close);
  EXPECT_FALSE(Shown(quitCase));
  EXPECT_EQ(manager->activePopup(), nullptr);
  EXPECT_EQ(quitCase->closeButton(), &close);
}

TEST_F(UIManagerFixture, TheInformationPopupSetsItsTexts) {
  auto& title = platform::GameObject::CreateWith<platform::RectTransform>("Title").AddComponent<platform::Text>();
  auto& message = platform::GameObject::CreateWith<platform::RectTransform>("Message").AddComponent<platform::Text>();
  auto& info = platform::GameObject::Create("Info").AddComponent<Tarvel::UI::InformationPopup>();
  info.m_title = &title;
  info.m_message = &message;
  info.title("Case closed");
  info.message("Well done");
  EXPECT_EQ(title.text, "Case closed");
  EXPECT_EQ(message.text, "Well done");
}

}  // namespace
}  // namespace panelstest
