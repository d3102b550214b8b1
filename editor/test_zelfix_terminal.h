// The real zelfix in a tmux terminal of 80 x 25 in a folder of its own,
// with flat2 copied in as FLAT2.ZEL: keys typed, screens read, the file
// written under a new name and the program left; zelmo's printer report of
// a written file.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "interactive/testing/test_tmux_session.h"

namespace zel::editor::terminal {

// Output of a shell command; a file's bytes.
using zel::test::ReadFile;
using zel::test::Shell;

class ZelfixSession {
 public:
  // A fresh folder under the temporary directory named for the tag and
  // this process, with flat2.dat as FLAT2.ZEL and the examples' pick files.
  explicit ZelfixSession(const std::string& tag);
  ~ZelfixSession();
  const std::filesystem::path& Dir() const { return dir_; }
  std::string Screen() const;
  void Keys(const std::string& keys) const;  // tmux send-keys words
  // Waits up to 10 s for the screen to show the text.
  bool WaitFor(const std::string& text) const;
  // Through the parameter screen, drive C and the start folder to FLAT2.ZEL
  // and the main menu. False (with the screen in why) when a step stalls.
  bool OpenFlat2(std::string& why) const;
  // Item X: the bare name typed over the offered one; then N to the closing
  // question and Enter to leave. False when a step stalls.
  bool WriteAndLeave(const std::string& name, std::string& why) const;

 private:
  std::filesystem::path dir_;
  std::unique_ptr<zel::test::TmuxSession> tmux_;
};

// zelmo's printer report of the Conventional file name in dir, the line
// that names the files and the run date left out.
std::string ZelmoReport(const std::filesystem::path& dir, const std::string& name);

}  // namespace zel::editor::terminal
