#include "services/AnalyticsCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "services/DataCache.h"
#include "services/TenjinProvider.h"
#include "services/UserDataInfos.h"
#include "support/TestWorld.h"
#include "tests/services/ServiceTestDevices.h"

using Brannock::Services::DevTools::Cache::DataCache;
using Brannock::Services::ExternalServices::Analytics::AnalyticsCenter;
using Brannock::Services::ExternalServices::Analytics::ParameterJson;
using Brannock::Services::ExternalServices::Analytics::Parameters;
using Brannock::Services::ExternalServices::Analytics::PROVIDERS;
using Brannock::Services::ExternalServices::Analytics::TenjinProvider;
using Brannock::Services::MetaGame::UserDataInfos::UserDataInfos;
using platform::Json;
using servicetest::ProbeProvider;

namespace {

constexpr int kGameMask = AnalyticsCenter::DEFAULT_PROVIDERS_MASK;
constexpr int kProbeMask = static_cast<int>(PROVIDERS::AMPLITUDE);

class AnalyticsCenterTest : public ::testing::Test {
 protected:
  void SetUp() override { ProbeProvider::Use(); }

  static Json ParametersJson(const Parameters& parameters) {
    Json json = Json::object();
    for (const auto& [key, value] : parameters) json[key] = ParameterJson(value);
    return json;
  }

  support::TestWorld world;
  servicetest::ScriptedDevices devices;
};

}  // namespace

TEST_F(AnalyticsCenterTest, TheGameMaskIsEveryProviderButTheAttributionOne) {
  EXPECT_EQ(kGameMask, 11);
  EXPECT_EQ(static_cast<int>(PROVIDERS::ALL), 15);
}

TEST_F(AnalyticsCenterTest, AnEventReachesTheAnalyticsServiceAsADesignEventInTheNextFrame) {
  AnalyticsCenter::SendEvent("x", 3.5f, std::nullopt, kGameMask);
  EXPECT_TRUE(devices.Designs().empty());

  world.Step();
  EXPECT_EQ(devices.DesignValue("x"), 3.5);
  world.Step(3);
  EXPECT_EQ(devices.Designs().size(), 1u);
  EXPECT_TRUE(devices.AttributionLines().size() == 3u);  // instance, opt in, connect: no event
}

TEST_F(AnalyticsCenterTest, TheFirstSendMakesTheCenterAndBothProvidersFirst) {
  TenjinProvider::apiKey = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
  AnalyticsCenter::SendEvent("first", kGameMask);

  const auto& providers = AnalyticsCenter::Providers();
  ASSERT_TRUE(providers.count(PROVIDERS::GAME_ANALYTICS));
  ASSERT_TRUE(providers.count(PROVIDERS::TENJIN));
  EXPECT_EQ(providers.begin()->first, PROVIDERS::GAME_ANALYTICS);
  EXPECT_TRUE(platform::GameObject::Find("GameAnalytics"));
  EXPECT_TRUE(platform::GameObject::Find("Tenjin"));
  EXPECT_TRUE(DataCache::HasDataKey(UserDataInfos::FIRST_VERSION_PLAYED));

  ASSERT_EQ(devices.AnalyticsLines().size(), 1u);
  EXPECT_EQ(devices.AnalyticsLines()[0]["kind"], "initialize");
  const std::vector<Json> attribution = devices.AttributionLines();
  ASSERT_EQ(attribution.size(), 3u);
  EXPECT_EQ(attribution[0]["kind"], "instance");
  EXPECT_EQ(attribution[0]["parameters"]["hasApiKey"], true);
  EXPECT_EQ(attribution[1]["kind"], "opt in");
  EXPECT_EQ(attribution[1]["value"],
            Json::parse(R"(["ip_address", "advertising_id", "developer_device_id", "limit_ad_tracking", "referrer",
                            "iad", "os_version", "build_id", "device", "platform", "os_version_release",
                            "connection_type", "timezone"])"));
  EXPECT_EQ(attribution[2]["kind"], "connect");
  // The key stays in memory: no line and no log carries it.
  for (const Json& line : attribution) EXPECT_EQ(line.dump().find("ABCDEFGHIJ"), std::string::npos);
  for (const auto& line : world.logs().Lines()) EXPECT_EQ(line.text.find("ABCDEFGHIJ"), std::string::npos);
}

TEST_F(AnalyticsCenterTest, ACallersValueParameterIsReplacedByTheValue) {
  AnalyticsCenter::SendEvent("y", 2.0f, Parameters{{"value", "text"}, {"a", 1}}, kProbeMask);
  world.Step();
  ASSERT_EQ(ProbeProvider::received.size(), 1u);
  EXPECT_EQ(ParametersJson(ProbeProvider::received[0].parameters), Json::parse(R"({"value": 2.0, "a": 1})"));
}

TEST_F(AnalyticsCenterTest, EveryFormCarriesTheValueOneUnlessGiven) {
  AnalyticsCenter::SendEvent("plain", kProbeMask);
  AnalyticsCenter::SendEvent("named", Parameters{{"name", "n"}}, kProbeMask);
  AnalyticsCenter::SendEvent("valued", 4.0f, kProbeMask);
  world.Step();
  ASSERT_EQ(ProbeProvider::received.size(), 3u);
  EXPECT_EQ(ParametersJson(ProbeProvider::received[0].parameters), Json::parse(R"({"value": 1.0})"));
  EXPECT_EQ(ParametersJson(ProbeProvider::received[1].parameters), Json::parse(R"({"name": "n", "value": 1.0})"));
  EXPECT_EQ(ParametersJson(ProbeProvider::received[2].parameters), Json::parse(R"({"value": 4.0})"));
}

TEST_F(AnalyticsCenterTest, ATransactionSendsOnlyTheProductAndTheCurrency) {
  AnalyticsCenter::SendTransaction("no_ads", "EUR", 2, 1.99f, "t-1", "receipt", "signature", kProbeMask);
  AnalyticsCenter::SendShowPage("shop");
  world.Step();
  ASSERT_EQ(ProbeProvider::received.size(), 1u);
  EXPECT_EQ(ProbeProvider::received[0].key, "IAP");
  EXPECT_EQ(ParametersJson(ProbeProvider::received[0].parameters),
            Json::parse(R"({"ID": "no_ads", "CurrencyCode": "EUR", "value": 1.0})"));
  EXPECT_EQ(devices.DesignValue("SHOW_PAGE"), 1);
}

TEST_F(AnalyticsCenterTest, AnEventForTheAttributionProviderAloneIsItsNameAndTheValueText) {
  AnalyticsCenter::SendEvent("z", static_cast<int>(PROVIDERS::TENJIN));
  AnalyticsCenter::SendEvent("w", 3.5f, static_cast<int>(PROVIDERS::TENJIN));
  world.Step();
  const std::vector<Json> attribution = devices.AttributionLines();
  ASSERT_EQ(attribution.size(), 5u);
  EXPECT_EQ(attribution[3], Json::parse(R"({"provider": "attribution", "kind": "attribution event", "key": "z",
                                           "value": "1", "parameters": {}})"));
  EXPECT_EQ(attribution[4]["value"], "3.5");
  EXPECT_TRUE(devices.Designs().empty());
}

TEST_F(AnalyticsCenterTest, EventsWaitForAProviderThatIsNotReadyAndThenArriveOnceInOrder) {
  ProbeProvider::ready = false;
  AnalyticsCenter::SendEvent("one", kProbeMask);
  AnalyticsCenter::SendEvent("two", kProbeMask);
  world.StepSeconds(1);
  EXPECT_TRUE(ProbeProvider::received.empty());
  EXPECT_EQ(world.logs().Count("provider 16 is not ready"), 1);

  ProbeProvider::ready = true;
  world.StepSeconds(0.2);
  ASSERT_EQ(ProbeProvider::received.size(), 2u);
  EXPECT_EQ(ProbeProvider::received[0].key, "one");
  EXPECT_EQ(ProbeProvider::received[1].key, "two");
  world.StepSeconds(1);
  EXPECT_EQ(ProbeProvider::received.size(), 2u);
}

TEST_F(AnalyticsCenterTest, AProviderThatNeverBecomesReadyHoldsUpNoOtherProvider) {
  ProbeProvider::ready = false;
  AnalyticsCenter::SendEvent("both", kGameMask | kProbeMask);
  world.StepSeconds(5);
  EXPECT_EQ(devices.DesignValue("both"), 1);
  EXPECT_TRUE(ProbeProvider::received.empty());
}

TEST_F(AnalyticsCenterTest, EventsStillLeaveWhileTheGameClockStandsStill) {
  ProbeProvider::ready = false;
  platform::Time::SetTimeScale(0);
  AnalyticsCenter::SendEvent("paused", kProbeMask);
  world.StepSeconds(0.2);
  ProbeProvider::ready = true;
  world.StepSeconds(0.2);
  EXPECT_EQ(ProbeProvider::received.size(), 1u);
}

TEST_F(AnalyticsCenterTest, TheAttributionServiceConnectsAgainOnEveryReturnFromPause) {
  AnalyticsCenter::Init();
  devices.ClearLines();
  world.engine().SetPaused(true);
  world.engine().SetPaused(false);
  const std::vector<Json> attribution = devices.AttributionLines();
  ASSERT_EQ(attribution.size(), 2u);
  EXPECT_EQ(attribution[0]["kind"], "instance");
  EXPECT_EQ(attribution[1]["kind"], "connect");
}

TEST_F(AnalyticsCenterTest, TheServicesOwnKeysBecomeProgressionAndResourceEvents) {
  AnalyticsCenter::SendEvent("START_GAME", Parameters{{"progression01", "classic"}, {"progression02", 3}}, kGameMask);
  AnalyticsCenter::SendEvent("END_GAME", Parameters{{"status", "fail"}, {"progression01", "classic"}, {"score", 12.7f}},
                             kGameMask);
  AnalyticsCenter::SendEvent("END_GAME", Parameters{{"progression01", "famous"}}, kGameMask);
  AnalyticsCenter::SendEvent("EARNED_RESOURCES",
                             Parameters{{"name", "coins"}, {"amount", 50}, {"itemType", "case"}, {"itemId", "12"}},
                             kGameMask);
  AnalyticsCenter::SendEvent("SPENT_RESOURCES", Parameters{{"name", "gems"}, {"amount", 2.5f}}, kGameMask);
  AnalyticsCenter::SendEvent("IAP_SUCCEEDED", kGameMask);
  world.Step();

  std::vector<Json> lines = devices.AnalyticsLines();
  ASSERT_EQ(lines.size(), 6u);  // the start-up line, then one per event but the purchase
  EXPECT_EQ(lines[1]["parameters"], Json::parse(R"({"status": "start", "progression01": "classic",
                                                   "progression02": "3"})"));
  EXPECT_EQ(lines[2]["parameters"]["status"], "fail");
  EXPECT_EQ(lines[2]["value"], 12);
  EXPECT_EQ(lines[3]["parameters"]["status"], "complete");
  EXPECT_EQ(lines[3]["value"], 0);
  EXPECT_EQ(lines[4], Json::parse(R"({"provider": "analytics", "kind": "resource", "key": "coins", "value": 50,
                                     "parameters": {"flow": "source", "itemType": "case", "itemId": "12"}})"));
  EXPECT_EQ(lines[5]["parameters"]["flow"], "sink");
  EXPECT_EQ(lines[5]["value"], 2.5);
}

TEST_F(AnalyticsCenterTest, WithoutDeviceServicesEventsAreDroppedWithOneLogLine) {
  platform::Engine::Provide<platform::DeviceServices>(nullptr);
  AnalyticsCenter::SendEvent("lost", kGameMask);
  AnalyticsCenter::SendEvent("lost again", kGameMask);
  world.Step();
  EXPECT_EQ(world.logs().Count("no analytics SDK on this device"), 1);
  EXPECT_EQ(world.logs().Count("no attribution SDK on this device"), 1);
}
