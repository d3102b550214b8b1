// Tones on the console's tone generator, the terminal bell or nothing, and
// the player that times them.
#include "platform/sound.h"

#include <linux/kd.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace zel::pc {
namespace {

constexpr long kTimerHz = 1193180;  // the PC's timer input clock
constexpr std::int64_t kBellSpacingMs = 250;

}  // namespace

void ConsoleToneOutput::Start(int hz) {
  // The request takes a timer divisor, not a frequency: 440 Hz gives 1193180 / 440 = 2711, rounded
  // down. The check also prevents division by zero.
  if (hz > 0) ioctl(fd_, KIOCSOUND, static_cast<unsigned long>(kTimerHz / hz));
}

void ConsoleToneOutput::Stop() { ioctl(fd_, KIOCSOUND, 0UL); }

bool ConsoleToneOutput::Usable(int fd) {
  // The mode itself is not used; only a console descriptor answers this request.
  int mode = 0;
  return ioctl(fd, KDGETMODE, &mode) == 0;
}

void BellOutput::Start(int hz) {
  if (hz <= 0) return;
  std::int64_t now = clock_.NowMs();
  // A skipped tone does not restart the interval: tones at 0, 100 and 260 ms ring at 0 and 260.
  // The far negative start value lets the first tone ring with the clock at 0.
  if (now - lastBellMs_ < kBellSpacingMs) return;
  lastBellMs_ = now;
  [[maybe_unused]] ssize_t n = write(fd_, "\a", 1);
}

SoundPlayer::SoundPlayer(std::unique_ptr<ToneOutput> output, Clock& clock, Mode mode)
    : output_(std::move(output)), clock_(clock), mode_(mode) {
  if (mode_ == Mode::kThreaded) worker_ = std::thread([this] { Worker(); });
}

SoundPlayer::~SoundPlayer() {
  if (mode_ == Mode::kThreaded) {
    // Has to come before stopping_ is set and the thread joined, so that queued tunes finish
    // first.
    WaitUntilQuiet();
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
  }
  output_->Stop();
}

void SoundPlayer::Sound(const Tone& tone) {
  {
    std::lock_guard lock(mutex_);
    // Recorded when the tone starts, silences included. The lock is released before the sleep so
    // that other threads can queue meanwhile.
    played_.push_back(tone);
  }
  if (tone.hz > 0) output_->Start(tone.hz);
  clock_.SleepMs(tone.ms);
  if (tone.hz > 0) output_->Stop();
}

void SoundPlayer::Worker() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // Stopping alone does not end the loop while sequences remain queued.
    if (queue_.empty()) return;  // stopping, nothing left
    std::vector<Tone> tones = std::move(queue_.front());
    queue_.pop_front();
    // Set under the same lock as the pop, so WaitUntilQuiet cannot see an empty queue while this
    // sequence has yet to sound.
    busy_ = true;
    // Sound locks the same mutex, which is not recursive; holding it here would deadlock.
    lock.unlock();
    for (const Tone& t : tones) Sound(t);
    lock.lock();
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
}

void SoundPlayer::Play(const std::vector<Tone>& tones) {
  if (mode_ == Mode::kSynchronous) {
    for (const Tone& t : tones) Sound(t);
    return;
  }
  PlayBackground(tones);
  WaitUntilQuiet();
}

void SoundPlayer::PlayBackground(const std::vector<Tone>& tones) {
  if (mode_ == Mode::kSynchronous) {
    for (const Tone& t : tones) Sound(t);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(tones);
  }
  wake_.notify_one();
}

void SoundPlayer::WaitUntilQuiet() {
  if (mode_ == Mode::kSynchronous) return;
  std::unique_lock lock(mutex_);
  // Sequences that other threads queue during the wait prolong it too.
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void SoundPlayer::StopNow() {
  {
    std::lock_guard lock(mutex_);
    queue_.clear();
  }
  output_->Stop();
}

std::vector<Tone> SoundPlayer::Played() const {
  // Returns a copy made under the lock, because the worker may be appending.
  std::lock_guard lock(mutex_);
  return played_;
}

void SoundPlayer::ClearPlayed() {
  std::lock_guard lock(mutex_);
  played_.clear();
}

}  // namespace zel::pc
