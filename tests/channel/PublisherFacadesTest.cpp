// The four publisher managers: made on first use, each call forwarded to the host activity's
// method of the same purpose, with its arguments in order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "channel/ADAndroid.h"
#include "channel/ADManager.h"
#include "channel/CoreManager.h"
#include "channel/PayManager.h"
#include "channel/TjManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/host/HostCallError.h"
#include "tests/channel/ChannelFixture.h"

namespace {

using channeltest::ChannelFixture;
using platform::HostArgs;

class PublisherFacadesTest : public ChannelFixture {
 protected:
  PublisherFacadesTest() : ChannelFixture(Settings()) {}
  static platform::PublisherSettings Settings() {
    platform::PublisherSettings settings;
    settings.channel = "vivo";
    settings.projectId = "204812";
    settings.supportExit = true;
    return settings;
  }
};

TEST_F(PublisherFacadesTest, AManagerIsMadeOnFirstUseAndKeptAcrossScenes) {
  Qx::ADManager* ad = Qx::ADManager::Instance();
  ASSERT_NE(ad, nullptr);
  EXPECT_EQ(Qx::ADManager::Instance(), ad);
  EXPECT_EQ(ad->gameObject().name, "ADManager");
  EXPECT_EQ(ad->mTag, "AD");
  EXPECT_NE(dynamic_cast<Qx::ADAndroid*>(ad->mInterface.get()), nullptr);
  EXPECT_EQ(ad->gameObject().scene(), &world.engine().world().persistentScene());
  EXPECT_TRUE(world.logs().Contains("Instance Name: ADManager"));
}

struct Forwarded {
  const char* name;
  std::function<void()> call;
  const char* method;
  HostArgs args;
};

TEST_F(PublisherFacadesTest, EveryOperationCallsItsHostMethod) {
  const Forwarded table[] = {
      {"OpenAd", [] { Qx::ADManager::Instance()->OpenAd("gold_vora", nullptr); }, "openAd", {std::string("gold_vora")}},
      {"IsAdReady", [] { Qx::ADManager::Instance()->IsAdReady("pass_vora"); }, "isAdReady", {std::string("pass_vora")}},
      {"CloseAd", [] { Qx::ADManager::Instance()->CloseAd("banner"); }, "closeAd", {std::string("banner")}},
      {"GetChannel", [] { Qx::CoreManager::Instance()->GetChannel(); }, "getChannel", {}},
      {"GetPrjid", [] { Qx::CoreManager::Instance()->GetPrjid(); }, "getPrjid", {}},
      {"OpenPrivacyPolicy", [] { Qx::CoreManager::Instance()->OpenPrivacyPolicy(); }, "openPrivacyPolicy", {}},
      {"IsSupportExit", [] { Qx::PayManager::Instance()->IsSupportExit(); }, "isSupportExit", {}},
      {"OpenExitGame", [] { Qx::PayManager::Instance()->OpenExitGame(); }, "openExitGame", {}},
      {"OpenMoreGame", [] { Qx::PayManager::Instance()->OpenMoreGame(); }, "openMoreGame", {}},
      {"TJCustomEvent",
       [] { Qx::TjManager::Instance()->TJCustomEvent("zirph_AD_show"); },
       "TJCustomEvent",
       {std::string("zirph_AD_show")}},
      {"TJCustomEvent with a label",
       [] { Qx::TjManager::Instance()->TJCustomEvent("level", "12"); },
       "TJCustomEvent",
       {std::string("level"), std::string("12")}},
  };
  for (const Forwarded& row : table) {
    row.call();
    ASSERT_FALSE(host().Calls().empty()) << row.name;
    EXPECT_EQ(LastCall().className, "") << row.name;
    EXPECT_EQ(LastCall().method, row.method) << row.name;
    EXPECT_EQ(LastCall().args, row.args) << row.name;
  }
}

TEST_F(PublisherFacadesTest, AnswersComeFromTheHost) {
  EXPECT_EQ(Qx::CoreManager::Instance()->GetChannel(), "vivo");
  EXPECT_EQ(Qx::CoreManager::Instance()->GetPrjid(), "204812");
  EXPECT_TRUE(Qx::PayManager::Instance()->IsSupportExit());
  EXPECT_TRUE(Qx::ADManager::Instance()->IsAdReady("double_vora"));
  host().SetAds(platform::AdsMode::None);
  EXPECT_FALSE(Qx::ADManager::Instance()->IsAdReady("double_vora"));
}

TEST_F(PublisherFacadesTest, TheNativeBlockIsScaledFromCanvasToScreenPixels) {
  Qx::NativeAdRect rect;
  rect.x = 90;
  rect.y = 300;
  rect.width = 900;
  rect.height = 401;
  rect.canvasWidth = 1080;
  rect.canvasHeight = 1920;
  rect.screenWidth = 540;
  rect.screenHeight = 960;
  Qx::ADManager::Instance()->OpenNativeAd(rect, "native");
  EXPECT_EQ(LastCall().method, "openYsAd");
  EXPECT_EQ(LastCall().args, (HostArgs{std::string("native"), 450, 200, 45, 150})) << "truncated, not rounded";
}

class NoHostTest : public ::testing::Test {
 protected:
  NoHostTest() { Qx::ChannelClasses::Register(); }
  support::TestWorld world;
};

TEST_F(NoHostTest, WithoutAHostActivityEveryCallAnswersNothing) {
  EXPECT_EQ(Qx::CoreManager::Instance()->GetChannel(), "");
  EXPECT_FALSE(Qx::ADManager::Instance()->IsAdReady("banner"));
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Error, "AndroidManger curActivity is null !"));
}

// A host whose SDK lacks every method.
class EmptyHost : public platform::PublisherHost {
 public:
  platform::HostValue CallActivity(const std::string& method, const HostArgs&) override {
    throw platform::HostCallError("no method '" + method + "'");
  }
  platform::HostValue CallStatic(const std::string&, const std::string& method, const HostArgs&) override {
    throw platform::HostCallError("no method '" + method + "'");
  }
};

TEST_F(NoHostTest, AFailingHostCallIsLoggedAndAnswersNothing) {
  platform::DeviceServices devices;
  devices.publisher = std::make_unique<EmptyHost>();
  platform::Engine::Provide<platform::DeviceServices>(&devices);
  EXPECT_FALSE(Qx::PayManager::Instance()->IsSupportExit());
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Error, "AndroidManger isSupportExit failed"));
  platform::Engine::Provide<platform::DeviceServices>(nullptr);
}

}  // namespace
