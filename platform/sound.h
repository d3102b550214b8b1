// The speaker: tones of a frequency and length, alone or as a sequence that
// plays in the foreground (the caller waits) or in the background (queued on
// one worker thread, behind the sequences before it).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/clock.h"

namespace zel::pc {

// One tone: frequency in Hz (0 = silence) for ms milliseconds.
struct Tone {
  int hz = 0;
  int ms = 0;
  friend bool operator==(const Tone&, const Tone&) = default;
};

// What makes the sound. Start sounds a frequency until Stop; the player does
// the timing.
class ToneOutput {
 public:
  virtual ~ToneOutput() = default;
  virtual void Start(int hz) = 0;
  virtual void Stop() = 0;
};

// Nothing sounds.
class SilentOutput final : public ToneOutput {
 public:
  void Start(int) override {}
  void Stop() override {}
};

// The Linux console's tone generator (KIOCSOUND on the console's descriptor).
class ConsoleToneOutput final : public ToneOutput {
 public:
  explicit ConsoleToneOutput(int fd) : fd_(fd) {}
  void Start(int hz) override;
  void Stop() override;
  // Whether `fd` is a Linux virtual console that takes tone requests.
  static bool Usable(int fd);

 private:
  int fd_;
};

// The terminal bell (BEL written to `fd`) for a tone, at most one every
// quarter second.
class BellOutput final : public ToneOutput {
 public:
  BellOutput(int fd, Clock& clock) : fd_(fd), clock_(clock) {}
  void Start(int hz) override;
  void Stop() override {}

 private:
  int fd_;
  Clock& clock_;
  std::int64_t lastBellMs_ = -1'000'000;
};

// Plays tones and sequences on one output. Threaded: background sequences
// play on a worker thread. Synchronous (for tests): every sequence plays at
// once in the caller's thread on the given clock, and is recorded.
class SoundPlayer {
 public:
  enum class Mode { kThreaded, kSynchronous };
  SoundPlayer(std::unique_ptr<ToneOutput> output, Clock& clock, Mode mode);
  ~SoundPlayer();  // waits for queued sound, then stops the worker
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Plays the sequence; the caller waits until it (and everything queued
  // before it) has sounded.
  void Play(const std::vector<Tone>& tones);
  // Queues the sequence and returns at once.
  void PlayBackground(const std::vector<Tone>& tones);
  // Waits until every queued sequence has sounded.
  void WaitUntilQuiet();
  // Drops what is queued and silences the output (for an abrupt end).
  void StopNow();

  // Every tone played so far, in order (kept in both modes).
  std::vector<Tone> Played() const;
  void ClearPlayed();

 private:
  void Sound(const Tone& tone);
  void Worker();

  std::unique_ptr<ToneOutput> output_;
  Clock& clock_;
  Mode mode_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::vector<Tone>> queue_;
  bool busy_ = false;
  bool stopping_ = false;
  std::vector<Tone> played_;
  std::thread worker_;
};

}  // namespace zel::pc
