#include "platform/core/Engine.h"
#include "platform/setup/DeviceServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/core/StaticState.h"
#include "platform/device/DesktopCrashReporter.h"
#include "platform/device/DesktopNotifications.h"
#include "platform/device/RecordingHaptics.h"
#include "platform/device/RecordingRateUs.h"
#include "platform/host/DesktopPublisherHost.h"
#include "platform/setup/DeviceServices.h"
#include "support/TestWorld.h"

namespace {

using platform::DeviceServices;
using platform::Engine;
using platform::NetworkReachability;

TEST(DevicesTest, TheProvidedSetIsFoundUntilTakenBackOrTheEngineTornDown) {
  auto services = DeviceServices::Scripted();
  EXPECT_EQ(Engine::Find<DeviceServices>(), nullptr);
  Engine::Provide<DeviceServices>(&services);
  EXPECT_EQ(Engine::Find<DeviceServices>(), &services);
  Engine::Provide<DeviceServices>(nullptr);
  EXPECT_EQ(Engine::Find<DeviceServices>(), nullptr);

  Engine::Provide<DeviceServices>(&services);
  platform::StaticRegistry::ResetAll();
  EXPECT_EQ(Engine::Find<DeviceServices>(), nullptr);
}

TEST(DeviceServicesTest, TheScriptedSetHoldsRecordingServicesOnly) {
  auto services = DeviceServices::Scripted({}, platform::AdsMode::None);
  services.haptics->Play(platform::HapticImpact::Heavy);
  auto& haptics = static_cast<platform::RecordingHaptics&>(*services.haptics);
  EXPECT_EQ(haptics.Played(), std::vector<platform::HapticImpact>{platform::HapticImpact::Heavy});

  auto& publisher = static_cast<platform::ScriptedPublisherHost&>(*services.publisher);
  EXPECT_EQ(publisher.Ads(), platform::AdsMode::None);
  EXPECT_EQ(services.reachability->internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST(DeviceServicesTest, TheDesktopSetCreatesItsFolderAndReadsRemoteSettings) {
  platform::Log::SetConsole(false);
  support::TempDir dir;
  std::string folder = dir.File("nested/data");
  std::ofstream(dir.File("remote.json")) << R"({"enableAds": true})";
  platform::DeviceSettings settings;
  settings.remoteSettingsFile = dir.File("remote.json");
  settings.publisher.channel = "oppo";

  auto services = DeviceServices::Desktop(folder, settings);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(services.remoteSettings->GetBool("enableAds"));
  EXPECT_NE(dynamic_cast<platform::DesktopPublisherHost*>(services.publisher.get()), nullptr);
  EXPECT_NE(dynamic_cast<platform::DesktopCrashReporter*>(services.crashReporter.get()), nullptr);
  auto* notifications = dynamic_cast<platform::DesktopNotifications*>(services.notifications.get());
  ASSERT_NE(notifications, nullptr);
  EXPECT_EQ(notifications->FilePath(), folder + "/notifications.json");
  EXPECT_EQ(services.publisher->CallActivity("getChannel"), platform::HostValue(std::string("oppo")));
}

TEST(DeviceServicesTest, HeadlessRunsScriptTheirAdsAndStillJournalThem) {
  support::TempDir dir;
  platform::DeviceSettings settings;
  settings.scriptedAds = platform::AdsMode::Fail;
  {
    auto services = DeviceServices::Desktop(dir.path(), settings);
    auto* publisher = dynamic_cast<platform::ScriptedPublisherHost*>(services.publisher.get());
    ASSERT_NE(publisher, nullptr);
    EXPECT_EQ(publisher->Ads(), platform::AdsMode::Fail);
    services.publisher->CallActivity("openAd", {std::string("skip")});
  }
  std::ifstream in(dir.File("publisher.jsonl"));
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_EQ(platform::Json::parse(line)["method"], "openAd");
}

TEST(ReachabilityTest, NamesAreTheOnesTheReachabilityEventSends) {
  using platform::Reachability;
  EXPECT_EQ(Reachability::Name(NetworkReachability::NotReachable), "NotReachable");
  EXPECT_EQ(Reachability::Name(NetworkReachability::ReachableViaCarrierDataNetwork), "ReachableViaCarrierDataNetwork");
  EXPECT_EQ(Reachability::Name(NetworkReachability::ReachableViaLocalAreaNetwork), "ReachableViaLocalAreaNetwork");

  Reachability reachability;
  reachability.Set(NetworkReachability::NotReachable);
  EXPECT_EQ(reachability.internetReachability(), NetworkReachability::NotReachable);
}

TEST(RateUsTest, ARequestReachesThePresenterAndButtonsAreRemembered) {
  platform::Log::SetConsole(false);
  platform::LogCapture logs;
  platform::RecordingRateUs rateUs;
  int shown = 0;
  rateUs.SetPresenter([&] { ++shown; });
  rateUs.Configure({0, 8.0f, 0.033333335f});
  rateUs.Initialize();
  rateUs.RequestDialog();
  rateUs.InvokeButton(platform::RateUsButton::Neutral);

  EXPECT_EQ(shown, 1);
  EXPECT_FLOAT_EQ(rateUs.Settings().postponeCooldownHours, 8.0f);
  EXPECT_TRUE(rateUs.Initialized());
  EXPECT_EQ(rateUs.Buttons(), std::vector<platform::RateUsButton>{platform::RateUsButton::Neutral});
  EXPECT_TRUE(logs.Contains("RateUs - dialog requested"));
}

}  // namespace
