// Boot through the first scene: the one application manager, the scene managers, the load
// sequence's settings, the culture, the common channel's currencies and crash reporting.
#include <gtest/gtest.h>

#include "app/InitSceneManager.h"
#include "app/LoadingScene.h"
#include "data/Constant.h"
#include "data/GameConfig.h"
#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/device/RecordingCrashReporter.h"
#include "platform/device/RecordingRateUs.h"
#include "platform/io/Localization.h"
#include "platform/io/PlayerPrefs.h"
#include "support/FileWrites.h"
#include "tests/app/GameFixture.h"
#include "ui/MathHelper.h"

namespace {

using apptest::GameFixture;
using apptest::Utc;

constexpr int64_t kMarch10 = 1804680000;  // 2027-03-10 12:00 UTC

class BootTest : public GameFixture {};

TEST_F(BootTest, TheFirstSceneOpensTheMainSceneAndTheManagerStays) {
  Launch(kMarch10);
  EXPECT_EQ(ApplicationManager::currentScene(), "MainScene");
  ASSERT_TRUE(ApplicationManager::isInitialized());
  EXPECT_EQ(ApplicationManager::singleton()->gameObject().scene(), &world().engine().world().persistentScene());
  ASSERT_NE(ApplicationManager::currentSceneManager(), nullptr);
  EXPECT_EQ(ApplicationManager::currentSceneManager()->name(), "MainSceneManager");
  EXPECT_TRUE(world().logs().Contains("ApplicationManager - Awake()0"));
  EXPECT_TRUE(world().logs().Contains("ApplicationManager - Scene changed to 'MainScene'"));
  EXPECT_EQ(ApplicationManager::applicationVersion(), "1.0");
  EXPECT_TRUE(ApplicationManager::isAdsEnabled()) << "as the content's configuration says";
}

// Each write of the preference file waits for the disk: the first start writes it once.
TEST_F(BootTest, AFirstStartWritesThePreferenceFileOnce) {
  StartWorld(kMarch10);
  support::FileWrites writes(world().dataDir());
  Boot();
  world().StepSeconds(2.0);
  EXPECT_EQ(writes.Of("prefs.json"), 1);
  EXPECT_TRUE(platform::PlayerPrefs::HasKey("FIRST_VERSION_PLAYED_BY_USER"));
  EXPECT_NE(platform::PlayerPrefs::GetString("key_for_keys").find("FIRST_VERSION_PLAYED_BY_USER"), std::string::npos);

  world().engine().Quit();
  EXPECT_EQ(writes.Of("prefs.json"), 2) << "the settings join the file at the first quit";
  Relaunch(kMarch10 + 3600);
  world().StepSeconds(2.0);
  world().engine().Quit();
  EXPECT_EQ(writes.Of("prefs.json"), 2) << "a later session that changed no setting";
}

TEST_F(BootTest, LoadingTheFirstSceneAgainKeepsTheFirstManager) {
  Launch(kMarch10);
  ApplicationManager* first = ApplicationManager::singleton();
  platform::SceneManager::LoadScene(0);
  world().Step(3, 0.0);
  EXPECT_EQ(ApplicationManager::singleton(), first);
  EXPECT_EQ(platform::FindObjectsOfType<ApplicationManager>().size(), 1u);
  EXPECT_EQ(datas().sessionCount(), 1u) << "the second manager never started";
}

TEST_F(BootTest, AnotherSceneStartedFirstSendsTheGameThroughTheFirstScene) {
  StartWorld(kMarch10);
  world().engine().LoadSceneNow(1);
  EXPECT_EQ(ApplicationManager::currentSceneManager(), nullptr);
  ASSERT_TRUE(world().StepUntil([] { return ApplicationManager::utcInitialized(); }, 10, 0.0));
  EXPECT_EQ(ApplicationManager::currentScene(), "MainScene");
  EXPECT_NE(ApplicationManager::currentSceneManager(), nullptr);
}

TEST_F(BootTest, TheLoadSequenceSetsTheFrameRateAndTheRatingDialog) {
  Launch(kMarch10);
  EXPECT_EQ(platform::Application::targetFrameRate(), 60);
  EXPECT_EQ(platform::QualitySettings::vSyncCount(), 1);
  EXPECT_FLOAT_EQ(platform::Time::fixedDeltaTime(), 1.0f / 60.0f);
  auto& rateUs = static_cast<platform::RecordingRateUs&>(*devices().rateUs);
  EXPECT_TRUE(rateUs.Initialized());
  EXPECT_EQ(rateUs.Settings().minimumCustomEvents, 0);
  EXPECT_FLOAT_EQ(rateUs.Settings().postponeCooldownHours, 8.0f);
  EXPECT_FLOAT_EQ(rateUs.Settings().delayAfterLaunchHours, 0.033333335f);
}

TEST_F(BootTest, TheCommonChannelStartsRich) {
  platform::PublisherSettings publisher;
  publisher.channel = "common";
  Launch(kMarch10, 0, publisher);
  EXPECT_EQ(datas().hardCurrencies(), 100000u);
  EXPECT_EQ(datas().coins(), 100000000u);
}

TEST_F(BootTest, TheChannelChecksAskThePublisher) {
  platform::PublisherSettings publisher;
  publisher.channel = "sucai";
  publisher.forceHideRewardedButtons = true;
  Launch(kMarch10, 0, publisher);
  EXPECT_TRUE(Constant::IsSucaiChannel());
  EXPECT_FALSE(Constant::IsCommonChannel());
  EXPECT_TRUE(Constant::ForceHideRVBtn());
  auto& host = static_cast<platform::ScriptedPublisherHost&>(*devices().publisher);
  EXPECT_EQ(host.Calls().back().className, "org.orvane.demo.AppActivity");
  EXPECT_EQ(host.Calls().back().method, "ForceHideRVBtn");
}

TEST_F(BootTest, OtherChannelsStartWithNothing) {
  Launch(kMarch10);
  EXPECT_EQ(datas().hardCurrencies(), 0u);
  EXPECT_EQ(datas().coins(), 0u);
}

TEST_F(BootTest, CrashReportsOfTheDebugProjectAreMarkedAsDebug) {
  for (const bool debugProject : {false, true}) {
    platform::PublisherSettings publisher;
    publisher.projectId = debugProject ? "100001" : "204812";
    Launch(kMarch10, 0, publisher);
    auto& reporter = static_cast<platform::RecordingCrashReporter&>(*devices().crashReporter);
    EXPECT_EQ(reporter.DebugMode(), debugProject);
    EXPECT_EQ(reporter.AppId(), "5f3c9a1e7b");
    EXPECT_TRUE(reporter.IsEnabled());
    TearDown();
  }
}

TEST_F(BootTest, ContinueLoadingOpensTheMainSceneAfterAPause) {
  StartWorld(kMarch10);
  platform::SceneManager::RegisterScene("InitOnly", [] {
    platform::GameObject::Create("ApplicationManager").AddComponent<ApplicationManager>();
    platform::GameObject::Create("InitSceneManager").AddComponent<InitSceneManager>();
  });
  world().engine().LoadSceneNow(platform::SceneManager::sceneCountInBuildSettings() - 1);
  world().Step(2, 0.0);
  auto* init = platform::FindObjectOfType<InitSceneManager>();
  ASSERT_NE(init, nullptr);
  init->ContinueLoading();
  world().Step(1, 0.005);
  EXPECT_EQ(init->m_sceneToLoadAfterInit, ASceneManager::Scene::InitScene) << "0.01 s have not passed";
  world().Step(1, 0.006);
  EXPECT_EQ(init->m_sceneToLoadAfterInit, ASceneManager::Scene::MainScene);
  world().Step(2, 0.0);
  EXPECT_EQ(ApplicationManager::currentScene(), "MainScene");
}

TEST_F(BootTest, TheCultureFollowsTheDevicesLanguageNotTheLanguageOfTheTexts) {
  struct Case {
    const char* systemLanguage;
    const char* textLanguage;
    const char* culture;
    const char* amount;  // 1234 as the money bar writes it
  };
  const Case cases[] = {
      {"French", "en", "fr-FR", "1,23K"},     {"Spanish", "en", "es-MX", "1.23K"}, {"German", "zh", "de-DE", "1,23K"},
      {"Portuguese", "en", "pt-BR", "1,23K"}, {"Chinese", "en", "zh-CN", "1.23K"}, {"English", "zh", "en-US", "1.23K"},
      {"Dutch", "en", "en-US", "1.23K"},      {"Unknown", "zh", "en-US", "1.23K"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.systemLanguage) + " device, texts in " + c.textLanguage);
    StartWorld(kMarch10);
    devices().systemLanguage = c.systemLanguage;
    platform::Localization::SetLanguage(c.textLanguage);
    Boot();
    EXPECT_EQ(ApplicationManager::currentCulture().name, c.culture);
    EXPECT_EQ(Tarvel::Helpers::MathHelper::ConvertToEngineeringNotation(1234, 3, 2), c.amount);
    EXPECT_EQ(platform::Localization::GetLanguage(), c.textLanguage) << "the texts keep their own language";
    TearDown();
  }
}

TEST_F(BootTest, TheNetworkIsReachableWhenTheDeviceSaysSo) {
  Launch(kMarch10);
  EXPECT_TRUE(ApplicationManager::networkReachable());
  devices().reachability->Set(platform::NetworkReachability::NotReachable);
  EXPECT_FALSE(ApplicationManager::networkReachable());
}

}  // namespace
