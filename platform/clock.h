// The clock: milliseconds of a steady clock, the time of day, and waits that
// sleep (never spin). The in-memory machine's clock only moves when waited on.
#pragma once

#include <cstdint>
#include <mutex>

namespace zel::pc {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds of a steady clock (start arbitrary).
  virtual std::int64_t NowMs() = 0;
  // Seconds since local midnight, as the PC's time of day.
  virtual double TimeOfDaySeconds() = 0;
  // Sleeps for ms milliseconds (nothing for ms <= 0).
  virtual void SleepMs(std::int64_t ms) = 0;
};

class SystemClock final : public Clock {
 public:
  std::int64_t NowMs() override;
  double TimeOfDaySeconds() override;
  void SleepMs(std::int64_t ms) override;
};

// A clock that advances only when slept on; starts at `startOfDaySeconds`
// after midnight. Safe to use from the sound worker and the program at once.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(double startOfDaySeconds = 12 * 3600.0);
  std::int64_t NowMs() override;
  double TimeOfDaySeconds() override;
  void SleepMs(std::int64_t ms) override;
  void Advance(std::int64_t ms) { SleepMs(ms); }

 private:
  std::mutex mutex_;
  std::int64_t nowMs_ = 0;
  double startOfDay_;
};

}  // namespace zel::pc
