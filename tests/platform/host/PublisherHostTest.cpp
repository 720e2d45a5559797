#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/host/DesktopPublisherHost.h"
#include "platform/host/HostCallError.h"
#include "platform/host/ScriptedPublisherHost.h"
#include "platform/io/JsonLineRecorder.h"
#include "support/TestWorld.h"

namespace {

using platform::AdKind;
using platform::AdRequest;
using platform::DesktopPublisherHost;
using platform::HostMessage;
using platform::HostValue;
using platform::Json;
using platform::PublisherSettings;

std::vector<HostMessage> Drain(platform::PublisherHost& host) {
  std::vector<HostMessage> out;
  host.DrainMessages([&](const HostMessage& m) { out.push_back(m); });
  return out;
}

class DesktopPublisherHostTest : public testing::Test {
 protected:
  void SetUp() override { platform::Log::SetConsole(false); }

  DesktopPublisherHost& Host() {
    if (!m_host) {
      m_host = std::make_unique<DesktopPublisherHost>(m_journal, m_settings);
      m_host->SetUrlOpener([this](const std::string& url) {
        m_opened.push_back(url);
        return true;
      });
    }
    return *m_host;
  }

  PublisherSettings m_settings;
  std::shared_ptr<platform::JsonLineRecorder> m_journal = std::make_shared<platform::JsonLineRecorder>();
  std::unique_ptr<DesktopPublisherHost> m_host;
  std::vector<std::string> m_opened;
};

TEST_F(DesktopPublisherHostTest, AnswersTheChannelQueriesFromItsSettings) {
  EXPECT_EQ(Host().CallActivity("getChannel"), HostValue(std::string("desktop")));
  EXPECT_EQ(Host().CallActivity("isAdReady", {std::string("double_vora")}), HostValue(true));
  EXPECT_EQ(Host().CallActivity("isSupportExit"), HostValue(false));
  EXPECT_EQ(Host().CallStatic("org.orvane.demo.AppActivity", "ForceHideRVBtn"), HostValue(std::string("false")));

  m_host.reset();
  m_settings.channel = "vivo";
  m_settings.projectId = "123456";
  m_settings.supportExit = true;
  m_settings.forceHideRewardedButtons = true;
  EXPECT_EQ(Host().CallActivity("getChannel"), HostValue(std::string("vivo")));
  EXPECT_EQ(Host().CallActivity("getPrjid"), HostValue(std::string("123456")));
  EXPECT_EQ(Host().CallActivity("isSupportExit"), HostValue(true));
  EXPECT_EQ(Host().CallStatic("org.orvane.demo.AppActivity", "ForceHideRVBtn"), HostValue(std::string("true")));
}

TEST_F(DesktopPublisherHostTest, WithoutAPresenterAVideoCompletesAtTheNextDrain) {
  m_settings.rewardedAds = {"double_vora"};
  Host().CallActivity("openAd", {std::string("double_vora")});

  EXPECT_EQ(Host().PendingMessages(), 1u);
  auto messages = Drain(Host());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].objectName, "ADManager");
  EXPECT_EQ(messages[0].method, "VideoCallBack");
  EXPECT_EQ(messages[0].argument, "double_vora#true");
  EXPECT_TRUE(Drain(Host()).empty());
}

TEST_F(DesktopPublisherHostTest, APresenterDecidesHowTheAdEndsAndOnlyItsFirstAnswerCounts) {
  m_settings.rewardedAds = {"pass_vora"};
  std::vector<AdRequest> requests;
  std::vector<std::function<void(bool)>> finishers;
  Host().SetAdPresenter([&](const AdRequest& r, std::function<void(bool)> finish) {
    requests.push_back(r);
    finishers.push_back(std::move(finish));
  });

  Host().CallActivity("openAd", {std::string("pass_vora")});
  Host().CallActivity("openAd", {std::string("game_in")});
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].kind, AdKind::RewardedVideo);
  EXPECT_EQ(requests[1].kind, AdKind::Interstitial);
  EXPECT_TRUE(Drain(Host()).empty());

  finishers[0](false);
  finishers[0](true);
  finishers[1](true);
  auto messages = Drain(Host());
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].argument, "pass_vora#false");
  EXPECT_EQ(messages[1].argument, "game_in#true");
}

TEST_F(DesktopPublisherHostTest, BannerAndNativeBlockAreRememberedForDrawing) {
  Host().CallActivity("openAd", {std::string("banner")});
  EXPECT_TRUE(Host().BannerVisible());
  // The banner is answered too, so the sounds muted for it come back.
  EXPECT_EQ(Drain(Host()).at(0).argument, "banner#true");

  Host().CallActivity("openYsAd", {std::string("load_msg"), 300, 250, 120, 400});
  ASSERT_TRUE(Host().NativeBlock().has_value());
  EXPECT_EQ(Host().NativeBlock()->width, 300);
  EXPECT_EQ(Host().NativeBlock()->y, 400);

  Host().CallActivity("closeAd", {std::string("banner")});
  Host().CallActivity("closeAd", {std::string("load_msg")});
  EXPECT_FALSE(Host().BannerVisible());
  EXPECT_FALSE(Host().NativeBlock().has_value());
}

TEST_F(DesktopPublisherHostTest, EveryCallIsJournalledWithItsArgumentsAndAnswer) {
  Host().CallActivity("TJCustomEvent", {std::string("onVideoPlay"), std::string("zirph_AD_skip")});
  Host().CallActivity("isAdReady", {std::string("gift_vora")});
  Host().CallStatic("org.orvane.demo.AppActivity", "ForceHideRVBtn");

  auto lines = m_journal->Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], Json::parse(R"({"call":"activity","method":"TJCustomEvent",
                                       "arguments":["onVideoPlay","zirph_AD_skip"],"answer":null})"));
  EXPECT_EQ(lines[1]["answer"], true);
  EXPECT_EQ(lines[2], Json::parse(R"({"call":"static","class":"org.orvane.demo.AppActivity",
                                       "method":"ForceHideRVBtn","arguments":[],"answer":"false"})"));
}

TEST_F(DesktopPublisherHostTest, UnknownCallsAndWrongArgumentsFailAndAreJournalled) {
  EXPECT_THROW(Host().CallActivity("openShop"), platform::HostCallError);
  EXPECT_THROW(Host().CallStatic("org.orvane.demo.AppActivity", "Missing"), platform::HostCallError);
  EXPECT_THROW(Host().CallActivity("openAd", {42}), platform::HostCallError);
  EXPECT_THROW(Host().CallActivity("openYsAd", {std::string("load_msg"), 1.5f}), platform::HostCallError);

  auto lines = m_journal->Lines();
  ASSERT_EQ(lines.size(), 4u);
  for (const Json& line : lines) EXPECT_TRUE(line.contains("error")) << line.dump();
  EXPECT_EQ(lines[3]["arguments"], Json::parse(R"(["load_msg", 1.5])"));
}

TEST_F(DesktopPublisherHostTest, ThePrivacyPageOpensOnlyAWebAddress) {
  m_settings.privacyPolicyUrl = "https://example.org/privacy";
  Host().CallActivity("openPrivacyPolicy");
  EXPECT_EQ(m_opened, std::vector<std::string>{"https://example.org/privacy"});

  platform::LogCapture logs;
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "", "--help"}) {
    m_host.reset();
    m_opened.clear();
    m_settings.privacyPolicyUrl = url;
    Host().CallActivity("openPrivacyPolicy");
    EXPECT_TRUE(m_opened.empty()) << url;
  }
  EXPECT_EQ(logs.Count("privacy policy address is not an http(s) address"), 4);
}

TEST_F(DesktopPublisherHostTest, ExitDialogAndQuitGoToTheirHandlers) {
  int dialogs = 0;
  std::vector<int> quits;
  Host().SetExitDialogPresenter([&] { ++dialogs; });
  Host().SetQuitHandler([&](int code) { quits.push_back(code); });

  Host().CallActivity("openExitGame");
  Host().CallStatic("java.lang.System", "exit", {0});
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(quits, std::vector<int>{0});
}

TEST(PublisherHostMessagesTest, MessagesFromOtherThreadsArriveWholeAndInOrderPerThread) {
  platform::ScriptedPublisherHost host;
  constexpr int kThreads = 4;
  constexpr int kEach = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&host, t] {
      for (int i = 0; i < kEach; ++i)
        host.PostMessage({"ADManager", "VideoCallBack", std::to_string(t) + "#" + std::to_string(i)});
    });
  }
  for (auto& thread : threads) thread.join();

  std::vector<int> next(kThreads, 0);
  int total = 0;
  host.DrainMessages([&](const HostMessage& m) {
    int t = std::stoi(m.argument.substr(0, m.argument.find('#')));
    int i = std::stoi(m.argument.substr(m.argument.find('#') + 1));
    EXPECT_EQ(i, next[t]++);
    ++total;
  });
  EXPECT_EQ(total, kThreads * kEach);
}

TEST(PublisherHostMessagesTest, AMessagePostedWhileDrainingWaitsForTheNextFrame) {
  platform::ScriptedPublisherHost host;
  host.PostAdResult("skip", true);
  std::vector<std::string> seen;
  host.DrainMessages([&](const HostMessage& m) {
    seen.push_back(m.argument);
    host.PostAdResult("again", false);
  });
  EXPECT_EQ(seen, std::vector<std::string>{"skip#true"});
  EXPECT_EQ(Drain(host).at(0).argument, "again#false");
}

TEST(DesktopPublisherJournalTest, CallsGoToPublisherJsonlInThePrivateFolder) {
  support::TempDir dir;
  {
    DesktopPublisherHost host(dir.path(), PublisherSettings{});
    host.CallActivity("getChannel");
    host.CallActivity("openMoreGame");
  }
  std::ifstream in(dir.File("publisher.jsonl"));
  std::vector<Json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["answer"], "desktop");
  EXPECT_EQ(lines[1]["method"], "openMoreGame");
}

}  // namespace
