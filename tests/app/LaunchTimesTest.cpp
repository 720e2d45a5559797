// The launch-time check: the first launch, new days between runs, consecutive days.
#include <gtest/gtest.h>

#include "tests/app/GameFixture.h"

namespace {

using apptest::GameFixture;
using apptest::Utc;

class LaunchTimesTest : public GameFixture {};

TEST_F(LaunchTimesTest, FirstLaunchOfAFreshInstallIsANewDay) {
  const int64_t now = Utc(2027, 3, 10, 12, 0, 0);
  Launch(now);
  EXPECT_EQ(datas().firstApplicationLaunchTime(), now);
  EXPECT_EQ(datas().sessionCount(), 1u);
  EXPECT_EQ(datas().dayCount(), 1u);
  EXPECT_TRUE(ApplicationManager::newDay());
  EXPECT_EQ(ApplicationManager::utcLaunchTime(), now);
  EXPECT_EQ(ApplicationManager::timeSinceFirstLaunch().count(), 0);
  EXPECT_EQ(ApplicationManager::timeSinceLastAppQuit().count(), 0) << "no quit time is stored yet";
}

TEST_F(LaunchTimesTest, AFreshInstallOnTheFirstOfJanuaryHasNoNewDay) {
  // The stored quit time 0 is 1 January 1970, the same day of the year.
  Launch(Utc(2027, 1, 1, 10, 0, 0));
  EXPECT_EQ(datas().dayCount(), 0u);
  EXPECT_FALSE(ApplicationManager::newDay());
}

TEST_F(LaunchTimesTest, EachLaunchCountsASession) {
  Launch(Utc(2027, 3, 10, 12, 0, 0));
  Relaunch(Utc(2027, 3, 10, 13, 0, 0));
  EXPECT_EQ(datas().sessionCount(), 2u);
  EXPECT_EQ(datas().dayCount(), 1u) << "the same day again is no new day";
}

TEST_F(LaunchTimesTest, QuittingAt2359AndRelaunchingAt0001UtcIsANewDay) {
  Launch(Utc(2027, 3, 10, 23, 0, 0));
  world().clock().SetUtc(Utc(2027, 3, 10, 23, 59, 0));
  Relaunch(Utc(2027, 3, 11, 0, 1, 0));
  EXPECT_EQ(datas().dayCount(), 2u);
  EXPECT_TRUE(ApplicationManager::newDay());
  EXPECT_EQ(ApplicationManager::timeSinceLastAppQuit().count(), 120);
}

TEST_F(LaunchTimesTest, ANewDayResetsTheDailyValues) {
  Launch(Utc(2027, 3, 10, 12, 0, 0));
  datas().SetDailyMissionCompleted(0);
  datas().todaySecretCaseDone(true);
  datas().dailySessionSoftCurrencyGained(500);
  Relaunch(Utc(2027, 3, 11, 12, 0, 0));
  EXPECT_FALSE(datas().GetDailyMissionCompleted(0)) << "an unclaimed mission of yesterday is lost";
  EXPECT_FALSE(datas().todaySecretCaseDone());
  EXPECT_EQ(datas().dailySessionSoftCurrencyGained(), 0u);
}

struct ConsecutiveCase {
  const char* name;
  int64_t lastLaunch;
  int64_t now;
  uint32_t expected;
};

class ConsecutiveDaysTest : public GameFixture, public ::testing::WithParamInterface<ConsecutiveCase> {};

TEST_P(ConsecutiveDaysTest, CountsFromTheLastLaunchTime) {
  const ConsecutiveCase& c = GetParam();
  StartWorld(c.now);
  SavedDatas record;
  record.lastApplicationLaunchTime = static_cast<uint32_t>(c.lastLaunch);
  record.lastApplicationQuitTime = static_cast<uint32_t>(c.lastLaunch);
  record.firstApplicationLaunchTime = static_cast<uint32_t>(c.lastLaunch);
  record.consecutiveDaysLaunches = 4;
  WriteRecord(record);
  Boot();
  EXPECT_EQ(datas().consecutiveDaysLaunches(), c.expected) << c.name;
  EXPECT_EQ(datas().lastApplicationLaunchTime(), c.lastLaunch) << "the launch check does not write it";
}

INSTANTIATE_TEST_SUITE_P(
    Days, ConsecutiveDaysTest,
    ::testing::Values(ConsecutiveCase{"the next day", Utc(2027, 3, 10, 20), Utc(2027, 3, 11, 8), 5},
                      ConsecutiveCase{"the same day", Utc(2027, 3, 10, 8), Utc(2027, 3, 10, 20), 4},
                      ConsecutiveCase{"two days later", Utc(2027, 3, 10, 8), Utc(2027, 3, 12, 8), 1},
                      ConsecutiveCase{"a week later", Utc(2027, 3, 10, 8), Utc(2027, 3, 17, 8), 1},
                      ConsecutiveCase{"across a year end", Utc(2027, 12, 31, 20), Utc(2028, 1, 1, 8), 4}));

TEST_F(LaunchTimesTest, TheFirstLaunchOfANewYearIsStillANewDay) {
  StartWorld(Utc(2028, 1, 1, 0, 1, 0));
  SavedDatas record;
  record.lastApplicationQuitTime = static_cast<uint32_t>(Utc(2027, 12, 31, 23, 59, 0));
  record.lastApplicationLaunchTime = record.lastApplicationQuitTime;
  record.firstApplicationLaunchTime = static_cast<uint32_t>(Utc(2027, 6, 1));
  record.dayCount = 10;
  WriteRecord(record);
  Boot();
  EXPECT_EQ(datas().dayCount(), 11u);
  EXPECT_EQ(ApplicationManager::timeSinceFirstLaunch().count(), Utc(2028, 1, 1, 0, 1, 0) - Utc(2027, 6, 1));
}

}  // namespace
