// The real programs in a real terminal for the tests: a tmux server of its
// own running one command in an 80 x 25 (or other) window, keys sent to it,
// its screen read back as text.
#pragma once

#include <filesystem>
#include <string>

namespace zel::test {

// What the shell command prints on standard output.
std::string Shell(const std::string& command);
std::string ReadFile(const std::filesystem::path& path);
// Waits up to 30 s for the file to appear; whether it did.
bool WaitForFile(const std::filesystem::path& path);
bool TmuxInstalled();

class TmuxSession {
 public:
  // `command` runs in the window (through sh; quote '"' and '$' for it).
  TmuxSession(const std::string& name, const std::string& command, int columns = 80,
              int rows = 25);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  std::string Screen() const;
  // Keys in tmux's send-keys words ("Escape", "C-c", "f l a t 2 Enter").
  void Keys(const std::string& keys) const;
  // Waits up to 30 s (a loaded machine runs many of these at once) for the
  // screen to show the text; whether it did.
  bool WaitFor(const std::string& text) const;
  // Waits, as WaitFor, for a graphics frame drawn as braille cells.
  bool WaitForPlot() const;
  // The window made columns x rows, as a user drags a terminal's corner.
  void Resize(int columns, int rows) const;
  // The process the window's shell started (empty when there is none).
  std::string ChildPid() const;

 private:
  std::string Tmux() const;
  std::string socket_;
};

// A fresh folder for one test, holding flat2.zel, a copy of
// examples/flat2.dat.
std::filesystem::path FolderWithFlat2(const std::string& name);

// The shell command that runs zelfix in `dir` with the font files on PATH
// and `environment` ("NAME=value ..."), its standard error into dir/err,
// then records its exit status in dir/status and the terminal's modes
// before and after it in dir/before and dir/after (which appears whole).
std::string ZelfixCommand(const std::filesystem::path& dir, const std::string& environment);

// Accepts the installation parameters, drive C: and the folder, and picks
// flat2.zel; whether the main menu then shows.
bool OpenFlat2AtMenu(const TmuxSession& tmux);

}  // namespace zel::test
