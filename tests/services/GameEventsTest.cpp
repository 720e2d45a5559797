#include "services/GameEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/Reachability.h"
#include "services/DataCache.h"
#include "support/TestWorld.h"
#include "tests/services/ServiceTestDevices.h"

using Brannock::Services::DevTools::Cache::DataCache;
using Brannock::Services::ExternalServices::Analytics::PROVIDERS;
using platform::Json;
using servicetest::ProbeProvider;

namespace {

// The probe answers for a provider of the game's mask, so it sees every event with its parameters.
class GameEventsTest : public ::testing::Test {
 protected:
  void SetUp() override { ProbeProvider::Use(PROVIDERS::FACEBOOK); }
  void TearDown() override { ProbeProvider::Use(); }

  void Restart() {
    world.Restart();
    ProbeProvider::Use(PROVIDERS::FACEBOOK);
  }

  // The (key, value) of every event that reached the probe, the value as a number.
  static std::vector<std::pair<std::string, double>> KeyValues() {
    std::vector<std::pair<std::string, double>> out;
    for (const Json& event : ProbeProvider::Events()) {
      out.emplace_back(event["key"].get<std::string>(), event["parameters"]["value"].get<double>());
    }
    return out;
  }

  void PlayCase(const std::string& mode, int level, COMPLETION_STATUS status) {
    GameEvents::StartGame(mode, level, "NormalCase");
    GameEvents::EndGame(status, 0, "", 100);
  }

  support::TestWorld world;
  servicetest::ScriptedDevices devices;
};

using KeyValue = std::pair<std::string, double>;

}  // namespace

TEST_F(GameEventsTest, AFirstLaunchReportsReachabilityAndSessionOneAndStoresNothing) {
  devices.devices.reachability->Set(platform::NetworkReachability::ReachableViaCarrierDataNetwork);
  GameEvents::Init();
  GameEvents::Init();
  world.Step();
  EXPECT_EQ(KeyValues(), (std::vector<KeyValue>{{"reachability", 1}, {"session count", 1}}));
  EXPECT_EQ(ProbeProvider::ParametersOf("reachability")["status"], "ReachableViaCarrierDataNetwork");
  EXPECT_FALSE(DataCache::HasDataKey(GameEvents::EVENTS_CACHEKEY));

  Restart();
  GameEvents::Init();
  world.Step();
  EXPECT_EQ(KeyValues(), (std::vector<KeyValue>{{"reachability", 1}, {"session count", 1}}));
}

TEST_F(GameEventsTest, OnceACaseHasEndedEveryLaunchCountsOneMore) {
  PlayCase("classic", 0, COMPLETION_STATUS::COMPLETE);
  Restart();
  GameEvents::Init();
  Restart();
  GameEvents::Init();
  world.Step();
  EXPECT_EQ(KeyValues()[1], KeyValue("session count", 3));
  EXPECT_EQ(DataCache::GetJSONObject(GameEvents::EVENTS_CACHEKEY).value()["sessionCount"], 3);
}

TEST_F(GameEventsTest, ALaunchInWhichNoCaseEndsKeepsTheStoredCounters) {
  PlayCase("classic", 0, COMPLETION_STATUS::COMPLETE);
  PlayCase("classic", 0, COMPLETION_STATUS::COMPLETE);  // a replay
  PlayCase("classic", 1, COMPLETION_STATUS::FAIL);      // the first attempt at the next level
  const Json played = DataCache::GetJSONObject(GameEvents::EVENTS_CACHEKEY).value();

  Restart();
  GameEvents::Init();  // the player looks at the menus and leaves
  world.Step();
  const Json stored = DataCache::GetJSONObject(GameEvents::EVENTS_CACHEKEY).value();
  for (const char* member : {"numberOfRetries", "lastStageCleared", "numberOfAttempt"}) {
    SCOPED_TRACE(member);
    EXPECT_EQ(stored[member], played[member]);
  }
  EXPECT_EQ(stored["numberOfAttempt"], Json::parse(R"({"classic": 1})"));

  Restart();
  PlayCase("classic", 1, COMPLETION_STATUS::FAIL);
  world.Step();
  EXPECT_EQ(ProbeProvider::ParametersOf("game attempt")["value"], 2.0) << "the second attempt, not a first again";
}

TEST_F(GameEventsTest, AttemptsCountUntilTheLevelIsWonAndReplaysCountAsRetries) {
  PlayCase("classic", 3, COMPLETION_STATUS::FAIL);
  PlayCase("classic", 3, COMPLETION_STATUS::FAIL);
  PlayCase("classic", 3, COMPLETION_STATUS::COMPLETE);
  world.Step();
  std::vector<KeyValue> attempts;
  for (const KeyValue& kv : KeyValues()) {
    if (kv.first == "game attempt" || kv.first == "game reached" || kv.first == "game retry") attempts.push_back(kv);
  }
  EXPECT_EQ(attempts, (std::vector<KeyValue>{
                          {"game attempt", 1}, {"game attempt", 2}, {"game attempt", 3}, {"game reached", 1}}));
  EXPECT_EQ((**GameEvents::numberOfAttempt)["classic"], 0);
  EXPECT_EQ((**GameEvents::lastStageCleared)["classic"], 3);

  // The counters come back after a restart: the same level is now a replay.
  Restart();
  PlayCase("classic", 3, COMPLETION_STATUS::COMPLETE);
  world.Step();
  EXPECT_EQ(ProbeProvider::Keys(),
            (std::vector<std::string>{"reachability", "session count", "play skin", "game started", "game ended",
                                      "game score", "game retry", "game time"}));
  EXPECT_EQ(DataCache::GetJSONObject(GameEvents::EVENTS_CACHEKEY).value()["numberOfRetries"],
            Json::parse(R"({"classic3": 1})"));
}

TEST_F(GameEventsTest, ACaseSendsItsStartEndScoreAndTimeWithModeAndLevel) {
  GameEvents::StartGame("famous", 7, "FamousCase");
  world.clock().Advance(42);
  world.Step();
  GameEvents::EndGame(COMPLETION_STATUS::FAIL, 5, "MainMenuButton", 100);
  world.Step();
  EXPECT_EQ(ProbeProvider::ParametersOf("play skin"), Json::parse(R"({"name": "FamousCase", "value": 1.0})"));
  EXPECT_EQ(ProbeProvider::ParametersOf("game started"),
            Json::parse(R"({"mode": "famous", "level": 7, "value": 1.0})"));
  EXPECT_EQ(ProbeProvider::ParametersOf("game ended"),
            Json::parse(R"({"mode": "famous", "score": 5.0, "status": "FAIL", "level": 7,
                            "deathItem": "MainMenuButton", "completion": 100, "value": 1.0})"));
  EXPECT_EQ(ProbeProvider::ParametersOf("game score"),
            Json::parse(R"({"mode": "famous", "level": 7, "score": 5, "value": 1.0})"));
  const Json time = ProbeProvider::ParametersOf("game time");
  EXPECT_NEAR(time["value"].get<double>(), 42.0 + 1.0 / 60.0, 1e-3);
  EXPECT_EQ(time["mode"], "famous");
}

TEST_F(GameEventsTest, ACaseWithoutASkinNameSendsNoSkinEvent) {
  GameEvents::StartGame("secret", 0);
  world.Step();
  EXPECT_TRUE(ProbeProvider::ParametersOf("play skin").is_null());
}

TEST_F(GameEventsTest, TheDeathItemLosesItsOpeningParenthesesOnly) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"(knife)", "knife)"}, {"((rope", "rope"}, {"gun(", "gun"}, {"(", ""}, {"", ""}, {"a(b)", "a(b)"}};
  for (const auto& [given, sent] : cases) {
    SCOPED_TRACE(given);
    ProbeProvider::received.clear();
    GameEvents::StartGame("classic", 1);
    GameEvents::EndGame(COMPLETION_STATUS::FAIL, 0, given, 100);
    world.Step();
    EXPECT_EQ(ProbeProvider::ParametersOf("game ended")["deathItem"], sent);
  }
}

TEST_F(GameEventsTest, OpeningAnotherMenuClosesTheLastOneWithTheSecondsItWasOpen) {
  GameEvents::OpenMenu("panel_MainPanel");
  world.clock().Advance(2.5);
  world.Step();
  GameEvents::OpenMenu("popup_SettingsPopup");
  world.Step();
  const Json events = ProbeProvider::Events();
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[2]["key"], "open menu");
  EXPECT_EQ(events[2]["parameters"]["name"], "panel_MainPanel");
  EXPECT_EQ(events[3]["key"], "close menu");
  EXPECT_EQ(events[3]["parameters"]["name"], "panel_MainPanel");
  EXPECT_NEAR(events[3]["parameters"]["value"].get<double>(), 2.5 + 1.0 / 60.0, 1e-3);
  EXPECT_EQ(events[4]["key"], "open menu");
  EXPECT_EQ(events[4]["parameters"]["name"], "popup_SettingsPopup");
}

TEST_F(GameEventsTest, LosingFocusReportsTheTimeSinceFocusWasGained) {
  GameEvents::Init();
  world.StepSeconds(1);
  world.engine().SetFocused(true);
  world.clock().Advance(30);
  world.Step();
  world.engine().SetFocused(false);
  world.Step();
  EXPECT_NEAR(ProbeProvider::ParametersOf("session time")["value"].get<double>(), 30 + 1.0 / 60.0, 1e-3);
}

TEST_F(GameEventsTest, StoredCountersOfTheWrongShapeAreSkippedWithALogLine) {
  DataCache::CacheJSONObject(GameEvents::EVENTS_CACHEKEY,
                             Json::parse(R"({"sessionCount": "many", "lastStageCleared": {"classic": "x", "vip": 2},
                                             "numberOfAttempt": [1], "numberOfRetries": {"vip1": 4}})"));
  Restart();
  GameEvents::Init();
  world.Step();
  EXPECT_EQ(ProbeProvider::Keys(), (std::vector<std::string>{"reachability"}));
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Error, "session count"));
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Error, "lastStageCleared entry classic"));
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Error, "numberOfAttempt is not an object"));
  EXPECT_EQ((**GameEvents::lastStageCleared)["vip"], 2);
  EXPECT_EQ((**GameEvents::numberOfRetry)["vip1"], 4);
}

TEST_F(GameEventsTest, StarsAndAchievementsCarryTheirCounts) {
  GameEvents::StarsCollected(12, 3, 4);
  GameEvents::AchievementUnlocked("first case", 5);
  world.Step();
  EXPECT_EQ(ProbeProvider::ParametersOf("stars")["value"], 12.0);
  EXPECT_EQ(ProbeProvider::ParametersOf("stage stars"), Json::parse(R"({"level": 4, "value": 3.0})"));
  EXPECT_EQ(ProbeProvider::ParametersOf("achievement unlocked"),
            Json::parse(R"({"name": "first case", "value": 5.0})"));
}
