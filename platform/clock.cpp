// The system clock and the fake clock of the tests.
#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

namespace zel::pc {

// Implements the real clock on the system's clocks and a fake one on a counter. Intervals come
// from the steady clock, so changes to the system time do not disturb them, while the time of day
// comes from the system clock in local time. The fake clock's three methods share one counter
// under a mutex, and only a sleep moves it.
std::int64_t SystemClock::NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

double SystemClock::TimeOfDaySeconds() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  double fraction =
      duration_cast<microseconds>(now.time_since_epoch()).count() % 1'000'000 / 1e6;
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

void SystemClock::SleepMs(std::int64_t ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

FakeClock::FakeClock(double startOfDaySeconds) : startOfDay_(startOfDaySeconds) {}

std::int64_t FakeClock::NowMs() {
  std::lock_guard lock(mutex_);
  return nowMs_;
}

double FakeClock::TimeOfDaySeconds() {
  std::lock_guard lock(mutex_);
  // The remainder wraps past midnight: a start of 86399 s and 2000 ms slept give 1 s, not 86401.
  return std::fmod(startOfDay_ + nowMs_ / 1000.0, 86400.0);
}

void FakeClock::SleepMs(std::int64_t ms) {
  std::lock_guard lock(mutex_);
  if (ms > 0) nowMs_ += ms;
}

}  // namespace zel::pc
