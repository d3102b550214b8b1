// The real zelfix in a real terminal (tmux, 80 x 25): a data file picked,
// written back under a new name, and the program left; zelmo then reads
// both files to the same report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "interactive/testing/test_tmux_session.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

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
  if (!TmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  const fs::path dir = FolderWithFlat2("zelfix-write");
  TmuxSession tmux("zelfix-write", ZelfixCommand(dir, "ZEL_DISPLAY=mono"));
  ASSERT_TRUE(OpenFlat2AtMenu(tmux)) << tmux.Screen();
  EXPECT_NE(tmux.Screen().find("Waveform file: ...\\FLAT2.ZEL"), std::string::npos) << tmux.Screen();
  tmux.Keys("x");
  ASSERT_TRUE(tmux.WaitFor("Enter the name of the file to write to disk:")) << tmux.Screen();
  tmux.Keys("C-End n e w Enter");
  ASSERT_TRUE(tmux.WaitFor("NEW.ZEL written to disk.")) << tmux.Screen();
  tmux.Keys("n");
  ASSERT_TRUE(tmux.WaitFor("Do you really want to EXIT from ZELFIX?")) << tmux.Screen();
  tmux.Keys("Enter");
  WaitForFile(dir / "after");
  ASSERT_TRUE(tmux.WaitFor("RETURNED TO DOS")) << tmux.Screen();
  EXPECT_NE(tmux.Screen().find("GOOD-BYE ZELFIX!"), std::string::npos);
  EXPECT_EQ(ReadFile(dir / "status"), "0\n");
  EXPECT_EQ(ReadFile(dir / "after"), ReadFile(dir / "before"));
  ASSERT_TRUE(fs::exists(dir / "NEW.ZEL"));
  const std::string original = Report(dir, "flat2.zel"), written = Report(dir, "NEW.ZEL");
  EXPECT_GT(original.size(), 1000u);
  EXPECT_EQ(original, written);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zel::test
