#include "platform/core/DateTime.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Engine.h"

namespace platform {
namespace {

struct Civil {
  int year, month, day;
};

// Howard Hinnant's days-from-civil and civil-from-days, valid for the whole proleptic calendar.
Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

int64_t DateTime::DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + static_cast<unsigned>(d) - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

DateTime::DateTime(int64_t seconds, DateTimeKind kind, int32_t micros)
    : m_seconds(seconds), m_micros(micros), m_kind(kind) {}

DateTime DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
  return DateTime(DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second, kind);
}

int32_t DateTime::LocalOffsetAt(int64_t utcSeconds) {
  Engine* engine = Engine::TryGet();
  return engine ? engine->clock().LocalOffsetSeconds(utcSeconds) : 0;
}

DateTime DateTime::UtcNow() {
  Engine* engine = Engine::TryGet();
  int64_t micros = engine ? engine->clock().UtcMicros() : 0;
  int64_t s = FloorDiv(micros, 1000000);
  return DateTime(s, DateTimeKind::Utc, static_cast<int32_t>(micros - s * 1000000));
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::ToLocalTime() const {
  if (m_kind == DateTimeKind::Local) return *this;
  return DateTime(m_seconds + LocalOffsetAt(m_seconds), DateTimeKind::Local, m_micros);
}

DateTime DateTime::ToUniversalTime() const {
  if (m_kind == DateTimeKind::Utc) return *this;
  int64_t utc = m_seconds - LocalOffsetAt(m_seconds);
  utc = m_seconds - LocalOffsetAt(utc);
  return DateTime(utc, DateTimeKind::Utc, m_micros);
}

int DateTime::Year() const { return CivilFromDays(FloorDiv(m_seconds, 86400)).year; }
int DateTime::Month() const { return CivilFromDays(FloorDiv(m_seconds, 86400)).month; }
int DateTime::Day() const { return CivilFromDays(FloorDiv(m_seconds, 86400)).day; }
int DateTime::Hour() const { return static_cast<int>((m_seconds - FloorDiv(m_seconds, 86400) * 86400) / 3600); }
int DateTime::Minute() const { return static_cast<int>((m_seconds - FloorDiv(m_seconds, 3600) * 3600) / 60); }
int DateTime::Second() const { return static_cast<int>(m_seconds - FloorDiv(m_seconds, 60) * 60); }

DayOfWeek DateTime::GetDayOfWeek() const {
  int64_t days = FloorDiv(m_seconds, 86400);
  // 1970-01-01 was a Thursday.
  return static_cast<DayOfWeek>(((days % 7) + 7 + 4) % 7);
}

int DateTime::DayOfYear() const {
  int64_t days = FloorDiv(m_seconds, 86400);
  return static_cast<int>(days - DaysFromCivil(Year(), 1, 1)) + 1;
}

DateTime DateTime::Date() const { return DateTime(FloorDiv(m_seconds, 86400) * 86400, m_kind); }

DateTime DateTime::AddSeconds(double seconds) const {
  int64_t total = m_seconds * 1000000 + m_micros + static_cast<int64_t>(std::llround(seconds * 1e6));
  int64_t s = FloorDiv(total, 1000000);
  return DateTime(s, m_kind, static_cast<int32_t>(total - s * 1000000));
}

std::string DateTime::ToIsoString() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(), Second());
  return buf;
}

std::optional<DateTime> DateTime::ParseIso(const std::string& text, DateTimeKind kind) {
  int y, mo, d, h = 0, mi = 0, s = 0;
  char tail = 0;
  int n = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail);
  if (n != 6 && n != 3) {
    n = std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &mo, &d, &tail);
    if (n != 3) return std::nullopt;
  }
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60)
    return std::nullopt;
  DateTime result = FromCalendar(y, mo, d, h, mi, s, kind);
  if (result.Day() != d) return std::nullopt;  // 31 April and the like
  return result;
}

}  // namespace platform
