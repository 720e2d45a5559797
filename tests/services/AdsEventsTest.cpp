#include "services/AdsEvents.h"

#include <gtest/gtest.h>

#include "services/AdsCenter.h"
#include "support/TestWorld.h"
#include "tests/services/ServiceTestDevices.h"

using Brannock::Services::ExternalServices::Ads::AdsCenter;
using Brannock::Services::ExternalServices::Analytics::INIT_STATE;
using Brannock::Services::ExternalServices::Analytics::PROVIDERS;
using platform::Json;
using servicetest::ProbeProvider;

namespace {

class AdsEventsTest : public ::testing::Test {
 protected:
  void SetUp() override { ProbeProvider::Use(PROVIDERS::FACEBOOK); }
  void TearDown() override { ProbeProvider::Use(); }

  Json Sent() {
    world.Step();
    return ProbeProvider::Events();
  }

  support::TestWorld world;
  servicetest::ScriptedDevices devices;
};

}  // namespace

TEST_F(AdsEventsTest, AKeyIsTheStepAndTheLowerCaseAdType) {
  EXPECT_EQ(AdsEvents::TypeText(AD_TYPE::Banner), "banner");
  EXPECT_EQ(AdsEvents::TypeText(AD_TYPE::CrossPromoInterstitial), "crosspromointerstitial");
  AdsEvents::BannerPrint();
  AdsEvents::InterstitialShown("SHOP");
  AdsEvents::RewardedRequestAds("STAGE");
  AdsEvents::AdsLoaded(AD_TYPE::Ads);
  AdsEvents::RewardedLoadingRetry(3, "STAGE");
  AdsEvents::BannerLoadingRetry();
  std::vector<std::pair<std::string, double>> sent;
  for (const Json& event : Sent()) sent.emplace_back(event["key"], event["parameters"]["value"]);
  EXPECT_EQ(sent, (std::vector<std::pair<std::string, double>>{{"print banner", 1},
                                                               {"shown interstitial", 1},
                                                               {"request rewarded", 1},
                                                               {"loaded ads", 1},
                                                               {"Request retry rewarded", 3},
                                                               {"Request retry banner", 1}}));
}

TEST_F(AdsEventsTest, TheParametersAreTheLocationTheInterstitialIndexThenTheCallersOwn) {
  AdsCenter::NbInterstitialShown = 4;
  AdsEvents::InterstitialPrint("END_GAMES", AdsEvents::Parameters{{"inter index", 99}, {"network", "scripted"}});
  AdsEvents::BannerShown();
  const Json sent = Sent();
  EXPECT_EQ(sent[0]["parameters"].dump(),
            Json::parse(R"({"location": "END_GAMES", "inter index": 4, "network": "scripted", "value": 1.0})").dump());
  EXPECT_EQ(sent[1]["parameters"], Json::parse(R"({"inter index": 4, "value": 1.0})"));
}

TEST_F(AdsEventsTest, AFailureAddsItsErrorToTheCallersParameters) {
  AdsEvents::RewardedFailed("no fill", "STAGE", AdsEvents::Parameters{{"network", "scripted"}});
  AdsEvents::BannerFailed("timeout");
  const Json sent = Sent();
  EXPECT_EQ(sent[0]["key"], "fail rewarded");
  EXPECT_EQ(sent[0]["parameters"],
            Json::parse(R"({"location": "STAGE", "inter index": 0, "network": "scripted", "error": "no fill",
                            "value": 1.0})"));
  EXPECT_EQ(sent[1]["parameters"]["error"], "timeout");
}

TEST_F(AdsEventsTest, TheAdsServiceStateCarriesOnlyTheCallersParameters) {
  AdsEvents::AdsInitialization(INIT_STATE::RETRY, AdsEvents::Parameters{{"attempt", 2}});
  const Json sent = Sent();
  EXPECT_EQ(sent[0]["key"], "ads initialization RETRY");
  EXPECT_EQ(sent[0]["parameters"], Json::parse(R"({"attempt": 2, "value": 1.0})"));
}
