/*
 * Checks the POSIX file system against real files, then runs the built program as a child process
 * through the shell. The fixture gives each test its own temporary directory and removes it
 * afterwards. Two helpers write and read whole files as bytes, so that CR LF pairs compare
 * exactly. The program is judged from outside: by its exit status, its captured screen output and
 * the printer files it leaves.
 */
#include "interpretation/run/terminal_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace zel {
namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void Spit(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh working directory for each test.
struct PosixFiles : ::testing::Test {
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so this has to be a writable array and not
    // a pointer to a literal.
    char pattern[] = "/tmp/zelmo_io_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }
  std::string Path(const std::string& name) const { return dir + "/" + name; }
  std::string dir;
  PosixFileSystem files;
};

TEST_F(PosixFiles, ReadsOnlyRegularFiles) {
  Spit(Path("A.DAT"), "title\r\nline 2\n");
  ASSERT_EQ(mkdir(Path("SUB").c_str(), 0755), 0);
  ASSERT_EQ(mkfifo(Path("PIPE").c_str(), 0644), 0);  // would block an ordinary open
  // Far larger than any data file: refused by its size, never read in.
  Spit(Path("HUGE.DAT"), "");
  // Extends the empty file to 3 GiB without writing its contents. The shift is done in off_t
  // because 3 << 30 (3221225472) does not fit a 32-bit int.
  ASSERT_EQ(truncate(Path("HUGE.DAT").c_str(), off_t{3} << 30), 0);
  // Exactly at the limit: the reader refuses only sizes above kLargestDataFile, so this one must
  // still be read.
  Spit(Path("LARGEST.DAT"), std::string(kLargestDataFile, ' '));
  using R = FileSystem::OpenResult;
  const struct {
    std::string name;
    R result;
  } cases[] = {
      {Path("A.DAT"), R::kOk},          {Path("SUB"), R::kNotRegularFile},
      {Path("PIPE"), R::kNotRegularFile}, {"/dev/null", R::kNotRegularFile},
      {Path("NONE.DAT"), R::kMissing},    {Path("HUGE.DAT"), R::kTooLarge},
  };
  for (const auto& c : cases) {
    // A marker value: contents are assigned only on kOk, so every refusal has to leave it as it
    // was.
    std::string text = "unchanged";
    std::uintmax_t size = 0;
    EXPECT_EQ(files.ReadWholeFile(c.name, text, size), c.result) << c.name;
    EXPECT_EQ(text, c.result == R::kOk ? "title\r\nline 2\n" : "unchanged") << c.name;
  }
  std::string text;
  std::uintmax_t size = 0;
  EXPECT_EQ(files.ReadWholeFile(Path("HUGE.DAT"), text, size), R::kTooLarge);
  EXPECT_EQ(size, std::uintmax_t{3} << 30);
  EXPECT_EQ(files.ReadWholeFile(Path("LARGEST.DAT"), text, size), R::kOk);
  EXPECT_EQ(text.size(), kLargestDataFile);
}

TEST_F(PosixFiles, PrinterFileIsNewOrRefused) {
  Spit(Path("OLD.PRN"), "keep me");
  std::unique_ptr<PrinterSink> sink;
  EXPECT_EQ(files.CreatePrinterFile(Path("OLD.PRN"), sink), FileSystem::OpenResult::kExists);
  EXPECT_FALSE(sink);
  EXPECT_EQ(Slurp(Path("OLD.PRN")), "keep me");
  // Opening with O_CREAT makes the file but not its missing parent directories, so this is kFailed
  // and not kExists.
  EXPECT_EQ(files.CreatePrinterFile(Path("NO/SUCH/DIR.PRN"), sink), FileSystem::OpenResult::kFailed);
  ASSERT_EQ(files.CreatePrinterFile(Path("NEW.PRN"), sink), FileSystem::OpenResult::kOk);
  EXPECT_TRUE(sink->Append(" line\r\n"));
  EXPECT_TRUE(sink->Close());
  // Compared only after Close, since Append may leave the line in the sink's buffer.
  EXPECT_EQ(Slurp(Path("NEW.PRN")), " line\r\n");
}

// The program itself, on a pipe: answers ending in CR LF, a printer file
// that exists already, the status of each end.
TEST_F(PosixFiles, ProgramOnAPipe) {
  // A title beginning "end" sends the run back to the data-file prompt, where the blank last
  // answer of the third case ends it normally.
  Spit(Path("A.DAT"), "end\r\n");
  Spit(Path("OLD.PRN"), "keep me");
  // Input that ends at the data-file prompt is a normal end (0), but after "A.DAT" it ends at a
  // later prompt, which gives 1.
  const struct {
    std::string answers;
    int status;
  } cases[] = {
      {"\r\n", 0},
      {"", 0},
      {"A.DAT\r\nc\r\np\r\nOLD.PRN\r\nNEW.PRN\r\n\r\n", 0},
      {"A.DAT\r\n", 1},
  };
  for (const auto& c : cases) {
    Spit(Path("answers"), c.answers);
    const std::string command = "cd '" + dir + "' && '" + ZEL_ZELMO_BINARY +
                                "' < answers > screen 2>&1";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), c.status) << c.answers;
    const std::string screen = Slurp(Path("screen"));
    // The answers end in CR LF and are echoed because they come from a file; the CR has to be
    // dropped before the echo.
    EXPECT_EQ(screen.find('\r'), std::string::npos) << c.answers;
    if (c.status == 0) {
      EXPECT_NE(screen.find("Stop - Program terminated.\n"), std::string::npos) << screen;
    }
  }
  EXPECT_EQ(Slurp(Path("OLD.PRN")), "keep me");
  struct stat info {};
  EXPECT_EQ(stat(Path("NEW.PRN").c_str(), &info), 0);
}

}  // namespace
}  // namespace zel
