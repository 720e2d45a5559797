#include <gtest/gtest.h>

#include "platform/core/DateTime.h"
#include "support/TestEngine.h"

using platform::DateTime;
using platform::DateTimeKind;

TEST(DateTime, CalendarFieldsRoundTripAcrossYearEndsAndLeapDays) {
  struct Case {
    int y, m, d, h, mi, s;
    platform::DayOfWeek dow;
  };
  const Case cases[] = {
      {1970, 1, 1, 0, 0, 0, platform::DayOfWeek::Thursday},
      {2026, 12, 31, 23, 59, 59, platform::DayOfWeek::Thursday},
      {2027, 1, 1, 0, 0, 0, platform::DayOfWeek::Friday},
      {2028, 2, 29, 12, 30, 0, platform::DayOfWeek::Tuesday},
      {1969, 12, 31, 23, 0, 0, platform::DayOfWeek::Wednesday},
  };
  for (const Case& c : cases) {
    DateTime t = DateTime::FromCalendar(c.y, c.m, c.d, c.h, c.mi, c.s, DateTimeKind::Utc);
    EXPECT_EQ(t.Year(), c.y);
    EXPECT_EQ(t.Month(), c.m);
    EXPECT_EQ(t.Day(), c.d);
    EXPECT_EQ(t.Hour(), c.h);
    EXPECT_EQ(t.Minute(), c.mi);
    EXPECT_EQ(t.Second(), c.s);
    EXPECT_EQ(t.GetDayOfWeek(), c.dow) << t.ToIsoString();
  }
  EXPECT_EQ(DateTime::FromCalendar(2026, 12, 31, 23, 59, 59, DateTimeKind::Utc).AddSeconds(1).ToIsoString(),
            "2027-01-01T00:00:00");
}

TEST(DateTime, LocalTimeFollowsTheClocksTimeZone) {
  support::TestEngineOptions opts;
  opts.utcSeconds = DateTime::FromCalendar(2026, 12, 24, 22, 30, 0, DateTimeKind::Utc).Seconds();
  opts.timeZoneOffsetSeconds = 8 * 3600;
  support::TestEngine world(opts);
  DateTime now = DateTime::Now();
  EXPECT_EQ(now.ToIsoString(), "2026-12-25T06:30:00");
  EXPECT_EQ(now.Date().ToIsoString(), "2026-12-25T00:00:00");
  EXPECT_EQ(now.ToUniversalTime().ToIsoString(), "2026-12-24T22:30:00");
  world.clock().SetTimeZoneOffset(-5 * 3600);
  EXPECT_EQ(DateTime::Now().ToIsoString(), "2026-12-24T17:30:00");
  world.clock().SetLocal(DateTime::FromCalendar(2026, 12, 24, 8, 59, 0).Seconds());
  EXPECT_EQ(DateTime::Now().ToIsoString(), "2026-12-24T08:59:00");
  EXPECT_EQ(DateTime::UtcNow().ToIsoString(), "2026-12-24T13:59:00");
}

TEST(DateTime, ParsesTheCommandLineFormAndRefusesNonsense) {
  ASSERT_TRUE(DateTime::ParseIso("2026-12-24T08:59:00"));
  EXPECT_EQ(DateTime::ParseIso("2026-12-24T08:59:00")->Hour(), 8);
  EXPECT_TRUE(DateTime::ParseIso("2026-12-24"));
  for (const char* bad : {"", "tomorrow", "2026-13-01T00:00:00", "2026-04-31T00:00:00", "2026-12-24T25:00:00",
                          "2026-12-24T08:59:00junk"}) {
    EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
  }
}

TEST(Time, DeltaIsCappedAndScaledWhileRealTimeRunsOn) {
  support::TestEngine world;
  world.Step(1, 1.0);  // a long stall
  EXPECT_NEAR(platform::Time::deltaTime(), 1.0 / 3.0, 1e-5);
  EXPECT_NEAR(platform::Time::unscaledDeltaTime(), 1.0, 1e-5);
  platform::Time::SetTimeScale(0.5f);
  world.Step(1, 0.1);
  EXPECT_NEAR(platform::Time::deltaTime(), 0.05, 1e-5);
  EXPECT_NEAR(platform::Time::realtimeSinceStartup(), 1.1, 1e-4);
  EXPECT_EQ(platform::Time::frameCount(), 2);
}
