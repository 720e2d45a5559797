// The main scene's manager: what the scene does when it starts, and the ad calls with the
// rules of each distribution channel, the publisher's statistics events, and the time-out
// of a rewarded video the publisher never answers.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/MainSceneManager.h"
#include "data/Constant.h"
#include "meta/MainPanel.h"
#include "platform/core/Time.h"
#include "tests/app/MainSceneFixture.h"
#include "ui/PushButton.h"

namespace {

using apptest::MainSceneFixture;
using Tarvel::Scene::MainScene::UI::MainPanel;
using Strings = std::vector<std::string>;

class MainSceneManagerTest : public MainSceneFixture {
 protected:
  // Plays a video at `tag` and steps until the game hears the answer.
  std::optional<bool> WatchVideo(const std::string& tag) {
    std::optional<bool> heard;
    MainSceneManager::ShowRewardedVideo([&heard](bool success) { heard = success; }, tag);
    world().StepUntil([&] { return heard.has_value(); }, 5);
    return heard;
  }
  Strings Statistics() { return CallsOf("TJCustomEvent"); }
};

TEST_F(MainSceneManagerTest, TheSceneOpensTheMainPanelAsRootAndShowsTheBanner) {
  int ready = 0;
  bool panelOpenWhenReady = true;
  beforeBoot = [&] {
    MainSceneManager::onSceneReady->Add([&] {
      ++ready;
      panelOpenWhenReady = scene()->UI()->currentPanel() != nullptr;
    });
  };
  OpenMainScene();
  auto* panel = ui().GetPanel<MainPanel>();
  EXPECT_EQ(ui().currentPanel(), panel);
  EXPECT_EQ(ui().rootPanel(), panel);
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_EQ(ui().mainSceneManager(), scene());
  EXPECT_EQ(CallsOf("openAd"), Strings{"banner"});
  EXPECT_EQ(ready, 1);
  EXPECT_FALSE(panelOpenWhenReady) << "the scene is announced ready before the main panel opens";
}

TEST_F(MainSceneManagerTest, TheChannelDecidesWhichAdsReachThePublisher) {
  struct Case {
    const char* channel;
    bool forceHide;
    bool videoReady;
    bool interstitialShown;
    bool bannerHidden;
  };
  for (const Case& c : {Case{"desktop", false, true, true, true}, Case{"sucai", false, true, false, false},
                        Case{"common", false, false, false, false}, Case{"desktop", true, false, false, false}}) {
    SCOPED_TRACE(std::string(c.channel) + (c.forceHide ? " with video buttons hidden" : ""));
    platform::PublisherSettings publisher;
    publisher.channel = c.channel;
    publisher.forceHideRewardedButtons = c.forceHide;
    OpenMainScene(publisher);
    host().ClearCalls();
    EXPECT_EQ(MainSceneManager::IsVideoReady(Constant::skip), c.videoReady);
    MainSceneManager::ShowInterstitial(Constant::game_out);
    EXPECT_EQ(CallsOf("openAd") == Strings{"game_out"}, c.interstitialShown);
    MainSceneManager::HideBanner();
    EXPECT_EQ(CallsOf("closeAd") == Strings{"banner"}, c.bannerHidden);
    host().ClearCalls();
    MainSceneManager::ShowBanner();
    EXPECT_EQ(CallsOf("openAd"), Strings{"banner"}) << "the banner itself has no channel rule";
    TearDown();
  }
}

TEST_F(MainSceneManagerTest, AReadyCheckIsLoggedWithTheAnswer) {
  OpenMainScene();
  host().SetAds(platform::AdsMode::None);
  host().ClearCalls();
  EXPECT_FALSE(MainSceneManager::IsVideoReady(Constant::skip));
  EXPECT_TRUE(world().logs().Contains("pass_vora 广告准备:False"));
  EXPECT_EQ(CallsOf("isAdReady"), Strings{"pass_vora"});
}

TEST_F(MainSceneManagerTest, AWatchedVideoStopsTheClockUntilItsAnswerAndCountsAsCompleted) {
  OpenMainScene();
  host().ClearCalls();
  host().HoldAdResults(true);
  std::optional<bool> heard;
  float timeScaleHeard = -1.0f;
  MainSceneManager::ShowRewardedVideo(
      [&](bool success) {
        heard = success;
        timeScaleHeard = platform::Time::timeScale();
      },
      Constant::skip);
  world().Step(3);
  EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f) << "the game waits while the video plays";
  EXPECT_FALSE(heard.has_value());
  host().ReleaseHeldAds();
  world().Step();
  EXPECT_EQ(heard, true);
  EXPECT_FLOAT_EQ(timeScaleHeard, 1.0f) << "the clock runs again before the caller hears";
  EXPECT_EQ(Statistics(), (Strings{"onVideoPlay, zirph_AD_pass_vora", "onVideoFinish, zirph_AD_pass_vora",
                                   "onVideoCompleted, zirph_AD_pass_vora"}));
  EXPECT_TRUE(world().logs().Contains("pass_vora广告打开准备"));
  EXPECT_TRUE(world().logs().Contains("pass_vora广告打开成功"));
}

TEST_F(MainSceneManagerTest, AFailedVideoSendsOnlyItsEndAndReportsFalse) {
  OpenMainScene();
  host().SetAds(platform::AdsMode::Fail);
  host().ClearCalls();
  EXPECT_EQ(WatchVideo(Constant::loseRVPopup), false);
  EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
  EXPECT_EQ(Statistics(),
            (Strings{"onVideoPlay, zirph_AD_level_fail_vora", "onVideoFinish, zirph_AD_level_fail_vora"}));
  EXPECT_TRUE(world().logs().Contains("level_fail_vora广告打开失败"));
}

TEST_F(MainSceneManagerTest, TheSucaiChannelGrantsEveryVideoAtOnceWithoutStatistics) {
  OpenMainScene("sucai");
  host().ClearCalls();
  bool heard = false;
  MainSceneManager::ShowRewardedVideo([&heard](bool success) { heard = success; }, Constant::skip);
  EXPECT_TRUE(heard) << "granted before any frame";
  EXPECT_TRUE(CallsOf("openAd").empty());
  MainSceneManager::OnShowRewardedVideoBtn(Constant::skip);
  MainSceneManager::OnLevelUp();
  EXPECT_TRUE(Statistics().empty());
}

TEST_F(MainSceneManagerTest, TheCommonChannelStillAsksThePublisherForAVideo) {
  OpenMainScene("common");
  host().ClearCalls();
  EXPECT_EQ(WatchVideo(Constant::skip), true);
  EXPECT_EQ(CallsOf("openAd"), Strings{"pass_vora"});
}

TEST_F(MainSceneManagerTest, AVideoWithNoAnswerFailsAfterAMinuteOfRealTime) {
  OpenMainScene();
  host().HoldAdResults(true);
  host().ClearCalls();
  int answers = 0;
  std::optional<bool> heard;
  MainSceneManager::ShowRewardedVideo(
      [&](bool success) {
        ++answers;
        heard = success;
      },
      Constant::skip);
  world().StepSeconds(59.5);
  EXPECT_FALSE(heard.has_value()) << "still waiting within the minute";
  EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f);
  world().StepSeconds(1.0);
  EXPECT_EQ(heard, false);
  EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
  EXPECT_EQ(Statistics(), (Strings{"onVideoPlay, zirph_AD_pass_vora", "onVideoFinish, zirph_AD_pass_vora"}));

  // The publisher answers at last: the game has moved on and hears nothing more.
  host().ReleaseHeldAds();
  world().Step(2);
  EXPECT_EQ(answers, 1);
  EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(MainSceneManagerTest, AnAnsweredVideoIsNotFailedLaterByTheTimeOut) {
  OpenMainScene();
  int answers = 0;
  MainSceneManager::ShowRewardedVideo([&answers](bool) { ++answers; }, Constant::skip);
  world().StepSeconds(61.0);
  EXPECT_EQ(answers, 1);
  EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(MainSceneManagerTest, StatisticsOfVideoButtonsAndRankChanges) {
  OpenMainScene();
  host().ClearCalls();
  datas().diamonds(5);
  MainSceneManager::OnLevelUp();
  MainSceneManager::OnShowRewardedVideoBtn(Constant::winPopup_xCoin);
  EXPECT_EQ(Statistics(), (Strings{"level_5", "onVideoShow, zirph_AD_double_vora"}));
}

TEST_F(MainSceneManagerTest, VideoButtonsAskTheSceneWhetherAVideoIsReady) {
  OpenMainScene();
  ASSERT_TRUE(*Tarvel::UI::PushButton::videoReadyQuery);
  EXPECT_TRUE((*Tarvel::UI::PushButton::videoReadyQuery)(Constant::skip));
  host().SetAds(platform::AdsMode::None);
  EXPECT_FALSE((*Tarvel::UI::PushButton::videoReadyQuery)(Constant::skip));
  host().ClearCalls();
  (*Tarvel::UI::PushButton::videoButtonShownReport)(Constant::skip);
  EXPECT_EQ(Statistics(), Strings{"onVideoShow, zirph_AD_pass_vora"});
}

TEST_F(MainSceneManagerTest, QuittingAsksTheHostToEndTheProcess) {
  OpenMainScene();
  host().ClearCalls();
  scene()->OnQuit();
  ASSERT_FALSE(host().Calls().empty());
  EXPECT_EQ(host().Calls().back().className, "java.lang.System");
  EXPECT_EQ(host().Calls().back().method, "exit");
}

}  // namespace
