// The next-day timer at local midnight, and the resume check.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "tests/app/GameFixture.h"

namespace {

using apptest::GameFixture;
using apptest::kHours;
using apptest::Utc;

class NextDayTimerTest : public GameFixture {
 protected:
  void CountDayChanges() {
    ApplicationManager::onDayChange->Add([this] { ++dayChanges; });
  }
  int dayChanges = 0;
};

TEST_F(NextDayTimerTest, LocalMidnightAwayFromUtcBringsANewDay) {
  // 23:59:30 in a zone eight hours ahead of UTC; UTC itself is mid-afternoon.
  Launch(Utc(2027, 3, 10, 15, 59, 30), 8 * kHours);
  EXPECT_TRUE(world().logs().Contains("NextDayIn : 31 seconds"));
  CountDayChanges();
  const uint32_t before = datas().dayCount();

  world().StepSeconds(30.5);
  EXPECT_EQ(dayChanges, 0) << "the day waits for the extra second past midnight";
  world().StepSeconds(1.0);
  EXPECT_EQ(dayChanges, 1);
  EXPECT_EQ(datas().dayCount(), before + 1);

  // The next timer runs to the following midnight.
  world().StepSeconds(2 * kHours, 1.0);
  EXPECT_EQ(dayChanges, 1);
}

TEST_F(NextDayTimerTest, TheTimerWaitsRealTimeWhateverTheGameClock) {
  Launch(Utc(2027, 3, 10, 23, 59, 0));
  CountDayChanges();
  platform::Time::SetTimeScale(0.0f);  // a rewarded video stops the game clock
  world().StepSeconds(62);
  EXPECT_EQ(dayChanges, 1);
}

TEST_F(NextDayTimerTest, TimerAndRelaunchCanBothTurnTheSameLocalDay) {
  // Eight hours ahead of UTC: local midnight is 16:00 UTC, the UTC day turns at 08:00 local.
  Launch(Utc(2027, 3, 10, 15, 59, 0), 8 * kHours);
  ASSERT_EQ(datas().dayCount(), 1u);
  world().StepSeconds(61.5);
  EXPECT_EQ(datas().dayCount(), 2u) << "local midnight of 11 March";

  world().clock().SetUtc(Utc(2027, 3, 10, 23, 59, 0));  // 07:59 on 11 March, local
  Relaunch(Utc(2027, 3, 11, 0, 1, 0));                  // 08:01 on 11 March, local
  EXPECT_EQ(datas().dayCount(), 3u) << "the stored times change day in UTC";
}

TEST_F(NextDayTimerTest, ReturningFromTheBackgroundChecksTheDayAndRestartsTheTimer) {
  Launch(Utc(2027, 3, 10, 23, 0, 0));
  CountDayChanges();
  world().clock().SetUtc(Utc(2027, 3, 10, 23, 59, 0));
  world().engine().SetPaused(true);
  EXPECT_EQ(datas().lastApplicationQuitTime(), Utc(2027, 3, 10, 23, 59, 0));

  world().logs().Clear();
  world().clock().SetUtc(Utc(2027, 3, 11, 0, 1, 0));
  world().engine().SetPaused(false);
  EXPECT_EQ(dayChanges, 1);
  EXPECT_EQ(datas().lastApplicationLaunchTime(), Utc(2027, 3, 11, 0, 1, 0));
  EXPECT_EQ(ApplicationManager::timeSinceLastAppQuit().count(), 120);
  EXPECT_TRUE(world().logs().Contains("NextDayIn : 86341 seconds")) << "a new timer to the next midnight";

  // The timer started at launch (due an hour and a second after it) is gone: only one runs.
  world().StepSeconds(3700, 1.0);
  EXPECT_EQ(dayChanges, 1);
}

TEST_F(NextDayTimerTest, APauseBeforeTheProgressIsLoadedKeepsTheSavedProgress) {
  StartWorld(Utc(2027, 3, 10, 12, 0, 0));
  SavedDatas record;
  record.coins = 777;
  WriteRecord(record);
  world().engine().LoadSceneNow(0);
  // The window loses and regains focus before the first frame has started anything.
  world().engine().SetPaused(true);
  world().engine().SetPaused(false);
  EXPECT_EQ(ReadRecord().coins, 777u);
  EXPECT_FALSE(world().logs().Contains("NextDayIn")) << "no resume check before the start-up";

  ASSERT_TRUE(world().StepUntil([] { return ApplicationManager::utcInitialized(); }, 10, 0.0));
  EXPECT_EQ(datas().coins(), 777u);
}

}  // namespace
