// The launch-time check: the first launch, new days between runs, consecutive days.
#include <gtest/gtest.h>

#include <string>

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

TEST_F(LaunchTimesTest, AFreshInstallHasANewDayUnlessItIsTheFirstOfJanuary) {
  // The stored quit time 0 is 1 January 1970: only the same day of the year is no new day,
  // whatever the day of the month.
  struct Case {
    int month;
    int day;
    bool newDay;
  };
  for (const Case& c : {Case{1, 1, false}, Case{3, 1, true}, Case{1, 2, true}, Case{12, 31, true}}) {
    SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month));
    Launch(Utc(2027, c.month, c.day, 10, 0, 0));
    EXPECT_EQ(datas().dayCount(), c.newDay ? 1u : 0u);
    EXPECT_EQ(ApplicationManager::newDay(), c.newDay);
    TearDown();
  }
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

// The new day follows the last quit; the consecutive days follow the last launch (the last
// return from the background), which may be days older than the quit.
TEST_F(LaunchTimesTest, ANewDayFollowsTheLastQuitAndConsecutiveDaysTheLastLaunch) {
  struct Case {
    const char* name;
    int64_t lastLaunch;
    int64_t lastQuit;
    int64_t now;
    uint32_t consecutive;  // from 4
    bool newDay;
  };
  const Case cases[] = {
      {"the next day", Utc(2027, 3, 10, 20), Utc(2027, 3, 10, 21), Utc(2027, 3, 11, 8), 5, true},
      {"the same day", Utc(2027, 3, 10, 8), Utc(2027, 3, 10, 9), Utc(2027, 3, 10, 20), 4, false},
      {"two days later", Utc(2027, 3, 10, 8), Utc(2027, 3, 10, 9), Utc(2027, 3, 12, 8), 1, true},
      {"a week later", Utc(2027, 3, 10, 8), Utc(2027, 3, 10, 9), Utc(2027, 3, 17, 8), 1, true},
      {"across a year end", Utc(2027, 12, 31, 20), Utc(2027, 12, 31, 21), Utc(2028, 1, 1, 8), 4, true},
      {"launched yesterday, left today", Utc(2027, 3, 10, 20), Utc(2027, 3, 11, 7), Utc(2027, 3, 11, 8), 5, false},
      {"launched three days ago, left yesterday", Utc(2027, 3, 8, 12), Utc(2027, 3, 10, 22), Utc(2027, 3, 11, 8), 1,
       true},
      {"the same day of the next month", Utc(2027, 2, 10, 12), Utc(2027, 2, 10, 13), Utc(2027, 3, 10, 12), 1, true},
      {"the next day of the next month", Utc(2027, 2, 10, 12), Utc(2027, 2, 10, 13), Utc(2027, 3, 11, 12), 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartWorld(c.now);
    SavedDatas record;
    record.lastApplicationLaunchTime = static_cast<uint32_t>(c.lastLaunch);
    record.lastApplicationQuitTime = static_cast<uint32_t>(c.lastQuit);
    record.firstApplicationLaunchTime = static_cast<uint32_t>(c.lastLaunch);
    record.consecutiveDaysLaunches = 4;
    record.dayCount = 10;
    WriteRecord(record);
    Boot();
    EXPECT_EQ(datas().consecutiveDaysLaunches(), c.consecutive);
    EXPECT_EQ(datas().dayCount(), c.newDay ? 11u : 10u);
    EXPECT_EQ(datas().lastApplicationLaunchTime(), c.lastLaunch) << "the launch check does not write it";
    TearDown();
  }
}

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
