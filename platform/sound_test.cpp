// The speaker: sequences on the worker thread in order, the foreground
// waiting for what is queued, and the bell at most once a quarter second.
#include "platform/sound.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <mutex>

namespace zel::pc {
namespace {

// Notes every start and stop, from whichever thread.
class LoggingOutput final : public ToneOutput {
 public:
  explicit LoggingOutput(std::vector<int>& log, std::mutex& m) : log_(log), mutex_(m) {}
  void Start(int hz) override {
    std::lock_guard lock(mutex_);
    log_.push_back(hz);
  }
  void Stop() override {
    std::lock_guard lock(mutex_);
    log_.push_back(0);
  }

 private:
  std::vector<int>& log_;
  std::mutex& mutex_;
};

TEST(SoundPlayer, BackgroundSequencesPlayInOrderOnTheWorker) {
  FakeClock clock;
  std::vector<int> log;
  std::mutex m;
  {
    SoundPlayer player(std::make_unique<LoggingOutput>(log, m), clock,
                       SoundPlayer::Mode::kThreaded);
    player.PlayBackground({{440, 100}, {0, 50}, {880, 100}});
    player.PlayBackground({{220, 10}});
    player.Play({{660, 20}});  // waits for the two before it and for itself
    EXPECT_EQ(player.Played(),
              (std::vector<Tone>{{440, 100}, {0, 50}, {880, 100}, {220, 10}, {660, 20}}));
    EXPECT_EQ(clock.NowMs(), 280);
    player.PlayBackground({{100, 5}});
  }  // the destructor lets the last tune end
  std::lock_guard lock(m);
  EXPECT_EQ(log, (std::vector<int>{440, 0, 880, 0, 220, 0, 660, 0, 100, 0, 0}));
}

TEST(BellOutput, RingsAtMostOnceAQuarterSecond) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  FakeClock clock;
  BellOutput bell(pipeFds[1], clock);
  for (int step = 0; step < 12; ++step) {  // a tone every 50 ms for 600 ms
    bell.Start(900);
    clock.Advance(50);
  }
  close(pipeFds[1]);
  char buffer[32];
  ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
  close(pipeFds[0]);
  EXPECT_EQ(n, 3);  // at 0, 250 and 500 ms
  EXPECT_EQ(std::string(buffer, 3), "\a\a\a");
}

}  // namespace
}  // namespace zel::pc
