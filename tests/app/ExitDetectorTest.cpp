// The back key in the main scene: the publisher's own exit dialog where it has one, else the
// game's exit popup with an interstitial; the key I flips the test flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/ExitPopup.h"
#include "platform/core/Log.h"
#include "tests/app/MainSceneFixture.h"

namespace {

using apptest::MainSceneFixture;
using Tarvel::Scene::MainScene::UI::ExitPopup;
using Strings = std::vector<std::string>;

class ExitDetectorTest : public MainSceneFixture {};

TEST_F(ExitDetectorTest, ThePublishersExitDialogTakesTheBackKey) {
  platform::PublisherSettings publisher;
  publisher.supportExit = true;
  OpenMainScene(publisher);
  host().ClearCalls();
  PressKey(platform::KeyCode::Escape);
  EXPECT_EQ(host().CountCalls("openExitGame"), 1);
  EXPECT_TRUE(CallsOf("openAd").empty()) << "no interstitial";
  EXPECT_FALSE(ui().GetPopup<ExitPopup>()->gameObject().activeSelf());
}

TEST_F(ExitDetectorTest, WithoutItTheBackKeyShowsTheExitPopupAndAnInterstitial) {
  OpenMainScene();
  host().ClearCalls();
  PressKey(platform::KeyCode::Escape);
  EXPECT_EQ(host().CountCalls("openExitGame"), 0);
  auto* popup = ui().GetPopup<ExitPopup>();
  EXPECT_TRUE(popup->gameObject().activeSelf());
  EXPECT_EQ(ui().activePopup(), popup);
  EXPECT_EQ(CallsOf("openAd"), Strings{"exit_game"});
  EXPECT_EQ(CallsOf("openYsAd").size(), 1u) << "the popup's native block";
  EXPECT_EQ(CallsOf("closeAd"), Strings{"banner"}) << "the banner makes room for the block";
}

// The player quits from the exit popup: the popup goes with the engine, and its native block
// is closed through the publisher's host, which is still there to hear it.
TEST_F(ExitDetectorTest, QuittingFromTheExitPopupClosesItsBlockThroughTheHost) {
  OpenMainScene();
  PressKey(platform::KeyCode::Escape);
  auto* popup = ui().GetPopup<ExitPopup>();
  ASSERT_TRUE(popup->gameObject().activeSelf());
  host().ClearCalls();
  platform::LogCapture logs;
  popup->Exit();
  EXPECT_TRUE(world().engine().quitRequested());
  Quit();
  EXPECT_FALSE(logs.Contains("curActivity is null")) << "the host was asked after it had gone";
  EXPECT_EQ(CallsOf("closeAd"), Strings{"load_msg"}) << "the popup's native block closed";
  EXPECT_EQ(CallsOf("openAd"), Strings{"banner"}) << "the banner back, as on every close of the popup";
}

TEST_F(ExitDetectorTest, TheKeyIFlipsTheTestFlag) {
  OpenMainScene();
  ASSERT_TRUE(*MainSceneManager::testInternet);
  PressKey(platform::KeyCode::I);
  EXPECT_FALSE(*MainSceneManager::testInternet);
  PressKey(platform::KeyCode::I);
  EXPECT_TRUE(*MainSceneManager::testInternet);
}

}  // namespace
