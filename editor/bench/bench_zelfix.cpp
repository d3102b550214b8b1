// zelfix's screen speed (Google Benchmark): a key on a full text screen,
// from the key to its cells presented through ncurses into a pseudo
// terminal, and the T-D plot of the largest survey (5 spreads of 50
// geophones and 7 SPs): its first frame and one cursor blink, as braille
// cells and as sixel bytes.
#include <benchmark/benchmark.h>

#include <pty.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <clocale>
#include <curses.h>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "datafile/record_reader.h"
#include "interactive/files/data_set_from_file.h"
#include "editor/editor_main.h"
#include "interactive/startup/startup.h"
#include "interactive/startup/text_constants.h"
#include "editor/screens/shotpoint_screen.h"
#include "interactive/plot/td_plot.h"
#include "platform/graphics/graphics.h"
#include "platform/memory_machine.h"
#include "platform/terminal.h"

namespace zel::editor {
namespace {

using Clock = std::chrono::steady_clock;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The editor's data set of the largest survey, as the start-up and the
// reader leave it (colour scheme, no sounds, mode 12 with its font).
std::unique_ptr<EditorData> LargestSurvey() {
  auto d = std::make_unique<EditorData>();
  SharedItems& s = d->shared;
  BuildTextConstants(s);
  TakeDirectories(s);
  s.install.MonitorType = 0;
  s.install.SoundMode = -1;
  s.install.ScreenMode = 12;
  SetColours(s);
  FillMenuItems(*d);
  int status = 0;
  pc::Current().SetEnvironment("PATH", ZEL_BINARY_DIR);
  CheckFontFile(s, ProgramTexts{}, status);
  const datafile::ReadOutcome read =
      datafile::ReadDataFile(ReadFile(std::string(ZEL_SOURCE_DIR) + "/examples/largest.dat"));
  if (!read.Ok()) throw std::runtime_error("examples/largest.dat: " + read.Message());
  TakeRecords(*d, read.records);
  return d;
}

// Keys handed one at a time from the benchmark to the screen's thread: the
// screen's key read (which presents page 0 first) says it is waiting, then
// takes the key the benchmark gives.
class HandedKeys final : public pc::KeySource {
 public:
  bool Ready(int) override {
    waiting_.store(true, std::memory_order_release);
    while (!given_.load(std::memory_order_acquire))
      if (stop_.load(std::memory_order_acquire)) throw pc::KeyScriptExhausted();
    return true;
  }
  pc::Key Take() override {
    given_.store(false, std::memory_order_relaxed);
    return key_;
  }
  // Waits until the screen reads keys, then gives it one.
  void Give(pc::Key key) {
    WaitForScreen();
    waiting_.store(false, std::memory_order_relaxed);
    key_ = key;
    given_.store(true, std::memory_order_release);
  }
  void WaitForScreen() {
    while (!waiting_.load(std::memory_order_acquire)) {
    }
  }
  void Stop() { stop_.store(true, std::memory_order_release); }

 private:
  std::atomic<bool> waiting_{false}, given_{false}, stop_{false};
  pc::Key key_{};
};

// A pseudo terminal of 80 x 25 whose output is read away as fast as it
// comes, with an ncurses screen on its slave side.
struct PseudoTerminal {
  int master = -1, slave = -1;
  FILE* out = nullptr;
  FILE* in = nullptr;
  SCREEN* screen = nullptr;
  std::thread reader;
  std::atomic<long> bytes{0};

  PseudoTerminal() {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) throw std::runtime_error("no pseudo terminal");
    reader = std::thread([this] {
      char buffer[65536];
      for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;) bytes += n;
    });
    std::setlocale(LC_ALL, "C.UTF-8");
    out = fdopen(dup(slave), "w");
    in = fdopen(dup(slave), "r");
    screen = newterm("xterm-256color", out, in);
    if (!screen) throw std::runtime_error("ncurses cannot use xterm-256color");
    raw();
    noecho();
    nonl();
    start_color();
  }
  ~PseudoTerminal() {
    endwin();
    delscreen(screen);
    std::fclose(out);
    std::fclose(in);
    close(slave);  // the reader sees the end once every slave side is closed
    reader.join();
    close(master);
  }
};

// A machine whose page 0 goes to ncurses and whose keys come by hand.
class BenchMachine final : public pc::Machine {
 public:
  BenchMachine(std::unique_ptr<pc::KeySource> keys, std::unique_ptr<pc::Presenter> presenter,
               const std::string& root)
      : Machine(*pc::AdapterNamed("vga"), std::make_unique<pc::SystemClock>(), std::move(keys),
                std::move(presenter), std::make_unique<pc::SilentOutput>(),
                pc::SoundPlayer::Mode::kSynchronous, std::make_unique<pc::DriveFileSystem>(root, root),
                {}) {}
};

// The shotpoint screen of the largest survey (every row of its table
// filled), the keys of `cycle` over and over: each iteration is one key,
// from its arrival to page 0 presented on the terminal (the screen's next
// key read).
void KeyOnShotpointScreen(benchmark::State& state, std::vector<pc::Key> cycle) {
  pc::MemoryMachineScope memory;  // for the set-up's drive and environment
  std::unique_ptr<EditorData> d = LargestSurvey();
  PseudoTerminal terminal;
  auto keys = std::make_unique<HandedKeys>();
  HandedKeys* hand = keys.get();
  BenchMachine machine(std::move(keys), pc::MakeCursesPresenter(terminal.slave), memory->DriveCRoot());
  pc::Machine* before = pc::InstallMachine(&machine);
  std::thread screen([&] {
    try {
      EditShotpoints(*d);
    } catch (const pc::KeyScriptExhausted&) {
    }
  });
  hand->WaitForScreen();
  const long bytesBefore = terminal.bytes;
  std::size_t next = 0;
  for (auto _ : state) {
    hand->Give(cycle[next++ % cycle.size()]);
    hand->WaitForScreen();
  }
  state.counters["bytes_per_key"] =
      benchmark::Counter(static_cast<double>(terminal.bytes - bytesBefore), benchmark::Counter::kAvgIterations);
  hand->Stop();
  screen.join();
  pc::InstallMachine(before);
}

// The plot of the largest survey with the presenter of `kind` into a byte
// counter, on an 80 x 25 terminal of 8 x 16 pixel cells.
struct PlotRun {
  std::vector<Clock::time_point> shown;
  std::size_t bytes = 0;
};

PlotRun RunPlot(EditorData& d, graphics::PresenterKind kind, pc::MemoryMachine& pc, int blinks) {
  PlotRun run;
  graphics::CellPresenter cells;
  graphics::SixelPresenter sixel;
  std::string out;
  // What the terminal backend does with a frame: the changed braille cells
  // of an 80 x 25 terminal, or the changed band of a sixel image.
  pc.onGraphicsFrame = [&](const graphics::Framebuffer& fb, bool whole) {
    if (whole) {
      cells.Forget();
      sixel.Forget();
    }
    if (kind == graphics::PresenterKind::Cells) {
      run.bytes += cells.Present(fb, 80, 25).size() * sizeof(graphics::ChangedCell);
    } else {
      out.clear();
      sixel.Present(fb, out, {80, 25, 640, 400});
      run.bytes += out.size();
    }
    run.shown.push_back(Clock::now());
  };
  // Each blink phase is 110 ms of the fake clock; Esc leaves spread A after
  // `blinks` of them, and the other four at once.
  pc.TypeAfter(110 * blinks + 50, pc::keys::Esc);
  for (int s = 2; s <= 5; ++s) pc.Type(pc::keys::Esc);
  ShowTdPlot(d);
  pc.onGraphicsFrame = nullptr;
  return run;
}

// From the plot's start to its first frame presented whole.
void PlotFirstFrame(benchmark::State& state, graphics::PresenterKind kind) {
  pc::MemoryMachineScope pc;
  std::unique_ptr<EditorData> survey = LargestSurvey();
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto d = std::make_unique<EditorData>(*survey);
    const Clock::time_point start = Clock::now();
    const PlotRun run = RunPlot(*d, kind, *pc, 0);
    state.SetIterationTime(std::chrono::duration<double>(run.shown.at(0) - start).count());
    bytes = run.bytes;
  }
  state.counters["bytes_five_spreads"] = static_cast<double>(bytes);
}

// One blink phase of the cursor: the box drawn or cleared and the change
// presented (the mean over 40 phases after the first frame; a run of the
// plot takes far longer than its blinks, hence the fixed iterations).
void PlotCursorBlink(benchmark::State& state, graphics::PresenterKind kind) {
  pc::MemoryMachineScope pc;
  std::unique_ptr<EditorData> survey = LargestSurvey();
  constexpr int kBlinks = 40;
  for (auto _ : state) {
    auto d = std::make_unique<EditorData>(*survey);
    const PlotRun run = RunPlot(*d, kind, *pc, kBlinks);
    state.SetIterationTime(std::chrono::duration<double>(run.shown.at(kBlinks) - run.shown.at(0)).count() /
                           kBlinks);
  }
}

// Down and Up through the seven SPs; PgDn round the five spreads.
const std::vector<pc::Key> kDownAndUp = {pc::keys::Down, pc::keys::Down, pc::keys::Down,
                                         pc::keys::Down, pc::keys::Down, pc::keys::Down,
                                         pc::keys::Up,   pc::keys::Up,   pc::keys::Up,
                                         pc::keys::Up,   pc::keys::Up,   pc::keys::Up};
BENCHMARK_CAPTURE(KeyOnShotpointScreen, sp_down_up, kDownAndUp)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(KeyOnShotpointScreen, pgdn_next_spread, std::vector<pc::Key>{pc::keys::PgDn})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlotFirstFrame, cells, graphics::PresenterKind::Cells)
    ->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlotFirstFrame, sixel, graphics::PresenterKind::Sixel)
    ->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlotCursorBlink, cells, graphics::PresenterKind::Cells)
    ->UseManualTime()->Iterations(60)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlotCursorBlink, sixel, graphics::PresenterKind::Sixel)
    ->UseManualTime()->Iterations(60)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zel::editor

BENCHMARK_MAIN();
