// The real zelfix (tmux, 80 x 25) at the limits of the machine: under the
// shell's file-size limit a write fails and is told, the old file stays
// whole and the program goes on; a temporary file left by a killed write is
// removed at the next write of that file; a ZEL.PRM far larger than any is
// refused at once, under a memory limit too. Every file written is read
// back by the suite's data-file reader.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "datafile/record_reader.h"
#include "interactive/testing/test_tmux_session.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

std::set<std::string> Names(const fs::path& dir) {
  std::set<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

// zelfix in `dir` with the shell's `limits` ("ulimit -f 10") set for it
// alone; its status and the terminal's modes before and after, as
// ZelfixCommand records them.
std::string LimitedZelfix(const fs::path& dir, const std::string& limits) {
  const std::string editor = std::string(ZEL_BINARY_DIR) + "/editor";
  return "cd " + dir.string() + " && stty -a > before; (" + limits + "; PATH=" + editor +
         ":\\$PATH ZEL_GRAPHICS=cells exec " + editor +
         "/zelfix 2> err); echo \\$? > status; stty -a > after.tmp; mv after.tmp after; sleep 60";
}

bool Answer(const TmuxSession& tmux, const std::string& text, const std::string& keys) {
  if (!tmux.WaitFor(text)) return false;
  tmux.Keys(keys);
  return true;
}

TEST(ZelfixFileLimits, AWriteOverTheSizeLimitFailsAndAStaleTemporaryFileGoes) {
  if (!TmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  const fs::path dir = FolderWithFlat2("zelfix-limits");
  const std::string largest = ReadFile(fs::path(ZEL_SOURCE_DIR) / "examples" / "largest.dat");
  fs::copy_file(fs::path(ZEL_SOURCE_DIR) / "examples" / "largest.dat", dir / "largest.zel");
  // What a write killed with kill -9 leaves behind.
  std::ofstream(dir / "flat2.zel.zeltmp-K1ll3d") << "half a survey";
  TmuxSession tmux("zelfix-limits", LimitedZelfix(dir, "ulimit -f 10"));  // 5 or 10 KB, below largest's 20 KB
  ASSERT_TRUE(Answer(tmux, "Press PgDn to accept parameters", "PgDn")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "(default = C)", "Enter")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "Now enter the DOS path", "Enter")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "LARGEST.ZEL", "l a r g e s t Enter")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "MAIN MENU", "x")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "Enter the name of the file to write to disk:", "Enter")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "Do you want to overwrite it? (Y/N):", "y")) << tmux.Screen();
  ASSERT_TRUE(tmux.WaitFor("LARGEST.ZEL was not written: it is over this session's file-size limit"))
      << tmux.Screen();
  EXPECT_EQ(ReadFile(dir / "largest.zel"), largest);
  // The program goes on: another file is read and written.
  tmux.Keys("Escape");
  ASSERT_TRUE(Answer(tmux, "MAIN MENU", "Escape")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "Do you want to edit another `ZEL' file? (Y/N)", "y")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "Enter the name of the file you want to edit:", "f l a t 2 Enter")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "MAIN MENU", "x")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "Enter the name of the file to write to disk:", "Enter")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "Do you want to overwrite it? (Y/N):", "y")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "FLAT2.ZEL written to disk.", "n")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "Do you really want to EXIT from ZELFIX?", "Enter")) << tmux.Screen();
  ASSERT_TRUE(WaitForFile(dir / "after"));
  EXPECT_EQ(ReadFile(dir / "status"), "0\n");
  EXPECT_EQ(ReadFile(dir / "after"), ReadFile(dir / "before"));
  EXPECT_EQ(ReadFile(dir / "err"), "");
  const datafile::ReadOutcome back = datafile::ReadDataFile(ReadFile(dir / "flat2.zel"));
  EXPECT_TRUE(back.Ok()) << back.Message();
  // The stale temporary file is gone, and no other was left.
  EXPECT_EQ(Names(dir), (std::set<std::string>{"after", "before", "err", "flat2.zel", "largest.zel", "status",
                                               "ZEL.PRM"}));
  fs::remove_all(dir);
}

TEST(ZelfixFileLimits, AHugeZelPrmIsRefusedAtOnce) {
  if (!TmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  const fs::path dir = FolderWithFlat2("zelfix-huge-prm");
  std::ofstream(dir / "ZEL.PRM").close();
  fs::resize_file(dir / "ZEL.PRM", 2LL << 30);  // 2 GB, sparse
  // Half a gigabyte of memory: reading it whole would fail. (The address
  // sanitizer's shadow memory cannot live under such a limit.)
#ifdef __SANITIZE_ADDRESS__
  const std::string limits = "true";
#else
  const std::string limits = "ulimit -v 500000";
#endif
  TmuxSession tmux("zelfix-huge-prm", LimitedZelfix(dir, limits));
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(tmux.WaitFor("ZEL.PRM is over 65536 bytes - defaults shown; PgDn rewrites it.")) << tmux.Screen();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  ASSERT_TRUE(Answer(tmux, "Press PgDn to accept parameters", "PgDn")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "(default = C)", "Escape")) << tmux.Screen();
  ASSERT_TRUE(Answer(tmux, "Do you really want to EXIT from ZELFIX?", "Enter")) << tmux.Screen();
  ASSERT_TRUE(WaitForFile(dir / "after"));
  EXPECT_EQ(ReadFile(dir / "status"), "0\n");
  EXPECT_EQ(ReadFile(dir / "after"), ReadFile(dir / "before"));
  EXPECT_LT(fs::file_size(dir / "ZEL.PRM"), 200u);  // rewritten by PgDn
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zel::test
