#pragma once
// A calendar instant, in UTC or local time, read from the engine's clock.
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

enum class DateTimeKind { Utc, Local };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  DateTime() = default;
  // `seconds` and `micros` count from 1970-01-01 00:00 of the kind's calendar.
  DateTime(int64_t seconds, DateTimeKind kind, int32_t micros = 0);
  static DateTime FromCalendar(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                               DateTimeKind kind = DateTimeKind::Local);

  static DateTime UtcNow();
  static DateTime Now();
  static DateTime Today() { return Now().Date(); }
  // Local offset (seconds) that the engine's clock gives at this UTC instant.
  static int32_t LocalOffsetAt(int64_t utcSeconds);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const { return m_micros / 1000; }
  DayOfWeek GetDayOfWeek() const;
  int DayOfYear() const;
  DateTimeKind Kind() const { return m_kind; }

  DateTime Date() const;  // midnight of the same day
  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60.0); }
  DateTime AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
  DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  // Seconds of the kind's calendar since 1970-01-01 00:00 (fractional).
  double TotalSeconds() const { return static_cast<double>(m_seconds) + m_micros / 1e6; }
  int64_t Seconds() const { return m_seconds; }
  // Seconds between two instants of the same kind.
  double SecondsSince(const DateTime& earlier) const { return TotalSeconds() - earlier.TotalSeconds(); }

  // "2026-12-24T08:59:00"
  std::string ToIsoString() const;
  static std::optional<DateTime> ParseIso(const std::string& text, DateTimeKind kind = DateTimeKind::Local);

  bool operator==(const DateTime& o) const { return m_seconds == o.m_seconds && m_micros == o.m_micros; }
  auto operator<=>(const DateTime& o) const {
    if (m_seconds != o.m_seconds) return m_seconds <=> o.m_seconds;
    return m_micros <=> o.m_micros;
  }

  static int64_t DaysFromCivil(int year, int month, int day);

 private:
  int64_t m_seconds = 0;
  int32_t m_micros = 0;
  DateTimeKind m_kind = DateTimeKind::Utc;
};

}  // namespace platform
