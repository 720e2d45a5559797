#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/device/DesktopNotifications.h"
#include "platform/device/MemoryNotifications.h"
#include "support/FileWrites.h"
#include "support/TestWorld.h"

namespace {

using platform::DesktopNotifications;
using platform::Json;
using platform::NotificationChannel;
using platform::ScheduledNotification;

constexpr int64_t kNewYear2027 = 1798761600;  // 2027-01-01 00:00 UTC

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

ScheduledNotification Reminder(int64_t when, const std::string& title = "Case waiting") {
  ScheduledNotification n;
  n.channel = "dailyMission";
  n.title = title;
  n.body = "A new case is on your desk";
  n.deliveryTime = when;
  n.largeIcon = "icon";
  return n;
}

class NotificationsTest : public testing::Test {
 protected:
  void SetUp() override { platform::Log::SetConsole(false); }

  DesktopNotifications& Service() {
    if (!m_service) {
      m_service = std::make_unique<DesktopNotifications>(m_dir.path());
      m_service->RegisterChannel(
          {"dailyMission", "Daily Missions", platform::NotificationImportance::Default, "Daily missions "});
    }
    return *m_service;
  }
  Json FileContents() const { return Json::parse(ReadText(m_dir.File("notifications.json"))); }
  void Restart() { m_service.reset(); }

  support::TempDir m_dir;
  std::unique_ptr<DesktopNotifications> m_service;
};

TEST_F(NotificationsTest, EachScheduledReminderIsInTheFileWithItsUtcDeliveryTime) {
  Service().Schedule(Reminder(kNewYear2027 + 9 * 3600));
  Service().Schedule(Reminder(kNewYear2027 + 33 * 3600, "Second"));

  Json file = FileContents();
  ASSERT_EQ(file.size(), 2u);
  EXPECT_EQ(file[0]["channel"], "dailyMission");
  EXPECT_EQ(file[0]["title"], "Case waiting");
  EXPECT_EQ(file[0]["body"], "A new case is on your desk");
  EXPECT_EQ(file[0]["largeIcon"], "icon");
  EXPECT_EQ(file[0]["deliveryTime"], "2027-01-01T09:00:00Z");
  EXPECT_EQ(file[1]["deliveryTime"], "2027-01-02T09:00:00Z");
  EXPECT_NE(file[0]["id"], file[1]["id"]);
}

TEST_F(NotificationsTest, CancelAllLeavesAnEmptyListAndNoTemporaryFiles) {
  Service().Schedule(Reminder(kNewYear2027));
  Service().CancelAll();

  EXPECT_EQ(FileContents(), Json::array());
  EXPECT_TRUE(Service().Scheduled().empty());
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(m_dir.path())) ++files;
  EXPECT_EQ(files, 1);
}

TEST_F(NotificationsTest, AnIdInUseReplacesTheEarlierNotification) {
  ScheduledNotification first = Reminder(kNewYear2027, "Old");
  first.id = 7;
  ScheduledNotification second = Reminder(kNewYear2027 + 60, "New");
  second.id = 7;
  EXPECT_EQ(Service().Schedule(first), 7);
  EXPECT_EQ(Service().Schedule(second), 7);
  // A fresh id never collides with a given one.
  EXPECT_EQ(Service().Schedule(Reminder(kNewYear2027)), 8);

  auto scheduled = Service().Scheduled();
  ASSERT_EQ(scheduled.size(), 2u);
  EXPECT_EQ(scheduled[0].title, "New");
  EXPECT_EQ(FileContents()[0]["title"], "New");
}

TEST_F(NotificationsTest, AReplacementIsWrittenOnceAndTheSameListAgainNotAtAll) {
  Service().Schedule(Reminder(kNewYear2027, "Last week"));
  const std::vector<ScheduledNotification> week = {Reminder(kNewYear2027 + 9 * 3600),
                                                   Reminder(kNewYear2027 + 33 * 3600, "Second")};
  support::FileWrites writes(m_dir.path());

  Service().ReplaceAll(week);
  EXPECT_EQ(writes.Of("notifications.json"), 1);
  Json file = FileContents();
  ASSERT_EQ(file.size(), 2u);
  EXPECT_EQ(file[0]["title"], "Case waiting");
  EXPECT_EQ(file[1]["title"], "Second");
  EXPECT_EQ(file[0]["id"], 1) << "nothing else is scheduled: ids count from 1 again";
  EXPECT_EQ(file[1]["id"], 2);

  Service().ReplaceAll(week);
  Restart();
  Service().ReplaceAll(week);
  EXPECT_EQ(writes.Of("notifications.json"), 1) << "the list the file already holds";

  Service().ReplaceAll({});
  EXPECT_EQ(writes.Of("notifications.json"), 2);
  EXPECT_EQ(FileContents(), Json::array());
}

TEST_F(NotificationsTest, ANotificationForAnUnknownChannelIsDroppedWithAWarning) {
  platform::LogCapture logs;
  ScheduledNotification stray = Reminder(kNewYear2027);
  stray.channel = "news";

  EXPECT_EQ(Service().Schedule(stray), 0);
  EXPECT_TRUE(Service().Scheduled().empty());
  EXPECT_FALSE(std::filesystem::exists(m_dir.File("notifications.json")));
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Warning, "no channel 'news'"));
}

TEST_F(NotificationsTest, RegisteringAChannelAgainUpdatesIt) {
  platform::MemoryNotifications memory;
  memory.RegisterChannel({"dailyMission", "Daily", platform::NotificationImportance::Low, ""});
  memory.RegisterChannel({"dailyMission", "Daily Missions", platform::NotificationImportance::High, "Daily missions "});

  auto channels = memory.Channels();
  ASSERT_EQ(channels.size(), 1u);
  EXPECT_EQ(channels[0].name, "Daily Missions");
  EXPECT_EQ(channels[0].importance, platform::NotificationImportance::High);
}

TEST_F(NotificationsTest, ARestartReadsTheScheduleBackAndKeepsCountingIds) {
  Service().Schedule(Reminder(kNewYear2027 + 9 * 3600));
  Restart();

  auto scheduled = Service().Scheduled();
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_EQ(scheduled[0].deliveryTime, kNewYear2027 + 9 * 3600);
  EXPECT_EQ(scheduled[0].largeIcon, "icon");
  EXPECT_EQ(Service().Schedule(Reminder(kNewYear2027)), scheduled[0].id + 1);
}

// The files of the folder whose names start with `prefix`, sorted.
std::vector<std::string> FilesStartingWith(const std::string& folder, const std::string& prefix) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(NotificationsTest, AnUnreadableFileIsKeptAsideWithOneErrorLineAndTheScheduleStartsEmpty) {
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"not JSON", "[{\"id\": 3, \"deliveryTime\": \"next tuesday\"}, 42"},
      {"not a list", "{\"id\": 3}"},
      {"nested past the limit",
       "[{\"id\": 1, \"title\": " + std::string(100000, '[') + std::string(100000, ']') + "}]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    std::filesystem::remove_all(m_dir.path());
    std::filesystem::create_directories(m_dir.path());
    {
      std::ofstream out(m_dir.File("notifications.json"));
      out << c.text;
    }
    platform::LogCapture logs;
    EXPECT_TRUE(Service().Scheduled().empty());
    ASSERT_EQ(logs.Lines().size(), 1u);
    EXPECT_EQ(logs.Lines()[0].level, platform::LogLevel::Error);
    const std::vector<std::string> kept = FilesStartingWith(m_dir.path(), "notifications.json.corrupt-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(logs.Lines()[0].text.find(kept[0]), std::string::npos) << logs.Lines()[0].text;
    EXPECT_EQ(ReadText(m_dir.File(kept[0])), c.text);

    Service().Schedule(Reminder(kNewYear2027));
    EXPECT_EQ(FileContents().size(), 1u);
    EXPECT_EQ(ReadText(m_dir.File(kept[0])), c.text);
  }
}

TEST_F(NotificationsTest, StartingRemovesWhatInterruptedWritesLeftBesideTheFile) {
  Service().Schedule(Reminder(kNewYear2027));
  Restart();
  for (const char* name : {"notifications.json.tmp-Ab12Cd", "notifications.json.tmp-000000"}) {
    std::ofstream(m_dir.File(name)) << "[{\"id\": 1,";
  }
  EXPECT_EQ(Service().Scheduled().size(), 1u);
  EXPECT_EQ(FilesStartingWith(m_dir.path(), "notifications.json"), std::vector<std::string>{"notifications.json"});
}

TEST_F(NotificationsTest, AnEntryThatIsNoNotificationIsSkippedAndTheOthersKept) {
  {
    std::ofstream out(m_dir.File("notifications.json"));
    out << "[{\"id\": 3, \"deliveryTime\": \"next tuesday\"}, 42, "
           "{\"id\": 4, \"channel\": \"dailyMission\", \"deliveryTime\": \"2027-01-01T09:00:00Z\"}]";
  }
  platform::LogCapture logs;
  ASSERT_EQ(Service().Scheduled().size(), 1u);
  EXPECT_EQ(Service().Scheduled()[0].id, 4);
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Warning, "notifications.json"));
  EXPECT_TRUE(FilesStartingWith(m_dir.path(), "notifications.json.").empty());
}

TEST(NotificationEntryTest, EntriesThatCannotBeNotificationsAreRejected) {
  const char* const entries[] = {
      R"("text")",
      R"({"channel": "dailyMission", "deliveryTime": "2027-01-01T09:00:00Z"})",
      R"({"id": 0, "deliveryTime": "2027-01-01T09:00:00Z"})",
      R"({"id": 2, "deliveryTime": "2027-01-01T09:00:00"})",
      R"({"id": 2, "deliveryTime": "2027-02-30T09:00:00Z"})",
  };
  for (const char* entry : entries) {
    ScheduledNotification n;
    EXPECT_FALSE(DesktopNotifications::FromJson(Json::parse(entry), n)) << entry;
  }
  ScheduledNotification n;
  ASSERT_TRUE(DesktopNotifications::FromJson(Json::parse(R"({"id": 2, "deliveryTime": "1970-01-01T00:01:00Z"})"), n));
  EXPECT_EQ(n.deliveryTime, 60);
}

}  // namespace
