#include "platform/core/Clock.h"

#include <chrono>
#include <ctime>

namespace platform {
namespace {

int64_t SteadyMicros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemMicros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

SystemClock::SystemClock() : m_startSteady(SteadyMicros()) {}

double SystemClock::Seconds() const { return (SteadyMicros() - m_startSteady) / 1e6; }

int64_t SystemClock::UtcMicros() const { return SystemMicros() + m_shiftMicros; }

int32_t SystemClock::LocalOffsetSeconds(int64_t utcSeconds) const {
  std::time_t t = static_cast<std::time_t>(utcSeconds);
  std::tm local{};
  localtime_r(&t, &local);
  return static_cast<int32_t>(local.tm_gmtoff);
}

void SystemClock::StartAtLocal(int64_t localSeconds) {
  m_shiftMicros = 0;
  // The offset depends on the instant; one refinement settles it except within an hour of a change.
  int64_t utc = localSeconds - LocalOffsetSeconds(localSeconds);
  utc = localSeconds - LocalOffsetSeconds(utc);
  m_shiftMicros = utc * 1000000 - SystemMicros();
}

ManualClock::ManualClock(int64_t utcSeconds) : m_utcMicros(utcSeconds * 1000000) {}

int32_t ManualClock::LocalOffsetSeconds(int64_t utcSeconds) const { return m_rule ? m_rule(utcSeconds) : m_offset; }

void ManualClock::Advance(double seconds) {
  if (seconds <= 0) return;
  m_seconds += seconds;
  m_utcMicros += static_cast<int64_t>(seconds * 1e6 + 0.5);
}

void ManualClock::SetUtc(int64_t utcSeconds) { m_utcMicros = utcSeconds * 1000000; }

void ManualClock::SetLocal(int64_t localSeconds) {
  int64_t utc = localSeconds - LocalOffsetSeconds(localSeconds);
  utc = localSeconds - LocalOffsetSeconds(utc);
  SetUtc(utc);
}

void ManualClock::SetTimeZoneOffset(int32_t seconds) {
  m_rule = nullptr;
  m_offset = seconds;
}

void ManualClock::SetTimeZoneRule(std::function<int32_t(int64_t)> rule) { m_rule = std::move(rule); }

}  // namespace platform
