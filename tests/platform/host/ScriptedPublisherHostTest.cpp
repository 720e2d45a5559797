#include "platform/host/ScriptedPublisherHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/HostCallError.h"

namespace {

using platform::AdsMode;
using platform::HostMessage;
using platform::HostValue;
using platform::ScriptedPublisherHost;

std::vector<std::string> DrainArguments(platform::PublisherHost& host) {
  std::vector<std::string> out;
  host.DrainMessages([&](const HostMessage& m) { out.push_back(m.argument); });
  return out;
}

TEST(ScriptedPublisherHostTest, TheAdsModeDecidesReadinessAndHowVideosEnd) {
  struct Case {
    AdsMode mode;
    bool ready;
    const char* result;
  };
  const Case cases[] = {
      {AdsMode::Ready, true, "double_vora#true"},
      {AdsMode::None, false, "double_vora#false"},
      {AdsMode::Fail, true, "double_vora#false"},
  };
  for (const Case& c : cases) {
    ScriptedPublisherHost host({}, c.mode);
    EXPECT_EQ(host.CallActivity("isAdReady", {std::string("double_vora")}), HostValue(c.ready));
    host.CallActivity("openAd", {std::string("double_vora")});
    EXPECT_EQ(DrainArguments(host), std::vector<std::string>{c.result});
  }
}

TEST(ScriptedPublisherHostTest, ParsesTheCommandLineAdsModes) {
  EXPECT_EQ(ScriptedPublisherHost::ParseAdsMode("ready"), AdsMode::Ready);
  EXPECT_EQ(ScriptedPublisherHost::ParseAdsMode("none"), AdsMode::None);
  EXPECT_EQ(ScriptedPublisherHost::ParseAdsMode("fail"), AdsMode::Fail);
  EXPECT_FALSE(ScriptedPublisherHost::ParseAdsMode("Ready").has_value());
  EXPECT_FALSE(ScriptedPublisherHost::ParseAdsMode("").has_value());
}

TEST(ScriptedPublisherHostTest, AnswersComeFromSettingsUntilATestSetsItsOwn) {
  platform::PublisherSettings settings;
  settings.channel = "sucai";
  settings.projectId = "654321";
  ScriptedPublisherHost host(settings);
  EXPECT_EQ(host.CallActivity("getChannel"), HostValue(std::string("sucai")));
  EXPECT_EQ(host.CallActivity("getPrjid"), HostValue(std::string("654321")));

  host.SetAnswer("getChannel", std::string("oppo"));
  host.SetAnswer("isAdReady", false);
  EXPECT_EQ(host.CallActivity("getChannel"), HostValue(std::string("oppo")));
  EXPECT_EQ(host.CallActivity("isAdReady", {std::string("x")}), HostValue(false));
}

TEST(ScriptedPublisherHostTest, StaticCallsAnswerFailOrAreMissing) {
  ScriptedPublisherHost host;
  EXPECT_EQ(host.CallStatic("org.orvane.demo.AppActivity", "ForceHideRVBtn"), HostValue(std::string("false")));
  host.SetStaticAnswer("org.orvane.demo.AppActivity", "ForceHideRVBtn", std::string("true"));
  EXPECT_EQ(host.CallStatic("org.orvane.demo.AppActivity", "ForceHideRVBtn"), HostValue(std::string("true")));

  host.FailStatic("org.orvane.demo.AppActivity", "ForceHideRVBtn");
  EXPECT_THROW(host.CallStatic("org.orvane.demo.AppActivity", "ForceHideRVBtn"), platform::HostCallError);
  EXPECT_THROW(host.CallStatic("com.other.Activity", "ForceHideRVBtn"), platform::HostCallError);
  EXPECT_THROW(host.CallActivity("noSuchMethod"), platform::HostCallError);
  EXPECT_EQ(host.Calls().size(), 5u);
}

TEST(ScriptedPublisherHostTest, HeldAdsWaitUntilReleasedAndThenFollowTheMode) {
  ScriptedPublisherHost host;
  host.HoldAdResults(true);
  host.CallActivity("openAd", {std::string("pass_vora")});
  host.CallActivity("openAd", {std::string("level_win")});
  EXPECT_TRUE(DrainArguments(host).empty());
  EXPECT_EQ(host.HeldAds().size(), 2u);

  host.SetAds(AdsMode::Fail);
  host.ReleaseHeldAds();
  EXPECT_EQ(DrainArguments(host), (std::vector<std::string>{"pass_vora#false", "level_win#false"}));
  EXPECT_TRUE(host.HeldAds().empty());
}

TEST(ScriptedPublisherHostTest, RemembersEveryCallWithItsArguments) {
  ScriptedPublisherHost host;
  host.CallActivity("TJCustomEvent", {std::string("onVideoShow"), std::string("zirph_AD_gift_vora")});
  host.CallActivity("TJCustomEvent", {std::string("level_5")});
  host.CallActivity("closeAd", {std::string("banner")});

  EXPECT_EQ(host.CountCalls("TJCustomEvent"), 2);
  ASSERT_EQ(host.Calls().size(), 3u);
  EXPECT_EQ(host.Calls()[0].args.size(), 2u);
  EXPECT_EQ(std::get<std::string>(host.Calls()[1].args[0]), "level_5");
  EXPECT_EQ(host.Calls()[2].method, "closeAd");
}

}  // namespace
