// The tests' tmux sessions.
#include "interactive/testing/test_tmux_session.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "datafile/test_files.h"

namespace zel::test {

namespace {

void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }

}  // namespace

std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
    pclose(p);
  }
  return out;
}

std::string ReadFile(const std::filesystem::path& path) { return datafile::testing::FileBytes(path); }

constexpr int kWaitRounds = 300;  // of 100 ms

bool WaitForFile(const std::filesystem::path& path) {
  for (int i = 0; i < kWaitRounds; ++i) {
    if (std::filesystem::exists(path)) return true;
    Pause();
  }
  return std::filesystem::exists(path);
}

bool TmuxInstalled() { return !Shell("command -v tmux").empty(); }

TmuxSession::TmuxSession(const std::string& name, const std::string& command, int columns,
                         int rows)
    : socket_(name + "-" + std::to_string(::getpid())) {
  Shell(Tmux() + " new-session -d -x " + std::to_string(columns) + " -y " +
        std::to_string(rows) + " \"" + command + "\"");
}

TmuxSession::~TmuxSession() { Shell(Tmux() + " kill-server 2>/dev/null"); }

std::string TmuxSession::Screen() const { return Shell(Tmux() + " capture-pane -p"); }

void TmuxSession::Keys(const std::string& keys) const { Shell(Tmux() + " send-keys " + keys); }

bool TmuxSession::WaitFor(const std::string& text) const {
  for (int i = 0; i < kWaitRounds; ++i) {
    if (Screen().find(text) != std::string::npos) return true;
    Pause();
  }
  return false;
}

bool TmuxSession::WaitForPlot() const {
  // Braille cells are U+2800 to U+28FF: E2 A0 80 to E2 A3 BF in UTF-8.
  for (int i = 0; i < kWaitRounds; ++i) {
    const std::string screen = Screen();
    for (char second : {'\xa0', '\xa1', '\xa2', '\xa3'})
      if (screen.find(std::string("\xe2") + second) != std::string::npos) return true;
    Pause();
  }
  return false;
}

void TmuxSession::Resize(int columns, int rows) const {
  Shell(Tmux() + " resize-window -x " + std::to_string(columns) + " -y " + std::to_string(rows));
}

std::string TmuxSession::ChildPid() const {
  const std::string shell = Shell(Tmux() + " display -p '#{pane_pid}'");
  const std::string pid = Shell("pgrep -P " + shell.substr(0, shell.find('\n')));
  return pid.substr(0, pid.find('\n'));
}

std::filesystem::path FolderWithFlat2(const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy_file(fs::path(ZEL_SOURCE_DIR) / "examples" / "flat2.dat", dir / "flat2.zel");
  return dir;
}

std::string ZelfixCommand(const std::filesystem::path& dir, const std::string& environment) {
  const std::string editor = std::string(ZEL_BINARY_DIR) + "/editor";
  return "cd " + dir.string() + " && stty -a > before; PATH=" + editor + ":\\$PATH " +
         environment + " " + editor + "/zelfix 2> err; echo \\$? > status; stty -a > after.tmp; mv after.tmp after; sleep 60";
}

bool OpenFlat2AtMenu(const TmuxSession& tmux) {
  if (!tmux.WaitFor("Press PgDn to accept parameters")) return false;
  tmux.Keys("PgDn");
  // Without a graphics adapter the start-up's warning waits for a key first.
  for (int i = 0; i < kWaitRounds; ++i) {
    const std::string screen = tmux.Screen();
    if (screen.find("(default = C)") != std::string::npos) break;
    if (screen.find("can't do screen plots without a graphics adapter") != std::string::npos) {
      tmux.Keys("Space");
      break;
    }
    Pause();
  }
  if (!tmux.WaitFor("(default = C)")) return false;
  tmux.Keys("Enter");
  if (!tmux.WaitFor("Now enter the DOS path")) return false;
  tmux.Keys("Enter");
  if (!tmux.WaitFor("FLAT2.ZEL")) return false;
  tmux.Keys("f l a t 2 Enter");
  return tmux.WaitFor("MAIN MENU");
}

std::string TmuxSession::Tmux() const { return "tmux -L " + socket_ + " -f /dev/null"; }

}  // namespace zel::test
