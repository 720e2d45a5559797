// The deferred save, saving on pause, quit and destruction, and the week of reminders.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Time.h"
#include "platform/device/DesktopNotifications.h"
#include "platform/io/Localization.h"
#include "support/FileWrites.h"
#include "tests/app/GameFixture.h"

namespace {

using apptest::GameFixture;
using apptest::kHours;
using apptest::Utc;
using platform::DateTime;

class SavingTest : public GameFixture {
 protected:
  bool Saved() const { return !ApplicationManager::datas()->dirty; }
};

TEST_F(SavingTest, TwoChangesHalfASecondApartMakeOneWriteASecondAfterTheSecond) {
  Launch(Utc(2027, 3, 10, 12, 0, 0));
  datas().SaveDatas();
  const double dt = 1.0 / 60.0;

  ApplicationManager::AddCoins(10, true);
  world().StepSeconds(0.5, dt);
  ApplicationManager::AddCoins(20, true);
  ASSERT_FALSE(Saved());

  // A save writes only dirty data and clears the flag, so the first frame that finds the data
  // clean is the one write.
  int framesUntilWrite = 0;
  for (int frame = 1; frame <= 120 && !framesUntilWrite; ++frame) {
    world().Step(1, dt);
    if (Saved()) framesUntilWrite = frame;
  }
  EXPECT_NEAR(framesUntilWrite * dt, 1.0, 1.5 * dt) << "one second of real time after the second change";
  EXPECT_EQ(ReadRecord().coins, 30u);
}

TEST_F(SavingTest, TheDeferredSaveCountsRealTime) {
  Launch(Utc(2027, 3, 10, 12, 0, 0));
  datas().SaveDatas();
  platform::Time::SetTimeScale(0.0f);
  ApplicationManager::AddHardCurrency(3, false);
  world().StepSeconds(1.1);
  EXPECT_TRUE(Saved());
  EXPECT_EQ(ReadRecord().hardCurrencies, 3u);
}

TEST_F(SavingTest, LoadingASceneRequestsASave) {
  Launch(Utc(2027, 3, 10, 12, 0, 0));
  datas().SaveDatas();
  datas().xp(4);
  world().logs().Clear();
  ApplicationManager::LoadScene(ASceneManager::Scene::MainScene);
  world().Step(3);
  EXPECT_TRUE(world().logs().Contains("ApplicationManager - Scene changed to 'MainScene'"));
  EXPECT_FALSE(Saved()) << "the save waits its second";
  world().StepSeconds(1.0);
  EXPECT_EQ(ReadRecord().xp, 4u);
}

TEST_F(SavingTest, GoingToTheBackgroundStampsTheQuitTimeAndSaves) {
  Launch(Utc(2027, 3, 10, 12, 0, 0));
  world().clock().SetUtc(Utc(2027, 3, 10, 18, 30, 0));
  world().engine().SetPaused(true);
  EXPECT_TRUE(Saved());
  EXPECT_EQ(ReadRecord().lastApplicationQuitTime, Utc(2027, 3, 10, 18, 30, 0));
}

TEST_F(SavingTest, QuittingStampsTheQuitTimeAndSaves) {
  Launch(Utc(2027, 3, 10, 12, 0, 0));
  world().clock().SetUtc(Utc(2027, 3, 10, 19, 0, 0));
  world().engine().Quit();
  const SavedDatas record = ReadRecord();
  EXPECT_EQ(record.lastApplicationQuitTime, Utc(2027, 3, 10, 19, 0, 0));
  EXPECT_EQ(record.sessionCount, 1u);
  EXPECT_EQ(record.dayCount, 1u);
}

TEST_F(SavingTest, TheManagerSavesWhenItIsDestroyed) {
  Launch(Utc(2027, 3, 10, 12, 0, 0));
  datas().SaveDatas();
  datas().coins(42);
  platform::Object::Destroy(ApplicationManager::singleton()->gameObject());
  world().Step();
  EXPECT_EQ(ReadRecord().coins, 42u);
}

class RemindersTest : public GameFixture {
 protected:
  std::vector<platform::ScheduledNotification> Scheduled() { return devices().notifications->Scheduled(); }
};

TEST_F(RemindersTest, PausingSchedulesAWeekOfRemindersAtNineLocalTime) {
  // 22:00 on 10 March in a zone five hours behind UTC (03:00 UTC on the 11th).
  Launch(Utc(2027, 3, 11, 3, 0, 0), -5 * kHours);
  platform::Localization::LoadTable("en", {{"notification_1_title", "Case one"},
                                           {"notification_1_body", "Body one"},
                                           {"notification_2_title", "Case two"},
                                           {"notification_2_body", "Body two"},
                                           {"notification_3_title", "Case three"},
                                           {"notification_3_body", "Body three"},
                                           {"notification_4_title", "Case four"},
                                           {"notification_4_body", "Body four"}});
  platform::Localization::SetLanguage("en");
  world().engine().SetPaused(true);

  const std::vector<platform::ScheduledNotification> reminders = Scheduled();
  ASSERT_EQ(reminders.size(), 7u);
  const char* const titles[] = {"Case one", "Case two", "Case three", "Case four"};  // by day of year mod 4
  for (int k = 1; k <= 7; ++k) {
    const platform::ScheduledNotification& reminder = reminders[static_cast<size_t>(k - 1)];
    // Local 09:00 of 10 March + k days is 14:00 UTC of the same date.
    EXPECT_EQ(reminder.deliveryTime, Utc(2027, 3, 10 + k, 14, 0, 0)) << k;
    const int dayOfYear = DateTime::FromCalendar(2027, 3, 10 + k).DayOfYear();
    EXPECT_EQ(reminder.title, titles[dayOfYear % 4]) << k;
    EXPECT_EQ(reminder.channel, "dailyMission");
    EXPECT_EQ(reminder.largeIcon, "icon");
  }
  EXPECT_EQ(reminders[0].body, "Body three") << "11 March is day 70: 70 mod 4 + 1 = 3";
}

TEST_F(RemindersTest, TheChannelIsRegisteredAtStartUp) {
  Launch(Utc(2027, 3, 10, 12, 0, 0));
  const std::vector<platform::NotificationChannel> channels = devices().notifications->Channels();
  ASSERT_EQ(channels.size(), 1u);
  EXPECT_EQ(channels[0].id, "dailyMission");
  EXPECT_EQ(channels[0].name, "Daily Missions");
  EXPECT_EQ(channels[0].description, "Daily missions ");
}

TEST_F(RemindersTest, EachScheduleReplacesTheLastOne) {
  Launch(Utc(2027, 3, 10, 12, 0, 0));
  world().engine().SetPaused(true);
  world().engine().SetPaused(false);
  world().clock().SetUtc(Utc(2027, 3, 12, 12, 0, 0));
  world().engine().SetPaused(true);
  const std::vector<platform::ScheduledNotification> reminders = Scheduled();
  ASSERT_EQ(reminders.size(), 7u);
  EXPECT_EQ(reminders.front().deliveryTime, Utc(2027, 3, 13, 9, 0, 0));
}

// The desktop keeps the schedule in a file of the data folder, as the game does on a desktop.
class ReminderFileTest : public RemindersTest {
 protected:
  void LaunchWithFile(int64_t utc) {
    StartWorld(utc);
    KeepScheduleInFile();
    Boot();
  }
  // A restart reads the schedule back from the file, as a new process would.
  void RelaunchWithFile(int64_t utc) {
    world().engine().Quit();
    world().Restart();
    KeepScheduleInFile();
    world().clock().SetUtc(utc);
    Boot();
  }
  void KeepScheduleInFile() {
    devices().notifications = std::make_unique<platform::DesktopNotifications>(world().dataDir());
    platform::Engine::Provide<platform::DeviceServices>(&devices());
  }
  size_t RemindersInFile() {
    return platform::DesktopNotifications(world().dataDir()).Scheduled().size();
  }
};

TEST_F(ReminderFileTest, QuittingWritesTheWeekOnceAndNotAgainOnTheDayItWasWritten) {
  LaunchWithFile(Utc(2027, 3, 10, 12, 0, 0));
  support::FileWrites writes(world().dataDir());
  world().engine().SetPaused(true);
  world().engine().Quit();
  EXPECT_EQ(writes.Of("notifications.json"), 1) << "going to the background, then quitting";
  EXPECT_EQ(RemindersInFile(), 7u);

  RelaunchWithFile(Utc(2027, 3, 10, 20, 0, 0));
  world().engine().Quit();
  EXPECT_EQ(writes.Of("notifications.json"), 1) << "the same week is already in the file";

  RelaunchWithFile(Utc(2027, 3, 11, 8, 0, 0));
  world().engine().Quit();
  EXPECT_EQ(writes.Of("notifications.json"), 2) << "a day later the week moves on by a day";
  const std::vector<platform::ScheduledNotification> reminders = Scheduled();
  ASSERT_EQ(reminders.size(), 7u);
  EXPECT_EQ(reminders.front().deliveryTime, Utc(2027, 3, 12, 9, 0, 0));
  EXPECT_EQ(RemindersInFile(), 7u);
}

TEST_F(RemindersTest, NothingIsScheduledBeforeTheStartUpHasRun) {
  StartWorld(Utc(2027, 3, 10, 12, 0, 0));
  world().engine().LoadSceneNow(0);
  world().engine().SetPaused(true);
  EXPECT_TRUE(Scheduled().empty());
}

}  // namespace
