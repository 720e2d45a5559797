#include "services/AdsCenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "services/AdsExceptions.h"
#include "services/DataCache.h"
#include "support/TestWorld.h"
#include "tests/services/PromiseOutcome.h"
#include "tests/services/ScriptedAdsProvider.h"
#include "tests/services/ServiceTestDevices.h"

using Brannock::Services::DevTools::Cache::DataCache;
using Brannock::Services::ExternalServices::Ads::AdsCenter;
using Brannock::Services::ExternalServices::Ads::ProviderNotSetupException;
using Brannock::Services::ExternalServices::Analytics::PROVIDERS;
using servicetest::Outcome;
using servicetest::ProbeProvider;
using servicetest::ScriptedAdsProvider;

namespace {

class AdsCenterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ScriptedAdsProvider::Use();
    ProbeProvider::Use(PROVIDERS::FACEBOOK);
  }
  void TearDown() override { ProbeProvider::Use(); }

  AdsCenter& Start(float minDelay = 30, float maxDelay = 60, int nbGames = 3, bool enableFirstAds = false) {
    init = std::make_unique<Outcome<void>>(
        AdsCenter::Init(minDelay, maxDelay, nbGames, enableFirstAds, "apple", "android"));
    return *AdsCenter::Instance->get();
  }
  static ScriptedAdsProvider& Network() { return *ScriptedAdsProvider::current; }

  static void UseLoadingScreen() {
    auto screen =
        std::make_shared<platform::Prefab>("Loading", [](platform::Transform* parent) -> platform::GameObject& {
          return platform::GameObject::Create("Loading", parent);
        });
    AdsCenter::SetLoadingScreen(screen, nullptr);
  }
  static bool LoadingScreenShown() { return LoadingScreens() > 0; }
  static int LoadingScreens() {
    int count = 0;
    platform::Engine::Get().world().ForEachObject(
        [&count](platform::GameObject& o) { count += o.name == "Loading(Clone)"; }, false);
    return count;
  }

  // The ad events sent so far (after the frame that delivers them).
  std::vector<std::string> AdEvents() {
    world.Step();
    std::vector<std::string> keys;
    for (const std::string& key : ProbeProvider::Keys()) {
      if (key.find("interstitial") != std::string::npos || key.find("rewarded") != std::string::npos) {
        keys.push_back(key);
      }
    }
    return keys;
  }

  support::TestWorld world;
  servicetest::ScriptedDevices devices;
  std::unique_ptr<Outcome<void>> init;
};

}  // namespace

// --- Start

TEST_F(AdsCenterTest, StartingInitialisesTheNetworkThenLoadsBothKindsOfAd) {
  Start();
  EXPECT_TRUE(init->resolved());
  EXPECT_TRUE(AdsCenter::IsInitialized());
  EXPECT_EQ(Network().calls,
            (std::vector<std::string>{"Init apple android", "LoadRewarded first 0", "LoadInterstitial first 0"}));
}

TEST_F(AdsCenterTest, ASecondStartIsRefused) {
  Start();
  Outcome<void> second(AdsCenter::Init(1, 2, 3, false, "a", "b"));
  EXPECT_EQ(second.error(), "Already Initialized");
}

TEST_F(AdsCenterTest, ANetworkThatCannotBeMadeRejectsTheStart) {
  ScriptedAdsProvider::canBeMade = false;
  AdsCenter& center = Start();
  EXPECT_EQ(init->error(), "DON'T FORGET TO DEFINE A GAME OBJECT WITH THE MoPubProvider COMPONENT");
  EXPECT_FALSE(AdsCenter::IsInitialized());
  EXPECT_THROW(center.LoadInterstitial(), ProviderNotSetupException);
  EXPECT_FALSE(center.ShouldPlayInterstitial());
}

TEST_F(AdsCenterTest, ANetworkThatComesUpLateIsWaitedForUpToThreeSeconds) {
  ScriptedAdsProvider::startsUp = false;
  Start();
  world.StepSeconds(2, 0.05);
  EXPECT_FALSE(init->settled());
  Network().sdkInitialized = true;
  world.StepSeconds(0.2, 0.05);
  EXPECT_TRUE(init->resolved());
  EXPECT_TRUE(AdsCenter::IsInitialized());
}

TEST_F(AdsCenterTest, ANetworkThatNeverComesUpIsGivenUpOnWithALogLineAndTheRetriesEnd) {
  ScriptedAdsProvider::startsUp = false;
  AdsCenter& center = Start();
  world.StepSeconds(4, 0.05);
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Warning, "Provider couldn't be initialized."));
  world.StepSeconds(4, 0.05);
  EXPECT_TRUE(init->resolved());  // the consent counts as refused, then both loads as failed
  EXPECT_FALSE(AdsCenter::IsInitialized());

  world.StepSeconds(60, 0.05);
  const int givenUp = world.logs().Count("Provider couldn't be initialized.");
  world.StepSeconds(60, 0.05);
  EXPECT_EQ(world.logs().Count("Provider couldn't be initialized."), givenUp);
  EXPECT_TRUE(Network().CallsOf("Load").empty());

  Outcome<bool> shown(center.ShowInterstitial(AD_LOCATION::END_GAMES));
  world.StepSeconds(4, 0.05);
  EXPECT_EQ(shown.error(), "Provider couldn't be initialized.");
}

// --- Loading

TEST_F(AdsCenterTest, FailedLoadsAreRetriedAfterGrowingWaitsAndStopAtTheFifthFailure) {
  Start();
  Network().loadResult = false;
  Network().calls.clear();
  std::vector<double> calledAt = {platform::Time::unscaledTime()};
  AdsCenter::Instance->get()->LoadInterstitial();
  for (int frame = 0; frame < 30000; ++frame) {
    world.Step(1, 0.001);
    if (Network().CallsOf("LoadInterstitial").size() > calledAt.size())
      calledAt.push_back(platform::Time::unscaledTime());
  }
  EXPECT_EQ(
      Network().CallsOf("LoadInterstitial"),
      (std::vector<std::string>{"LoadInterstitial first 0", "LoadInterstitial retry 1", "LoadInterstitial retry 2",
                                "LoadInterstitial retry 3", "LoadInterstitial retry 4"}));
  ASSERT_EQ(calledAt.size(), 5u);
  const double waits[] = {1.0, 1.5, 2.25, 3.375};
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(calledAt[i + 1] - calledAt[i], waits[i], 0.003) << "retry " << i + 1;
}

TEST_F(AdsCenterTest, ASuccessfulLoadEndsTheRetries) {
  Start();
  Network().loadResult = false;
  AdsCenter::Instance->get()->LoadRewarded();
  world.StepSeconds(0.5, 0.05);
  Network().loadResult = true;
  world.StepSeconds(20, 0.05);
  EXPECT_EQ(Network().CallsOf("LoadRewarded").size(), 3u);  // the start's, the failing one, one retry
}

// --- Pacing

TEST_F(AdsCenterTest, InterstitialsArePacedByTimeAndByGamesPlayed) {
  AdsCenter& center = Start(30, 60, 3);
  Network().interstitialReady = true;
  world.StepSeconds(20, 0.5);
  EXPECT_FALSE(center.ShouldPlayInterstitial());  // under the minimum delay
  world.StepSeconds(15, 0.5);
  EXPECT_FALSE(center.ShouldPlayInterstitial());  // first game of three
  center.DisplayEndGameInterstitial();
  center.DisplayEndGameInterstitial();
  EXPECT_EQ(center.nbGamesCount(), 2);
  EXPECT_TRUE(center.ShouldPlayInterstitial());  // third game
  world.StepSeconds(30, 0.5);
  EXPECT_TRUE(center.ShouldPlayInterstitial());  // over the maximum delay, games or not
}

TEST_F(AdsCenterTest, TheGamesCountIsKeptAcrossRestartsAndAnAdResetsIt) {
  AdsCenter& center = Start(0, 600, 5);
  center.DisplayEndGameInterstitial();
  center.DisplayEndGameInterstitial();
  world.Restart();
  ScriptedAdsProvider::Use();
  AdsCenter& again = Start(0, 600, 5);
  EXPECT_EQ(again.nbGamesCount(), 2);
  Network().interstitialReady = true;
  again.DisplayEndGameInterstitial();
  again.DisplayEndGameInterstitial();
  again.DisplayEndGameInterstitial();  // the fifth game shows one
  EXPECT_EQ(again.nbGamesCount(), 0);
  EXPECT_EQ(DataCache::GetValue(AdsCenter::NbGamesCountKey, -1), 0);
}

TEST_F(AdsCenterTest, WithFirstAdsAllowedTheMaximumDelayCountsAsOverAtStart) {
  AdsCenter& center = Start(0, 60, 10, true);
  world.Step();
  EXPECT_TRUE(center.ShouldPlayInterstitial());
}

TEST_F(AdsCenterTest, AnInterstitialDueWithoutFillIsReportedAndStillAnsweredYes) {
  AdsCenter& center = Start(0, 0, 1);
  world.Step();
  EXPECT_TRUE(center.ShouldPlayInterstitial());
  EXPECT_EQ(AdEvents(), (std::vector<std::string>{"fail interstitial"}));
  EXPECT_EQ(ProbeProvider::ParametersOf("fail interstitial")["error"], "no fill");
}

// --- Showing

TEST_F(AdsCenterTest, AReadyInterstitialIsPrintedShownAndCounted) {
  AdsCenter& center = Start();
  Network().interstitialReady = true;
  world.StepSeconds(5);
  Outcome<bool> shown(center.ShowInterstitial(AD_LOCATION::SHOP));
  EXPECT_EQ(shown.value(), true);
  EXPECT_EQ(*AdsCenter::NbInterstitialShown, 1);
  EXPECT_FLOAT_EQ(center.lastTimeInterstitial(), platform::Time::unscaledTime());
  EXPECT_EQ(AdEvents(), (std::vector<std::string>{"print interstitial", "shown interstitial"}));
  EXPECT_EQ(ProbeProvider::ParametersOf("shown interstitial")["location"], "SHOP");
  EXPECT_EQ(ProbeProvider::ParametersOf("shown interstitial")["inter index"], 0);
}

TEST_F(AdsCenterTest, WithoutALoadingScreenAMissingAdLoadsAndAnswersAtOnce) {
  AdsCenter& center = Start();
  Network().calls.clear();
  Outcome<bool> interstitial(center.ShowInterstitial(AD_LOCATION::END_GAMES));
  Outcome<bool> rewarded(center.ShowRewarded(AD_LOCATION::STAGE));
  EXPECT_EQ(interstitial.error(), "The operation has timed out.");
  EXPECT_EQ(rewarded.value(), false);
  EXPECT_EQ(Network().calls, (std::vector<std::string>{"LoadInterstitial first 0", "LoadRewarded first 0"}));
}

TEST_F(AdsCenterTest, BehindTheLoadingScreenAnAdLoadedInTimeIsShown) {
  UseLoadingScreen();
  AdsCenter& center = Start();
  Network().holdLoads = true;
  Outcome<bool> shown(center.ShowRewarded(AD_LOCATION::STAGE));
  center.ShowRewarded(AD_LOCATION::STAGE);
  EXPECT_EQ(LoadingScreens(), 1);  // one at a time
  world.StepSeconds(2);
  Network().rewardedReady = true;
  Network().pendingLoads.back().Resolve(true);
  EXPECT_EQ(shown.settled(), false);  // the first request waits on its own load
  Network().pendingLoads[Network().pendingLoads.size() - 2].Resolve(true);
  EXPECT_EQ(shown.value(), true);
  world.Step();
  EXPECT_FALSE(LoadingScreenShown());
  EXPECT_EQ(center.nbGamesCount(), 0);
  EXPECT_EQ(*AdsCenter::NbInterstitialShown, 0);  // a video is not an interstitial
}

TEST_F(AdsCenterTest, BehindTheLoadingScreenAnAdThatDoesNotLoadInTenSecondsTimesOut) {
  UseLoadingScreen();
  AdsCenter& center = Start();
  Network().holdLoads = true;
  Outcome<bool> shown(center.ShowInterstitial(AD_LOCATION::END_GAMES));
  world.StepSeconds(9.9, 0.05);
  EXPECT_FALSE(shown.settled());
  world.StepSeconds(0.2, 0.05);
  EXPECT_EQ(shown.error(), "The operation has timed out.");
  world.Step();
  EXPECT_FALSE(LoadingScreenShown());
  EXPECT_EQ(ProbeProvider::ParametersOf("fail interstitial")["error"], "no fill");

  // The load that answers late shows nothing.
  Network().interstitialReady = true;
  Network().pendingLoads.back().Resolve(true);
  EXPECT_TRUE(Network().CallsOf("Display").empty());
}

TEST_F(AdsCenterTest, AVideoWithoutARewardTokenIsNoReward) {
  AdsCenter& center = Start();
  Network().rewardedReady = true;
  Network().rewardToken = "";
  Outcome<bool> shown(center.ShowRewarded(AD_LOCATION::STAGE));
  EXPECT_EQ(shown.value(), false);
  EXPECT_EQ(AdEvents(), (std::vector<std::string>{"print rewarded"}));
}

// --- Banner

TEST_F(AdsCenterTest, TheBannerIsHiddenOnceTheNetworkShowsIt) {
  AdsCenter& center = Start();
  center.DisplayBanner();
  center.HideBanner();
  world.StepSeconds(1);
  EXPECT_TRUE(Network().CallsOf("HideBanner").empty());
  Network().showingBanner = true;
  world.Step(2);
  EXPECT_TRUE(Network().CallsOf("HideBanner").empty());  // 0.1 s after it shows
  world.StepSeconds(0.15);
  EXPECT_EQ(Network().CallsOf("DisplayBanner").size(), 1u);
  EXPECT_EQ(Network().CallsOf("HideBanner").size(), 1u);
}
