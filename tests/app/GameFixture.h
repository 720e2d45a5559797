#pragma once
// The game booted for real: the content registered, scripted device services, a manual
// clock set by the test (date, time and time zone), and relaunches over the same folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ApplicationManager.h"
#include "content/Content.h"
#include "data/GameDatas.h"
#include "data/SaveFile.h"
#include "data/SavedDatas.h"
#include "platform/core/DateTime.h"
#include "platform/core/Engine.h"
#include "platform/setup/DeviceServices.h"
#include "support/TestWorld.h"

namespace apptest {

// UTC seconds of a UTC calendar time.
inline int64_t Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return platform::DateTime::FromCalendar(year, month, day, hour, minute, second, platform::DateTimeKind::Utc)
      .Seconds();
}

constexpr int32_t kHours = 3600;

class GameFixture : public ::testing::Test {
 protected:
  void TearDown() override {
    m_world.reset();
    platform::Engine::Provide<platform::DeviceServices>(nullptr);
  }

  // A fresh install (or whatever the folder holds) started at `utc`, booted until its
  // start-up has run. Frames take no time, so the clock reads exactly what the test set.
  void Launch(int64_t utc, int32_t zoneOffset = 0, platform::PublisherSettings publisher = {}) {
    StartWorld(utc, zoneOffset, std::move(publisher));
    Boot();
  }

  // The engine, the folder and the devices, before the game boots.
  void StartWorld(int64_t utc, int32_t zoneOffset = 0, platform::PublisherSettings publisher = {}) {
    m_devices = platform::DeviceServices::Scripted(publisher);
    platform::Engine::Provide<platform::DeviceServices>(&m_devices);
    support::TestWorldOptions options;
    options.utcSeconds = utc;
    options.timeZoneOffsetSeconds = zoneOffset;
    options.registerContent = content::RegisterAll;
    m_world = std::make_unique<support::TestWorld>(options);
  }

  // The game quits, then starts again over the same folder at `utc`.
  void Relaunch(int64_t utc) {
    world().engine().Quit();
    world().Restart();
    world().clock().SetUtc(utc);
    Boot();
  }

  void Boot() {
    world().engine().LoadSceneNow(0);
    ASSERT_TRUE(world().StepUntil([] { return ApplicationManager::utcInitialized(); }, 10, 0.0))
        << "the start-up did not finish";
  }

  // The game stops as the program stops it: the quit notifications, then the engine's
  // teardown (every object disabled and destroyed) while the device services are still there.
  void Quit() {
    world().engine().Quit();
    m_world.reset();
  }

  // Writes a progress record into the folder, as an earlier run would have left it.
  void WriteRecord(const SavedDatas& record) { SaveFile::InFolder(world().dataDir()).Write(record); }
  SavedDatas ReadRecord() {
    SavedDatas record;
    std::string error;
    EXPECT_TRUE(SaveFile::InFolder(world().dataDir()).Read(record, error)) << error;
    return record;
  }

  support::TestWorld& world() { return *m_world; }
  GameDatas& datas() { return *ApplicationManager::datas(); }
  platform::DeviceServices& devices() { return m_devices; }

 private:
  platform::DeviceServices m_devices;
  std::unique_ptr<support::TestWorld> m_world;
};

}  // namespace apptest
