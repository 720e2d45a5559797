#pragma once
// Where the game's time comes from: real time in the window, a manual clock in tests.
// UTC and local time come from the same clock, so tests set the date, the time and the
// time zone.
#include <cstdint>
#include <functional>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // Monotonic seconds since the clock started.
  virtual double Seconds() const = 0;
  // Microseconds since 1970-01-01 00:00 UTC.
  virtual int64_t UtcMicros() const = 0;
  // Offset of local time from UTC at that UTC instant, in seconds.
  virtual int32_t LocalOffsetSeconds(int64_t utcSeconds) const = 0;
};

// Wall-clock time; optionally shifted so that "now" starts at a chosen local time.
class SystemClock : public Clock {
 public:
  SystemClock();
  double Seconds() const override;
  int64_t UtcMicros() const override;
  int32_t LocalOffsetSeconds(int64_t utcSeconds) const override;
  // Makes the clock read this local time now (seconds since 1970 as a local calendar time).
  void StartAtLocal(int64_t localSeconds);

 private:
  int64_t m_startSteady;
  int64_t m_shiftMicros = 0;
};

// Advances only when told; the time zone is a fixed offset or a rule set by the test.
class ManualClock : public Clock {
 public:
  explicit ManualClock(int64_t utcSeconds = 1798761600 /* 2027-01-01 00:00 UTC */);
  double Seconds() const override { return m_seconds; }
  int64_t UtcMicros() const override { return m_utcMicros; }
  int32_t LocalOffsetSeconds(int64_t utcSeconds) const override;

  void Advance(double seconds);
  void SetUtc(int64_t utcSeconds);
  // Sets the UTC clock so that local time reads this calendar time now.
  void SetLocal(int64_t localSeconds);
  void SetTimeZoneOffset(int32_t seconds);
  void SetTimeZoneRule(std::function<int32_t(int64_t)> rule);

 private:
  double m_seconds = 0;
  int64_t m_utcMicros;
  int32_t m_offset = 0;
  std::function<int32_t(int64_t)> m_rule;
};

}  // namespace platform
