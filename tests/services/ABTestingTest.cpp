#include "services/ABTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "services/DataCache.h"
#include "services/UserDataInfos.h"
#include "support/TestWorld.h"
#include "tests/services/ServiceTestDevices.h"

using Brannock::Services::DevTools::Cache::DataCache;
using Brannock::Services::ExternalServices::Analytics::PROVIDERS;
using Brannock::Services::MetaGame::UserDataInfos::UserDataInfos;
using Group = ABTestingConfig::Group;
using servicetest::ProbeProvider;

namespace {

ABTestingConfig MakeTest(const std::string& name, std::vector<Group> groups) {
  ABTestingConfig config;
  config.ABTestName = name;
  config.groups = std::move(groups);
  return config;
}

class ABTestingTest : public ::testing::Test {
 protected:
  void SetUp() override { ProbeProvider::Use(PROVIDERS::FACEBOOK); }
  void TearDown() override { ProbeProvider::Use(); }

  // The A/B testing object as the scene author places it.
  ABTesting& Place(std::vector<ABTestingConfig> configs) {
    platform::GameObject& object = platform::GameObject::Create("ABTesting");
    ABTesting& tests = object.AddComponent<ABTesting>();
    tests.abTestingConfigs = std::move(configs);
    return tests;
  }

  // A launch after the first one: the install record already exists.
  void RestartAsReturningPlayer() {
    UserDataInfos::Instance();
    world.Restart();
    ProbeProvider::Use(PROVIDERS::FACEBOOK);
  }

  std::vector<std::string> AbEvents() {
    world.Step();
    std::vector<std::string> keys;
    for (const std::string& key : ProbeProvider::Keys()) {
      if (key.rfind("ab ", 0) == 0) keys.push_back(key);
    }
    return keys;
  }

  support::TestWorld world;
  servicetest::ScriptedDevices devices;
};

}  // namespace

TEST_F(ABTestingTest, TheSceneObjectIsFoundOnFirstUse) {
  ABTesting& placed = Place({});
  EXPECT_EQ(ABTesting::Instance(), &placed);
}

TEST_F(ABTestingTest, GroupsAreDrawnByWeight) {
  ABTesting& tests = Place({MakeTest("t", {Group("A", 1), Group("B", 3)})});
  int drawnA = 0;
  const int players = 2000;
  for (int i = 0; i < players; ++i) {
    DataCache::RemoveOne(ABTesting::GetABDataCacheKey("t"));  // a fresh player
    if (tests.GetGroup("t") == "A") ++drawnA;
  }
  EXPECT_NEAR(drawnA, players / 4, players / 40);
}

TEST_F(ABTestingTest, APlayerKeepsTheDrawnGroupAcrossLaunchesAndItIsReportedOnce) {
  const std::string drawn = Place({MakeTest("t", {Group("A", 1), Group("B", 1)})}).GetGroup("t").value();
  EXPECT_EQ(ABTesting::GetABGroupDataCache("t"), drawn);
  EXPECT_EQ(AbEvents(), (std::vector<std::string>{"ab t " + drawn}));

  RestartAsReturningPlayer();
  EXPECT_EQ(Place({MakeTest("t", {Group("A", 1), Group("B", 1)})}).GetGroup("t"), drawn);
  EXPECT_TRUE(AbEvents().empty());
}

TEST_F(ABTestingTest, AFinishedTestWithAKeptGroupMovesEveryPlayerToIt) {
  ABTestingConfig finished = MakeTest("t", {Group("A", 1), Group("B", 1)});
  finished.finishedConfig = {true, false, 2};
  ABTesting& tests = Place({finished});
  EXPECT_EQ(tests.GetGroup("t"), "B");  // a new player
  DataCache::CacheValue(ABTesting::GetABDataCacheKey("t"), "A");
  EXPECT_EQ(tests.GetGroup("t"), "B");  // a player drawn into A before
  EXPECT_EQ(ABTesting::GetABGroupDataCache("t"), "B");
  EXPECT_TRUE(AbEvents().empty());
}

TEST_F(ABTestingTest, AFinishedTestThatKeepsGroupsAnswersNoneToAPlayerNeverAssigned) {
  ABTestingConfig finished = MakeTest("t", {Group("A", 1)});
  finished.finishedConfig = {true, true, 0};
  ABTesting& tests = Place({finished});
  EXPECT_FALSE(tests.GetGroup("t"));
  DataCache::CacheValue(ABTesting::GetABDataCacheKey("t"), "A");
  EXPECT_EQ(tests.GetGroup("t"), "A");
  EXPECT_TRUE(AbEvents().empty());
}

TEST_F(ABTestingTest, AFinishedTestWithAGroupIndexOutOfRangeAnswersNoneWithAWarning) {
  ABTestingConfig finished = MakeTest("t", {Group("A", 1)});
  finished.finishedConfig = {true, false, 3};
  EXPECT_FALSE(Place({finished}).GetGroup("t"));
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Warning, "Group index 2 does not exist in AB testing t"));
}

TEST_F(ABTestingTest, ATestThatIsNotConfiguredAnswersNoneWithALogLine) {
  EXPECT_FALSE(Place({MakeTest("t", {Group("A", 1)})}).GetGroup("other"));
  EXPECT_TRUE(world.logs().Contains("No AB test with name : other"));
}

TEST_F(ABTestingTest, PlayersFromBeforeTheTestGetTheOldUserGroup) {
  RestartAsReturningPlayer();
  ABTestingConfig forced = MakeTest("t", {Group("A", 1), Group("B", 0)});
  forced.forceGroupToOldUser = true;
  forced.indexOldUserGroup = 2;
  EXPECT_EQ(Place({forced}).GetGroup("t"), "B");
  EXPECT_EQ(AbEvents(), (std::vector<std::string>{"ab t B"}));
}

TEST_F(ABTestingTest, TheOldUserRuleDoesNotApplyToTheFirstLaunch) {
  ABTestingConfig forced = MakeTest("t", {Group("A", 1), Group("B", 0)});
  forced.forceGroupToOldUser = true;
  forced.indexOldUserGroup = 2;
  EXPECT_EQ(Place({forced}).GetGroup("t"), "A");
}

TEST_F(ABTestingTest, AnOldUserGroupOutOfRangeAnswersNoneWithAWarning) {
  RestartAsReturningPlayer();
  ABTestingConfig forced = MakeTest("t", {Group("A", 1)});
  forced.forceGroupToOldUser = true;
  forced.indexOldUserGroup = 5;
  EXPECT_FALSE(Place({forced}).GetGroup("t"));
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Warning, "Group index 4 does not exist in AB test t"));
  EXPECT_FALSE(DataCache::HasDataKey(ABTesting::GetABDataCacheKey("t")));
}

TEST_F(ABTestingTest, WeightsThatAreAllZeroGiveNoGroupAndNothingIsCached) {
  EXPECT_FALSE(Place({MakeTest("t", {Group("A", 0), Group("B", -2)})}).GetGroup("t"));
  EXPECT_TRUE(world.logs().Contains("Check if the probability are well informed for AB test t"));
  EXPECT_FALSE(DataCache::HasDataKey(ABTesting::GetABDataCacheKey("t")));
  EXPECT_TRUE(AbEvents().empty());
}

TEST_F(ABTestingTest, ACachedGroupThatIsNotANameIsLoggedAndDrawnAgain) {
  DataCache::CacheValue(ABTesting::GetABDataCacheKey("t"), 12);
  EXPECT_EQ(Place({MakeTest("t", {Group("A", 1)})}).GetGroup("t"), "A");
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Error, "The cached group of t is not a name"));
}

TEST_F(ABTestingTest, TheStartReportsTestsThatCannotWork) {
  ABTestingConfig noOldGroup = MakeTest("old", {Group("A", 1)});
  noOldGroup.forceGroupToOldUser = true;
  ABTestingConfig noEnd = MakeTest("end", {Group("A", 1)});
  noEnd.finishedConfig = {true, false, 0};
  Place({noOldGroup, noEnd, MakeTest("fine", {Group("A", 1)})});
  world.Step(2);
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Error,
                                    "[ABTesting] You need to select a group for the old users for AB test : old"));
  EXPECT_TRUE(
      world.logs().Contains(platform::LogLevel::Error,
                            "[ABTesting] You need to select an option when AB Test is finished, for ab test : end"));
  EXPECT_FALSE(world.logs().Contains(": fine"));
}

TEST_F(ABTestingTest, SetMyGroupStoresOnlyAGroupOfTheTest) {
  ABTesting& tests = Place({MakeTest("t", {Group("A", 1), Group("B", 1)})});
  EXPECT_FALSE(tests.SetMyGroup("t", "C"));
  EXPECT_FALSE(tests.SetMyGroup("u", "A"));
  EXPECT_EQ(tests.SetMyGroup("t", "B").value().groupName, "B");
  EXPECT_EQ(tests.GetGroup("t"), "B");
}

TEST(ABTestingConfigTest, GroupsBuiltFromTheirPositionAreNamedByLetter) {
  EXPECT_EQ(ABTestingConfig::GetGroupKey(-3), "A");
  EXPECT_EQ(ABTestingConfig::GetGroupKey(0), "A");
  EXPECT_EQ(ABTestingConfig::GetGroupKey(2), "C");
  EXPECT_EQ(ABTestingConfig::GetGroupKey(25), "Z");
  EXPECT_EQ(ABTestingConfig::GetGroupKey(26), "OTHER");
  EXPECT_EQ(Group(1, 4).groupName, "B");
}

TEST(ABTestingSceneTest, WithNoneInTheSceneOneWithoutTestsIsMade) {
  support::TestWorld world;
  ABTesting* tests = ABTesting::Instance();
  ASSERT_NE(tests, nullptr);
  EXPECT_EQ(tests->gameObject().name, "~ABTesting");
  EXPECT_TRUE(tests->abTestingConfigs.empty());
  EXPECT_FALSE(tests->GetGroup("NoFirstLevelAd"));
}
