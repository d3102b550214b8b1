// The terminal backend: ncursesw shows page 0, the key decoder reads the
// keys from standard input, and every way out puts the terminal back.
// Every escape sequence the layer writes itself is a named constant here.
#include "platform/terminal.h"

#include <curses.h>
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

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV,
                            SIGBUS,  SIGFPE, SIGILL, SIGABRT, SIGPIPE};

void InstallSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = OnFatalSignal;
  sigemptyset(&action.sa_mask);
  for (int sig : kSignals) sigaction(sig, &action, nullptr);
}

void DefaultSignalHandlers() {
  for (int sig : kSignals) signal(sig, SIG_DFL);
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

// Page 0 on the terminal through ncurses; only cells that changed are sent.
class CursesPresenter final : public Presenter {
 public:
  explicit CursesPresenter(int shapeFd = STDOUT_FILENO)
      : sixteen_(COLORS >= 16), linux_(IsLinuxConsole()), shapeFd_(shapeFd) {}

  void Present(VideoMemory& video) override { Draw(video, false); }
  void RepaintWhole(VideoMemory& video) override { Draw(video, true); }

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

  void Draw(VideoMemory& video, bool whole) {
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
        wchar_t text[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.ch)), 0};
        if (cell.ch == 0 || cell.ch == 255) text[0] = L' ';
        attr_t attrs = ((cell.attr & 0x08) && !sixteen_) ? A_BOLD : A_NORMAL;
        int pair = PairOf(cell.attr);
        cchar_t cc;
        setcchar(&cc, text, attrs, 0, &pair);
        mvadd_wch(r - 1, c - 1, &cc);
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

  bool sixteen_;
  bool linux_;
  int shapeFd_;  // where the cursor shape is sent
  bool drawn_ = false;
  bool shapeSent_ = false;
  bool block_ = false;
  Cell shadow_[kRows * kColumns];
  std::map<std::uint8_t, int> pairs_;
};

// Keys from standard input through the key decoder.
class TerminalKeys final : public KeySource {
 public:
  explicit TerminalKeys(Clock& clock) : clock_(clock) {}

  bool Ready(int timeoutMs) override {
    const std::int64_t deadline = clock_.NowMs() + (timeoutMs < 0 ? 0 : timeoutMs);
    for (;;) {
      if (pending_) return true;
      if (DecodeBuffered()) return true;
      int wait = -1;
      if (timeoutMs >= 0) {
        std::int64_t left = deadline - clock_.NowMs();
        wait = left > 0 ? static_cast<int>(left) : 0;
      }
      if (!ReadBytes(wait) && timeoutMs >= 0 && clock_.NowMs() >= deadline)
        return DecodeBuffered();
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

  // Waits up to ms (-1 for ever) for bytes and appends them; false when
  // none came.
  bool ReadBytes(int ms) {
    pollfd p{STDIN_FILENO, POLLIN, 0};
    int r = poll(&p, 1, ms);
    if (r < 0 && errno == EINTR) return false;
    if (r <= 0) return false;
    char bytes[256];
    ssize_t n = read(STDIN_FILENO, bytes, sizeof bytes);
    if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) {
      raise(SIGHUP);  // the terminal has gone away
      return false;
    }
    if (n > 0) buffer_.append(bytes, static_cast<std::size_t>(n));
    return n > 0;
  }

  Clock& clock_;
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

const char* ProgramName() { return program_invocation_short_name; }

// The text screen, as the program left it, written to the terminal after
// the program's screen is gone: the last screen stays in view.
Machine* g_machine = nullptr;
bool g_sixteen = true;

void LeaveTerminal(bool keepScreen) {
  if (!g_saved.active) return;
  endwin();
  RestoreModes(true);
  if (keepScreen && g_machine) {
    std::string out;
    for (int r = 1; r <= kRows; ++r) {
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
  return std::make_unique<CursesPresenter>(shapeFd);
}

int RunInTerminal(const std::function<int()>& program) {
  std::string error;
  std::optional<DisplayAdapter> adapter = AdapterFromEnvironment(error);
  if (!adapter) {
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
    std::fprintf(stderr, "%s: the terminal is %d x %d; it needs at least %d columns and %d rows\n",
                 ProgramName(), size.ws_col, size.ws_row, kMinColumns, kMinRows);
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

  int status = 1;
  {
    auto clock = std::make_unique<SystemClock>();
    Clock& clockRef = *clock;
    auto presenter = std::make_unique<CursesPresenter>();
    g_sixteen = presenter->sixteenColours();
    std::unique_ptr<ToneOutput> tones;
    if (ConsoleToneOutput::Usable(STDOUT_FILENO)) {
      tones = std::make_unique<ConsoleToneOutput>(STDOUT_FILENO);
      g_saved.toneFd = STDOUT_FILENO;
    } else {
      tones = std::make_unique<BellOutput>(STDOUT_FILENO, clockRef);
    }
    Machine machine(*adapter, std::move(clock), std::make_unique<TerminalKeys>(clockRef),
                    std::move(presenter), std::move(tones), SoundPlayer::Mode::kThreaded,
                    std::make_unique<DriveFileSystem>("/", HostDirectory()), HostEnvironment());
    Machine* before = InstallMachine(&machine);
    g_machine = &machine;
    try {
      status = program();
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
