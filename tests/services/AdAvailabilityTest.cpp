#include "services/AdAvailability.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "services/ABTesting.h"
#include "services/AdsCenter.h"
#include "support/TestWorld.h"
#include "tests/services/ScriptedAdsProvider.h"
#include "tests/services/ServiceTestDevices.h"

using Brannock::Services::ExternalServices::Ads::AdsCenter;
using servicetest::ScriptedAdsProvider;

namespace {

class AdAvailabilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ScriptedAdsProvider::Use();
    servicetest::ProbeProvider::Use();
  }

  // The game's test, with the player already drawn into `group`.
  void PlaceTheTestWithGroup(const std::string& group) {
    ABTestingConfig test;
    test.ABTestName = AdAvailability::NO_FIRST_LEVEL_AD_TEST;
    test.groups = {{"Ref", 1}, {"NoAd", 1}};
    ABTesting& tests = platform::GameObject::Create("ABTesting").AddComponent<ABTesting>();
    tests.abTestingConfigs = {test};
    tests.SetMyGroup(test.ABTestName, group);
  }

  void StartAdsWithEverythingReady() {
    AdsCenter::Init(0, 0, 1, false, "apple", "android");
    ScriptedAdsProvider::current->interstitialReady = true;
    ScriptedAdsProvider::current->rewardedReady = true;
  }

  support::TestWorld world;
  servicetest::ScriptedDevices devices;
};

}  // namespace

TEST_F(AdAvailabilityTest, WithoutAnAdsCenterNoAdCanBeWatched) {
  PlaceTheTestWithGroup("Ref");
  EXPECT_FALSE(AdAvailability::canWatchInterstitial(true, 3));
  EXPECT_FALSE(AdAvailability::canWatchRewardedVideo(true, true));
}

TEST_F(AdAvailabilityTest, AnInterstitialNeedsAdsTheReferenceGroupOrAFinishedCaseAndOneReady) {
  struct Case {
    bool adsEnabled;
    const char* group;
    int levelFinishedCount;
    bool ready;
    bool canWatch;
  };
  const Case cases[] = {
      {true, "Ref", 0, true, true},   {true, "NoAd", 0, true, false}, {true, "NoAd", 1, true, true},
      {false, "Ref", 3, true, false}, {true, "Ref", 3, false, false},
  };
  PlaceTheTestWithGroup("Ref");
  StartAdsWithEverythingReady();
  ABTesting* tests = ABTesting::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.group) + " " + std::to_string(c.levelFinishedCount));
    tests->SetMyGroup(AdAvailability::NO_FIRST_LEVEL_AD_TEST, c.group);
    ScriptedAdsProvider::current->interstitialReady = c.ready;
    EXPECT_EQ(AdAvailability::canWatchInterstitial(c.adsEnabled, c.levelFinishedCount), c.canWatch);
  }
}

TEST_F(AdAvailabilityTest, ARewardedVideoNeedsAdsTheNetworkAndOneReady) {
  StartAdsWithEverythingReady();
  EXPECT_TRUE(AdAvailability::canWatchRewardedVideo(true, true));
  EXPECT_FALSE(AdAvailability::canWatchRewardedVideo(false, true));
  EXPECT_FALSE(AdAvailability::canWatchRewardedVideo(true, false));
  ScriptedAdsProvider::current->rewardedReady = false;
  EXPECT_FALSE(AdAvailability::canWatchRewardedVideo(true, true));
}
