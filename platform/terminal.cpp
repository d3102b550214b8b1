// The terminal backend: ncursesw shows page 0 and the graphics frames as
// braille cells (or the frames go out as sixel images), the key decoder
// reads the keys from standard input, and every way out puts the terminal
// back. Every escape sequence the layer writes itself is a named constant
// here (the sixel images come whole from platform/graphics).
#include "platform/terminal.h"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <linux/kd.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <string>

#include "platform/cp437.h"
#include "platform/graphics/graphics.h"
#include "platform/key_decoder.h"
#include "platform/machine.h"

extern char** environ;

namespace zel::pc {
namespace {

// Cursor shapes: DECSCUSR on xterm-like terminals, the Linux console's own.
constexpr const char* kCursorBlock = "\x1b[2 q";
constexpr const char* kCursorUnderline = "\x1b[4 q";
constexpr const char* kCursorDefault = "\x1b[0 q";
constexpr const char* kLinuxCursorBlock = "\x1b[?6c";
constexpr const char* kLinuxCursorUnderline = "\x1b[?2c";
constexpr const char* kLinuxCursorDefault = "\x1b[?0c";
// Attributes off, cursor shown, and the start of an SGR colour sequence.
constexpr const char* kAttributesOff = "\x1b[0m";
constexpr const char* kCursorShown = "\x1b[?25h";

constexpr int kMinColumns = 80, kMinRows = 25;
// How long the start-up waits for the terminal's device attributes.
constexpr int kDeviceAttributesTimeoutMs = 250;

// The PC's colour numbers (blue 1, green 2, cyan 3, red 4, magenta 5,
// brown 6, grey 7) in the terminal's order (red 1, green 2, yellow 3,
// blue 4, magenta 5, cyan 6).
constexpr short kPcToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// What a signal handler needs to put the terminal back: plain data only.
struct SavedTerminal {
  volatile sig_atomic_t active = 0;
  termios modes{};
  char restore[256] = {};      // leave the program's screen, then `reset`
  std::size_t restoreLength = 0;
  std::size_t resetOffset = 0;  // attributes off, cursor shown in its own shape
  int toneFd = -1;
};
SavedTerminal g_saved;

// Puts the terminal modes back and, unless ncurses has already done it,
// leaves the program's screen; safe in a signal handler.
void RestoreModes(bool screenLeft) {
  if (!g_saved.active) return;
  g_saved.active = 0;
  if (g_saved.toneFd >= 0) ioctl(g_saved.toneFd, KIOCSOUND, 0);
  tcsetattr(STDIN_FILENO, TCSANOW, &g_saved.modes);
  std::size_t from = screenLeft ? g_saved.resetOffset : 0;
  [[maybe_unused]] ssize_t n =
      write(STDOUT_FILENO, g_saved.restore + from, g_saved.restoreLength - from);
}

void OnFatalSignal(int sig) {
  RestoreModes(false);
  signal(sig, SIG_DFL);
  raise(sig);
}

// A request to stop (SIGTERM, SIGHUP, SIGINT) and a change of the terminal's
// size are noted here and taken by the key reader, which the wake pipe
// wakes: a file being written is finished first, and the program unwinds
// to RunInTerminal. A second stop request while the first waits ends the
// program at once.
volatile sig_atomic_t g_stopSignal = 0;
volatile sig_atomic_t g_resized = 0;
int g_wakePipe[2] = {-1, -1};

void Wake() {
  if (g_wakePipe[1] >= 0) {
    [[maybe_unused]] ssize_t n = write(g_wakePipe[1], "!", 1);
  }
}

void OnStopSignal(int sig) {
  if (g_stopSignal) OnFatalSignal(sig);
  g_stopSignal = sig;
  Wake();
}

void OnResize(int) {
  g_resized = 1;
  Wake();
}

constexpr int kStopSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int kFatalSignals[] = {SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGPIPE};

void InstallSignalHandlers() {
  if (g_wakePipe[0] < 0 && pipe2(g_wakePipe, O_NONBLOCK | O_CLOEXEC) != 0)
    g_wakePipe[0] = g_wakePipe[1] = -1;
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = OnFatalSignal;
  for (int sig : kFatalSignals) sigaction(sig, &action, nullptr);
  action.sa_handler = OnStopSignal;
  for (int sig : kStopSignals) sigaction(sig, &action, nullptr);
  action.sa_handler = OnResize;
  sigaction(SIGWINCH, &action, nullptr);
  // Over the shell's file-size limit a write fails, and the writer says so
  // and keeps the old file, instead of the program being killed mid-write.
  signal(SIGXFSZ, SIG_IGN);
}

void DefaultSignalHandlers() {
  for (int sig : kFatalSignals) signal(sig, SIG_DFL);
  for (int sig : kStopSignals) signal(sig, SIG_DFL);
  signal(SIGWINCH, SIG_DFL);
  // SIGXFSZ stays ignored: the last words on standard error must not kill
  // the program either.
}

// Thrown by the key reader to end the program: a stop signal (its number),
// or 0 when standard input has closed. Not a std::exception, so that no
// program's own error handling takes it for one of its errors.
struct TerminalStop {
  int signal;
};

const char* ProgramName() { return program_invocation_short_name; }

// What the program tells the user when the terminal is too small.
std::string SizeMessage(int columns, int rows) {
  return std::string(ProgramName()) + ": the terminal is " + std::to_string(columns) + " x " +
         std::to_string(rows) + "; it needs at least " + std::to_string(kMinColumns) +
         " columns and " + std::to_string(kMinRows) + " rows";
}

void WriteAll(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

bool IsLinuxConsole() {
  const char* term = std::getenv("TERM");
  return term && std::strcmp(term, "linux") == 0;
}

// The SGR sequence of a PC attribute, for the screen left after the end.
std::string SgrOf(std::uint8_t attr, bool sixteen) {
  int fg = attr & 0x0F, bg = (attr >> 4) & 0x0F;
  if (!sixteen) bg &= 7;
  auto code = [&](int pc, int normal, int bright) {
    int ansi = kPcToAnsi[pc & 7];
    return std::to_string(((pc & 8) && sixteen ? bright : normal) + ansi);
  };
  std::string s = "\x1b[0;" + code(fg, 30, 90) + ";" + code(bg, 40, 100);
  if ((fg & 8) && !sixteen) s += ";1";
  return s + "m";
}

// Page 0 and the graphics frames on the terminal. Text and braille cells
// go through ncurses, which sends only the cells that changed; a sixel
// image is written after ncurses has drawn. A terminal made smaller than
// 80 x 25 shows only a message until it is large enough again, and is then
// drawn whole.
class CursesPresenter final : public Presenter {
 public:
  explicit CursesPresenter(graphics::PresenterKind kind, int shapeFd = STDOUT_FILENO)
      : kind_(kind), sixteen_(COLORS >= 16), linux_(IsLinuxConsole()), shapeFd_(shapeFd) {}

  void Present(VideoMemory& video) override { Draw(video, false); }
  void RepaintWhole(VideoMemory& video) override {
    if (inGraphics_) {
      inGraphics_ = false;
      werase(stdscr);  // braille cells beyond the text screen, too
    }
    Draw(video, true);
  }

  void PresentGraphics(const graphics::Framebuffer& frame, bool whole) override {
    frame_ = frame;
    if (whole || !inGraphics_) {
      cells_.Forget();
      sixel_.Forget();
      if (kind_ == graphics::PresenterKind::Sixel) werase(stdscr);
    }
    inGraphics_ = true;
    if (!tooSmall_) ShowFrame();
  }

  // The terminal has changed its size: the message while it is too small,
  // else everything drawn anew at the new size.
  void Resized(VideoMemory& video) {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0)
      return;
    resizeterm(size.ws_row, size.ws_col);
    tooSmall_ = size.ws_col < kMinColumns || size.ws_row < kMinRows;
    werase(stdscr);
    clearok(curscr, TRUE);
    if (tooSmall_) {
      curs_set(0);
      attrset(A_NORMAL);
      mvaddstr(0, 0, SizeMessage(size.ws_col, size.ws_row).c_str());  // wrapped as it fits
      refresh();
      return;
    }
    if (inGraphics_) {
      cells_.Forget();
      sixel_.Forget();
      refresh();
      ShowFrame();
    } else {
      Draw(video, true);
    }
  }

  bool TooSmall() const { return tooSmall_; }
  bool sixteenColours() const { return sixteen_; }

 private:
  int PairOf(std::uint8_t attr) {
    auto it = pairs_.find(attr);
    if (it != pairs_.end()) return it->second;
    int fg = attr & 0x0F, bg = (attr >> 4) & 0x0F;  // bit 7: bright background
    int cfg = kPcToAnsi[fg & 7] + ((fg & 8) && sixteen_ ? 8 : 0);
    int cbg = kPcToAnsi[bg & 7] + ((bg & 8) && sixteen_ ? 8 : 0);
    int pair = alloc_pair(cfg, cbg);
    if (pair < 0) pair = 0;
    pairs_[attr] = pair;
    return pair;
  }

  // One character at row, column (from 0) in the colours of a PC attribute.
  void PutCell(int row, int column, char32_t u, std::uint8_t attr) {
    wchar_t text[2] = {static_cast<wchar_t>(u), 0};
    attr_t attrs = ((attr & 0x08) && !sixteen_) ? A_BOLD : A_NORMAL;
    int pair = PairOf(attr);
    cchar_t cc;
    setcchar(&cc, text, attrs, 0, &pair);
    mvadd_wch(row, column, &cc);
  }

  // The frame as it stands: the braille cells that changed, scaled to the
  // whole terminal, or the sixel image of what changed.
  void ShowFrame() {
    curs_set(0);
    if (kind_ == graphics::PresenterKind::Cells) {
      for (const graphics::ChangedCell& c : cells_.Present(frame_, COLS, LINES)) {
        const int fg = graphics::NearestPcColour(c.cell.fg), bg = graphics::NearestPcColour(c.cell.bg);
        PutCell(c.row, c.column, c.cell.codePoint, static_cast<std::uint8_t>(bg << 4 | fg));
      }
      refresh();
      return;
    }
    refresh();  // the text screen cleared before the first image
    winsize size{};
    graphics::WindowSize window;
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0)
      window = {size.ws_col, size.ws_row, size.ws_xpixel, size.ws_ypixel};
    std::string image;
    if (sixel_.Present(frame_, image, window)) WriteAll(image);
  }

  void Draw(VideoMemory& video, bool whole) {
    if (tooSmall_ || inGraphics_) return;  // drawn whole once it can be seen
    if (whole) {
      clearok(curscr, TRUE);
      drawn_ = false;
    }
    for (int r = 1; r <= kRows; ++r) {
      for (int c = 1; c <= kColumns; ++c) {
        Cell cell = video.At(0, r, c);
        Cell& shown = shadow_[(r - 1) * kColumns + (c - 1)];
        if (drawn_ && shown == cell) continue;
        shown = cell;
        const char32_t u = cell.ch == 0 || cell.ch == 255 ? U' ' : Cp437ToUnicode(cell.ch);
        PutCell(r - 1, c - 1, u, cell.attr);
      }
    }
    drawn_ = true;
    video.changed = false;
    const CursorState& cursor = video.cursor;
    bool shown = cursor.visible && CursorShapeShown(cursor.shape);
    move(cursor.row - 1, cursor.column - 1);
    curs_set(shown ? 1 : 0);
    refresh();
    if (shown) {
      bool block = CursorShapeIsBlock(cursor.shape);
      if (!shapeSent_ || block != block_) {
        const char* seq = linux_ ? (block ? kLinuxCursorBlock : kLinuxCursorUnderline)
                                 : (block ? kCursorBlock : kCursorUnderline);
        [[maybe_unused]] ssize_t n = write(shapeFd_, seq, std::strlen(seq));
        block_ = block;
        shapeSent_ = true;
      }
    }
  }

  graphics::PresenterKind kind_;
  bool sixteen_;
  bool linux_;
  bool inGraphics_ = false;  // the terminal shows a graphics frame
  bool tooSmall_ = false;    // the terminal shows the message of its size
  graphics::Framebuffer frame_;
  graphics::CellPresenter cells_;
  graphics::SixelPresenter sixel_;
  int shapeFd_;  // where the cursor shape is sent
  bool drawn_ = false;
  bool shapeSent_ = false;
  bool block_ = false;
  Cell shadow_[kRows * kColumns];
  std::map<std::uint8_t, int> pairs_;
};

Machine* g_machine = nullptr;

// Keys from standard input through the key decoder. Here the program learns
// of a stop request, a closed input and a new terminal size; keys typed
// while the terminal is too small to show the screen are dropped.
class TerminalKeys final : public KeySource {
 public:
  TerminalKeys(Clock& clock, CursesPresenter& screen, std::string early)
      : clock_(clock), screen_(screen), buffer_(std::move(early)) {}

  bool Ready(int timeoutMs) override {
    const std::int64_t deadline = clock_.NowMs() + (timeoutMs < 0 ? 0 : timeoutMs);
    for (;;) {
      Attend();
      if (pending_) return true;
      if (!screen_.TooSmall() && DecodeBuffered()) return true;
      int wait = -1;
      if (timeoutMs >= 0) {
        std::int64_t left = deadline - clock_.NowMs();
        wait = left > 0 ? static_cast<int>(left) : 0;
      }
      const bool got = ReadBytes(wait);
      if (screen_.TooSmall()) buffer_.clear();
      if (!got && timeoutMs >= 0 && clock_.NowMs() >= deadline) {
        Attend();
        return !screen_.TooSmall() && DecodeBuffered();
      }
    }
  }

  Key Take() override {
    Key k = *pending_;
    pending_.reset();
    return k;
  }

 private:
  // Decodes one key from what has arrived, waiting briefly for the rest of
  // an escape sequence.
  bool DecodeBuffered() {
    while (!buffer_.empty()) {
      DecodedKey d = DecodeKey(buffer_, false);
      if (d.status == DecodedKey::kNeedMore) {
        if (ReadBytes(kEscapeTimeoutMs)) continue;
        d = DecodeKey(buffer_, true);
      }
      buffer_.erase(0, d.consumed > 0 ? d.consumed : 1);
      if (d.status == DecodedKey::kKey) {
        pending_ = d.key;
        return true;
      }
    }
    return false;
  }

  // A stop request or a closed input ends the program; a new size is shown.
  void Attend() {
    if (g_stopSignal) throw TerminalStop{g_stopSignal};
    if (inputClosed_) throw TerminalStop{0};
    if (g_resized) {
      g_resized = 0;
      if (g_machine) screen_.Resized(g_machine->video);
    }
  }

  // Waits up to ms (-1 for ever) for bytes and appends them; false when
  // none came (a signal's wake-up included).
  bool ReadBytes(int ms) {
    pollfd p[2] = {{STDIN_FILENO, POLLIN, 0}, {g_wakePipe[0], POLLIN, 0}};
    int r = poll(p, g_wakePipe[0] >= 0 ? 2 : 1, ms);
    if (r <= 0) return false;
    if (p[1].revents & POLLIN) {
      char drain[64];
      while (read(g_wakePipe[0], drain, sizeof drain) > 0) {
      }
    }
    if (p[0].revents == 0) return false;
    char bytes[256];
    ssize_t n = read(STDIN_FILENO, bytes, sizeof bytes);
    if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) {
      inputClosed_ = true;  // the terminal has gone away
      return false;
    }
    if (n > 0) buffer_.append(bytes, static_cast<std::size_t>(n));
    return n > 0;
  }

  Clock& clock_;
  CursesPresenter& screen_;
  bool inputClosed_ = false;
  std::string buffer_;
  std::optional<Key> pending_;
};

std::map<std::string, std::string> HostEnvironment() {
  std::map<std::string, std::string> env;
  for (char** e = environ; e && *e; ++e) {
    std::string entry = *e;
    std::size_t eq = entry.find('=');
    if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  return env;
}

std::string HostDirectory() {
  char buffer[4096];
  return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string("/");
}

// The text screen, as the program left it, written to the terminal after
// the program's screen is gone: the last screen stays in view.
bool g_sixteen = true;

void LeaveTerminal(bool keepScreen) {
  if (!g_saved.active) return;
  endwin();
  RestoreModes(true);
  if (keepScreen && g_machine) {
    // Rows after the last that holds a character are left out, so that the
    // page does not scroll up by the blank rows below it.
    auto blank = [](std::uint8_t ch) { return ch == 0 || ch == ' ' || ch == 255; };
    int rows = 1;
    for (int r = 1; r <= kRows; ++r)
      for (int c = 1; c <= kColumns; ++c)
        if (!blank(g_machine->video.At(0, r, c).ch)) rows = r;
    std::string out;
    for (int r = 1; r <= rows; ++r) {
      int last = -1;
      for (int c = 1; c <= kColumns; ++c) {
        Cell cell = g_machine->video.At(0, r, c);
        if (cell.attr != last) {
          out += SgrOf(cell.attr, g_sixteen);
          last = cell.attr;
        }
        AppendUtf8(out, cell.ch == 0 || cell.ch == 255 ? U' ' : Cp437ToUnicode(cell.ch));
      }
      out += kAttributesOff;
      out += "\n";
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
  }
  DefaultSignalHandlers();
}

void LeaveAtExit() {
  if (g_machine) g_machine->sound().WaitUntilQuiet();
  LeaveTerminal(true);
}

// Asks the terminal for its primary device attributes and waits a moment
// for the reply: whether it reports sixel graphics. What arrives meanwhile
// goes to `early` for the key reader (whose decoder drops the reply, and a
// reply that comes too late, as no key).
bool TerminalHasSixel(std::string& early) {
  WriteAll(std::string(graphics::kDeviceAttributesQuery));
  SystemClock clock;
  const std::int64_t deadline = clock.NowMs() + kDeviceAttributesTimeoutMs;
  for (;;) {
    if (std::optional<bool> sixel = graphics::ReplyHasSixel(early)) return *sixel;
    const std::int64_t left = deadline - clock.NowMs();
    if (left <= 0) return false;
    pollfd p{STDIN_FILENO, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
    char bytes[256];
    const ssize_t n = read(STDIN_FILENO, bytes, sizeof bytes);
    if (n <= 0) return false;
    early.append(bytes, static_cast<std::size_t>(n));
  }
}

// What the program says when it was stopped, on standard error once the
// terminal is back; the exit status.
int ReportStop(const TerminalStop& stop) {
  static constexpr std::pair<int, const char*> kNames[] = {
      {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP (the terminal hung up)"}, {SIGINT, "SIGINT"}};
  std::string why = "standard input was closed";
  for (const auto& [sig, name] : kNames)
    if (sig == stop.signal) why = std::string("stopped by ") + name;
  std::fprintf(stderr, "%s: %s; changes not written to a file are lost\n", ProgramName(),
               why.c_str());
  return stop.signal ? 128 + stop.signal : 1;
}

std::terminate_handler g_previousTerminate = nullptr;
void LeaveOnTerminate() {
  LeaveTerminal(false);
  if (g_previousTerminate) g_previousTerminate();
  std::abort();
}

// The bytes that put the terminal back: leave the program's screen,
// attributes off, the cursor shown in the terminal's own shape.
void PrepareRestoreBytes() {
  std::string bytes;
  if (const char* rmcup = tigetstr("rmcup"); rmcup && rmcup != reinterpret_cast<char*>(-1))
    bytes += rmcup;
  g_saved.resetOffset = bytes.size();
  bytes += kAttributesOff;
  bytes += kCursorShown;
  bytes += IsLinuxConsole() ? kLinuxCursorDefault : kCursorDefault;
  std::size_t n = std::min(bytes.size(), sizeof g_saved.restore);
  std::memcpy(g_saved.restore, bytes.data(), n);
  g_saved.restoreLength = n;
}

}  // namespace

std::unique_ptr<Presenter> MakeCursesPresenter(int shapeFd) {
  return std::make_unique<CursesPresenter>(graphics::PresenterKind::Cells, shapeFd);
}

int RunInTerminal(const std::function<int()>& program) {
  std::string error;
  std::optional<DisplayAdapter> adapter = AdapterFromEnvironment(error);
  if (!adapter) {
    std::fprintf(stderr, "%s: %s\n", ProgramName(), error.c_str());
    return 1;
  }
  const char* graphicsChoice = std::getenv("ZEL_GRAPHICS");
  if (!graphics::ChoosePresenter(graphicsChoice, false, error)) {
    std::fprintf(stderr, "%s: %s\n", ProgramName(), error.c_str());
    return 1;
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "%s: needs a terminal (standard input and output are not one)\n",
                 ProgramName());
    return 1;
  }
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col < kMinColumns ||
      size.ws_row < kMinRows) {
    std::fprintf(stderr, "%s\n", SizeMessage(size.ws_col, size.ws_row).c_str());
    return 1;
  }
  // Box characters need a UTF-8 locale.
  std::setlocale(LC_ALL, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");

  tcgetattr(STDIN_FILENO, &g_saved.modes);
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (!screen) {
    std::fprintf(stderr, "%s: cannot use this terminal (TERM=%s)\n", ProgramName(),
                 std::getenv("TERM") ? std::getenv("TERM") : "");
    return 1;
  }
  raw();  // Ctrl-C, Ctrl-Z and Ctrl-S are keys, as on the PC
  noecho();
  nonl();
  if (has_colors()) start_color();
  PrepareRestoreBytes();
  g_saved.active = 1;
  InstallSignalHandlers();
  std::atexit(LeaveAtExit);
  g_previousTerminate = std::set_terminate(LeaveOnTerminate);
  g_stopSignal = 0;
  g_resized = 0;

  // Sixel images where the terminal answers that it has them, unless
  // ZEL_GRAPHICS chose; asked before the key reader takes the input.
  std::string early;
  const bool sixel = (!graphicsChoice || !*graphicsChoice) && TerminalHasSixel(early);
  const graphics::PresenterKind kind = *graphics::ChoosePresenter(graphicsChoice, sixel, error);

  int status = 1;
  {
    auto clock = std::make_unique<SystemClock>();
    Clock& clockRef = *clock;
    auto presenter = std::make_unique<CursesPresenter>(kind);
    CursesPresenter& screenRef = *presenter;
    g_sixteen = presenter->sixteenColours();
    std::unique_ptr<ToneOutput> tones;
    if (ConsoleToneOutput::Usable(STDOUT_FILENO)) {
      tones = std::make_unique<ConsoleToneOutput>(STDOUT_FILENO);
      g_saved.toneFd = STDOUT_FILENO;
    } else {
      tones = std::make_unique<BellOutput>(STDOUT_FILENO, clockRef);
    }
    Machine machine(*adapter, std::move(clock),
                    std::make_unique<TerminalKeys>(clockRef, screenRef, std::move(early)),
                    std::move(presenter), std::move(tones), SoundPlayer::Mode::kThreaded,
                    std::make_unique<DriveFileSystem>("/", HostDirectory()), HostEnvironment());
    Machine* before = InstallMachine(&machine);
    g_machine = &machine;
    try {
      status = program();
    } catch (const TerminalStop& stop) {
      machine.sound().StopNow();
      LeaveTerminal(false);
      status = ReportStop(stop);
    } catch (const std::exception& e) {
      LeaveTerminal(false);
      std::fprintf(stderr, "%s: %s\n", ProgramName(), e.what());
      status = 1;
    }
    machine.sound().WaitUntilQuiet();  // the good-bye tune ends before the program
    LeaveTerminal(true);
    g_machine = nullptr;
    InstallMachine(before);
  }
  delscreen(screen);
  return status;
}

}  // namespace zel::pc
