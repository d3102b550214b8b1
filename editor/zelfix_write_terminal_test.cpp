// The real zelfix in a real terminal (tmux, 80 x 25): a data file picked,
// written back under a new name, and the program left; zelmo then reads
// both files to the same report.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Collects what the command prints on standard output until it ends. The exit status is dropped
// and a failed popen gives "", so callers judge by the text alone.
std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
    pclose(p);
  }
  return out;
}

// A file that can't be opened reads as "", the same as an empty one.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class Tmux {
 public:
  // The socket named for this process gives the test a tmux server of its own, so the destructor's
  // kill-server ends no other session. The command goes inside double quotes, so a $ meant for the
  // pane's shell must come escaped.
  explicit Tmux(const std::string& command) : socket_("zelfix-write-" + std::to_string(::getpid())) {
    Shell(Base() + " new-session -d -x 80 -y 25 \"" + command + "\"");
  }
  ~Tmux() { Shell(Base() + " kill-server 2>/dev/null"); }
  std::string Screen() const { return Shell(Base() + " capture-pane -p"); }
  void Keys(const std::string& keys) const { Shell(Base() + " send-keys " + keys); }
  // Waits up to 10 s for the screen to show the text.
  bool WaitFor(const std::string& text) const {
    for (int i = 0; i < 100; ++i) {
      if (Screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }

 private:
  std::string Base() const { return "tmux -L " + socket_ + " -f /dev/null"; }
  std::string socket_;
};

// zelmo's printer report of a Conventional file in dir, the line that
// names the files and the run date left out.
std::string Report(const fs::path& dir, const std::string& name) {
  // The first four lines answer zelmo's opening questions, the report's file name last. The 400
  // empty lines press Enter at whatever it asks after that, so it doesn't run out of input.
  std::string answers = name + "\nC\nP\n" + name + ".prt\n" + std::string(400, '\n');
  std::ofstream(dir / "answers") << answers;
  Shell("cd '" + dir.string() + "' && '" ZEL_BINARY_DIR "/zelmo' < answers > /dev/null 2>&1");
  std::stringstream in(ReadFile(dir / (name + ".prt"))), out;
  for (std::string line; std::getline(in, line);)
    if (line.find("DATA FILE:") == std::string::npos) out << line << "\n";
  return out.str();
}

TEST(ZelfixInTerminal, PickWriteUnderANewNameAndLeave) {
  if (Shell("command -v tmux").empty()) GTEST_SKIP() << "tmux is not installed";
  const fs::path dir = fs::temp_directory_path() / ("zelfix-write-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy_file(fs::path(ZEL_SOURCE_DIR) / "examples" / "flat2.dat", dir / "flat2.zel");
  // The stty listings taken before and after zelfix let the test compare the terminal's modes. \$?
  // keeps the outer shell from putting in its own status. The sleep holds the pane open, so the
  // last screen can still be captured.
  Tmux tmux("cd " + dir.string() + " && stty -a > before; ZEL_DISPLAY=mono " ZEL_BINARY_DIR
            "/editor/zelfix; echo \\$? > status; stty -a > after; sleep 60");
  ASSERT_TRUE(tmux.WaitFor("Press PgDn to accept parameters")) << tmux.Screen();
  tmux.Keys("PgDn");
  ASSERT_TRUE(tmux.WaitFor("(default = C)")) << tmux.Screen();
  tmux.Keys("Enter");
  ASSERT_TRUE(tmux.WaitFor("Now enter the DOS path")) << tmux.Screen();
  tmux.Keys("Enter");
  ASSERT_TRUE(tmux.WaitFor("FLAT2.ZEL")) << tmux.Screen();
  tmux.Keys("f l a t 2 Enter");
  ASSERT_TRUE(tmux.WaitFor("MAIN MENU")) << tmux.Screen();
  EXPECT_NE(tmux.Screen().find("Waveform file: FLAT2.ZEL"), std::string::npos) << tmux.Screen();
  tmux.Keys("x");
  ASSERT_TRUE(tmux.WaitFor("Enter the name of the file to write to disk:")) << tmux.Screen();
  tmux.Keys("C-End n e w Enter");
  ASSERT_TRUE(tmux.WaitFor("NEW.ZEL written to disk.")) << tmux.Screen();
  tmux.Keys("n");
  ASSERT_TRUE(tmux.WaitFor("Do you really want to EXIT from ZELFIX?")) << tmux.Screen();
  tmux.Keys("Enter");
  // Waits up to 15 s. The pane's shell creates "after" only when zelfix has ended and its status
  // is written.
  for (int i = 0; i < 150 && !fs::exists(dir / "after"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_TRUE(tmux.WaitFor("RETURNED TO DOS")) << tmux.Screen();
  EXPECT_NE(tmux.Screen().find("GOOD-BYE ZELFIX!"), std::string::npos);
  EXPECT_EQ(ReadFile(dir / "status"), "0\n");
  EXPECT_EQ(ReadFile(dir / "after"), ReadFile(dir / "before"));
  ASSERT_TRUE(fs::exists(dir / "NEW.ZEL"));
  const std::string original = Report(dir, "flat2.zel"), written = Report(dir, "NEW.ZEL");
  // Two reports that were never made would both be "" and compare equal, so the size is tested
  // first.
  EXPECT_GT(original.size(), 1000u);
  EXPECT_EQ(original, written);
  // Reached only when no ASSERT has failed; a failed one returns earlier and leaves the folder to
  // be looked at.
  fs::remove_all(dir);
}

}  // namespace
