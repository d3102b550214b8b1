// Drive letters over the host's files: case-blind names with the exact
// match first, the PC's error codes, lists of 8.3 names, and files replaced
// whole or not at all.
#include "platform/drive_files.h"
#include "platform/host/replace_host_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace zel::pc {
namespace {

namespace fs = std::filesystem;
using namespace dos_error;

// C: over a fresh host folder holding a small survey tree.
class Drives : public ::testing::Test {
 protected:
  // mkdtemp replaces the six X's in place, so it needs a writable buffer, and base.data() gives it
  // one. Each test thus gets its own empty folder, and what one test writes or removes can't reach
  // the next.
  void SetUp() override {
    std::string base = fs::temp_directory_path().string() + "/zel-drives-XXXXXX";
    root_ = mkdtemp(base.data());
    Put("Surveys/line1.zel", "line one");
    Put("Surveys/LINE2.ZEL", "line two");
    Put("Surveys/notes.txt", "notes");
    Put("Surveys/a long name.zel", "long");
    Put("Surveys/Old/x.zel", "old");
    // The two twins need a host file system that tells case apart. On a case-blind one the second
    // Put would overwrite the first, and the exact-match rows of the path table would have nothing
    // to choose between.
    Put("Twins/data.zel", "lower");
    Put("Twins/DATA.ZEL", "upper");
    files_ = std::make_unique<DriveFileSystem>(root_, root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // The unnamed stream is destroyed at the end of its statement, which flushes and closes it, so
  // the text can be read back as soon as this returns.
  void Put(const std::string& relative, const std::string& text) {
    fs::create_directories(fs::path(root_ / fs::path(relative)).parent_path());
    std::ofstream(root_ / fs::path(relative)) << text;
  }
  // A missing file reads as "", so comparing the result with non-empty text also checks that the
  // file exists under exactly this spelling.
  std::string Get(const std::string& relative) {
    std::ifstream in(root_ / fs::path(relative));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string Host(const std::string& relative) { return (root_ / fs::path(relative)).string(); }

  // Collects names until the first non-zero code and drops that code: an empty list may mean no
  // match, a bad path or a bad drive. Tests that care which one call FindFirst themselves. It also
  // takes over the single search that files_ can hold.
  std::vector<std::string> List(const std::string& spec, int attribute = 0) {
    std::vector<std::string> names;
    DirEntry e;
    for (int error = files_->FindFirst(spec, attribute, e); error == 0; error = files_->FindNext(e))
      names.push_back(e.name);
    return names;
  }

  fs::path root_;
  std::unique_ptr<DriveFileSystem> files_;
};

TEST_F(Drives, PathsResolveWithoutRegardToCaseExactMatchFirst) {
  struct Case {
    std::string path;
    int error;
    std::string host;  // relative to C:\ when error is 0
  };
  // A missing last part is "file not found"; a missing folder before it, or a file used as a
  // folder, is "path not found". Data.Zel matches both twins but neither exactly, and DATA.ZEL
  // wins because capitals sort before small letters in byte order.
  const std::vector<Case> table = {
      {"C:\\SURVEYS\\LINE1.ZEL", kNone, "Surveys/line1.zel"},
      {"c:/surveys/line2.zel", kNone, "Surveys/LINE2.ZEL"},
      {"\\Surveys\\Old\\..\\NOTES.TXT", kNone, "Surveys/notes.txt"},
      {"C:\\TWINS\\data.zel", kNone, "Twins/data.zel"},
      {"C:\\TWINS\\DATA.ZEL", kNone, "Twins/DATA.ZEL"},
      {"C:\\TWINS\\Data.Zel", kNone, "Twins/DATA.ZEL"},  // no exact match: the first by name
      {"C:\\SURVEYS\\A LONG NAME.ZEL", kNone, "Surveys/a long name.zel"},
      {"C:\\SURVEYS\\NONE.ZEL", kFileNotFound, ""},
      {"C:\\NOWHERE\\LINE1.ZEL", kPathNotFound, ""},
      {"C:\\SURVEYS\\LINE1.ZEL\\X", kPathNotFound, ""},
      {"C:\\..\\ETC", kPathNotFound, ""},  // nothing above the root of the drive
      {"A:\\LINE1.ZEL", kDriveNotReady, ""},
      {"b:x", kDriveNotReady, ""},
      {"D:\\LINE1.ZEL", kInvalidDrive, ""},
      {"Z:", kInvalidDrive, ""},
      {"1:\\X", kInvalidDrive, ""},
  };
  for (const Case& c : table) {
    std::string host;
    EXPECT_EQ(files_->ResolveExisting(c.path, host), c.error) << c.path;
    if (c.error == 0) {
      EXPECT_EQ(host, Host(c.host)) << c.path;
    }
  }
}

TEST_F(Drives, CurrentDriveAndDirectory) {
  // The non-empty start value shows that the call really writes "" for the root and doesn't just
  // leave the string alone.
  std::string dir = "unchanged";
  EXPECT_EQ(files_->CurrentDirectory(0, dir), kNone);
  EXPECT_EQ(dir, "");
  EXPECT_EQ(files_->CurrentPath(), "C:\\");
  EXPECT_EQ(files_->ChangeDirectory("surveys\\old"), kNone);
  EXPECT_EQ(files_->CurrentDirectory(kDriveC, dir), kNone);
  EXPECT_EQ(dir, "Surveys\\Old");  // the host's own names
  std::string host;
  EXPECT_EQ(files_->ResolveExisting("..\\LINE1.ZEL", host), kNone);
  EXPECT_EQ(host, Host("Surveys/line1.zel"));
  // A refused change must leave the current directory where it was, which the next line checks.
  EXPECT_EQ(files_->ChangeDirectory("C:\\NOWHERE"), kPathNotFound);
  EXPECT_EQ(files_->CurrentPath(), "C:\\Surveys\\Old");
  EXPECT_EQ(files_->ChangeDirectory("\\SURVEYS\\LINE1.ZEL"), kPathNotFound);  // a file
  // A: and B: exist but hold no disk; other letters are no drives.
  EXPECT_FALSE(files_->SelectDrive(4));
  EXPECT_EQ(files_->CurrentDrive(), kDriveC);
  // Selecting A: succeeds even without a disk; the error comes with the first use of the drive.
  // From here on drive 0 means A:, so checks that rely on C: being current have to come before
  // this line.
  EXPECT_TRUE(files_->SelectDrive(kDriveA));
  EXPECT_EQ(files_->CurrentDirectory(0, dir), kDriveNotReady);
  EXPECT_EQ(files_->CurrentDirectory(5, dir), kInvalidDrive);
}

TEST_F(Drives, ListsShowUpperCased83NamesOnly) {
  // "a long name.zel" matches the pattern too but is left out, because its name has no 8.3 form.
  EXPECT_EQ(List("C:\\SURVEYS\\*.ZEL"), (std::vector<std::string>{"LINE1.ZEL", "LINE2.ZEL"}));
  EXPECT_EQ(List("C:\\SURVEYS\\*.*"),
            (std::vector<std::string>{"LINE1.ZEL", "LINE2.ZEL", "NOTES.TXT"}));
  EXPECT_EQ(List("C:\\SURVEYS\\LINE?.*"), (std::vector<std::string>{"LINE1.ZEL", "LINE2.ZEL"}));
  EXPECT_EQ(List("C:\\SURVEYS\\*"), (std::vector<std::string>{}));  // names without extension
  EXPECT_EQ(List("C:\\SURVEYS\\*.*", dos_attr::kDirectory),
            (std::vector<std::string>{".", "..", "LINE1.ZEL", "LINE2.ZEL", "NOTES.TXT", "OLD"}));
  DirEntry e;
  // Two codes for finding nothing: a pattern without a match gives "no more files", a plain name
  // without a match gives "file not found".
  EXPECT_EQ(files_->FindFirst("C:\\SURVEYS\\*.PIK", 0, e), kNoMoreFiles);
  EXPECT_EQ(files_->FindFirst("C:\\SURVEYS\\NONE.ZEL", 0, e), kFileNotFound);
  EXPECT_EQ(files_->FindFirst("C:\\NOWHERE\\*.ZEL", 0, e), kPathNotFound);
  // A name typed in full is found whatever its form.
  EXPECT_EQ(List("C:\\SURVEYS\\a long name.zel"), (std::vector<std::string>{"A LONG NAME.ZEL"}));
  // List has already run the search to its end; asking again repeats the end code and doesn't
  // start over.
  EXPECT_EQ(files_->FindNext(e), kNoMoreFiles);
}

TEST(ShortNames, FormAndWildcards) {
  // 12345678.123 is the longest form allowed, eight characters and three.
  for (const char* name : {"A", "LINE1.ZEL", "ZEL.PRM", "x_1-2.a", "12345678.123"})
    EXPECT_TRUE(IsShortName(name)) << name;
  for (const char* name : {"", ".hidden", "123456789.A", "A.1234", "A.B.C", "A B.ZEL", "A.", "é.ZEL"})
    EXPECT_FALSE(IsShortName(name)) << name;
  EXPECT_TRUE(MatchesWildcard("*.ZEL", "line1.zel"));
  EXPECT_FALSE(MatchesWildcard("*.ZEL", "LINE1.ZE"));
  // A name without a point has an empty extension. The * after the point accepts that, "*."
  // demands it, and a bare "*" demands it as well, so A.ZEL fails below.
  EXPECT_TRUE(MatchesWildcard("*.*", "README"));
  EXPECT_TRUE(MatchesWildcard("*.", "README"));
  EXPECT_FALSE(MatchesWildcard("*", "A.ZEL"));
  EXPECT_TRUE(MatchesWildcard("LI*.Z?L", "LINE1.ZEL"));
  EXPECT_TRUE(MatchesWildcard("LINE?.ZEL", "LINE.ZEL"));  // ? also matches the end of a name
}

TEST_F(Drives, OnlyRegularFilesOpen) {
  int handle = 0;
  EXPECT_EQ(files_->Open("C:\\SURVEYS\\LINE1.ZEL", 0, handle), kNone);
  std::string bytes;
  // Asking for 100 bytes of an 8-byte file is a success with 8 bytes, not an error.
  EXPECT_EQ(files_->Read(handle, 100, bytes), kNone);
  EXPECT_EQ(bytes, "line one");
  EXPECT_EQ(files_->Close(handle), kNone);
  EXPECT_EQ(files_->Close(handle), kInvalidHandle);
  EXPECT_EQ(files_->Open("C:\\SURVEYS\\OLD", 0, handle), kAccessDenied);
  // Opening a pipe for reading normally blocks until a writer appears, so the file type has to be
  // dealt with without such a wait. The assertion stops the test here if no pipe could be made, as
  // the next checks would then see "file not found".
  ASSERT_EQ(mkfifo(Host("Surveys/pipe.zel").c_str(), 0644), 0);
  EXPECT_EQ(files_->Open("C:\\SURVEYS\\PIPE.ZEL", 0, handle), kAccessDenied);  // and no hang
  std::string text;
  EXPECT_EQ(files_->ReadWholeFile("C:\\SURVEYS\\PIPE.ZEL", text), kAccessDenied);
  EXPECT_EQ(files_->Open("C:\\SURVEYS\\LINE1.ZEL", 7, handle), kInvalidAccess);
  // Created read-only: this handle writes, a later open for writing is refused.
  ASSERT_EQ(files_->Create("C:\\SURVEYS\\FIXED.ZEL", dos_attr::kReadOnly, handle), kNone);
  EXPECT_EQ(files_->Write(handle, "kept"), kNone);
  EXPECT_EQ(files_->Close(handle), kNone);
  EXPECT_EQ(Get("Surveys/FIXED.ZEL"), "kept");
  EXPECT_EQ(files_->Open("C:\\SURVEYS\\FIXED.ZEL", 1, handle), kAccessDenied);
}

TEST_F(Drives, ReplacingWritesTheMatchingFileThroughLinksAndRefusesReadOnly) {
  // Typed in another case: the existing file is replaced, no twin appears.
  EXPECT_EQ(files_->ReplaceFile("C:\\SURVEYS\\LINE1.ZEL", "new one"), kNone);
  EXPECT_EQ(Get("Surveys/line1.zel"), "new one");
  // On a host that tells case apart the upper-cased name must not exist. On a case-blind host it
  // does exist, but as the same file, which passes.
  EXPECT_FALSE(fs::exists(Host("Surveys/LINE1.ZEL")) &&
               !fs::equivalent(Host("Surveys/LINE1.ZEL"), Host("Surveys/line1.zel")));
  // A new file takes the name as typed.
  EXPECT_EQ(files_->ReplaceFile("C:\\Surveys\\New.zel", "fresh"), kNone);
  EXPECT_EQ(Get("Surveys/New.zel"), "fresh");
  // A link is written through: the link stays, its target changes.
  fs::create_symlink("line1.zel", Host("Surveys/link.zel"));
  // The link's target is relative and counts from the link's own folder. Renaming a temporary file
  // over the link itself would turn it into a regular file and leave line1.zel unchanged.
  EXPECT_EQ(files_->ReplaceFile("C:\\SURVEYS\\LINK.ZEL", "through"), kNone);
  EXPECT_TRUE(fs::is_symlink(Host("Surveys/link.zel")));
  EXPECT_EQ(Get("Surveys/line1.zel"), "through");
  // Read-only: access denied, the file as it was.
  chmod(Host("Surveys/notes.txt").c_str(), 0444);
  // A rename needs write permission on the folder, not on the file it replaces, so the host alone
  // would let this through; the refusal depends on a check of the target.
  EXPECT_EQ(files_->ReplaceFile("C:\\SURVEYS\\NOTES.TXT", "lost"), kAccessDenied);
  EXPECT_EQ(Get("Surveys/notes.txt"), "notes");
  EXPECT_EQ(files_->ReplaceFile("C:\\SURVEYS\\OLD", "x"), kAccessDenied);  // a folder
  EXPECT_EQ(files_->ReplaceFile("D:\\X.ZEL", "x"), kInvalidDrive);
  EXPECT_EQ(files_->ReplaceFile("C:\\NOWHERE\\X.ZEL", "x"), kPathNotFound);
}

TEST_F(Drives, AFailedWriteIsAFailureAndLeavesTheFileAsItWas) {
  // The file-size limit makes the host refuse part of the write.
  signal(SIGXFSZ, SIG_IGN);
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  rlimit small = before;
  small.rlim_cur = 16;
  setrlimit(RLIMIT_FSIZE, &small);
  int error = files_->ReplaceFile("C:\\SURVEYS\\LINE2.ZEL", std::string(100, 'x'));
  int handle = 0, writeError = -1;
  if (files_->Create("C:\\SURVEYS\\BIG.ZEL", 0, handle) == 0) {
    writeError = files_->Write(handle, std::string(100, 'y'));
    files_->Close(handle);
  }
  setrlimit(RLIMIT_FSIZE, &before);
  EXPECT_NE(error, kNone);
  EXPECT_NE(writeError, kNone);
  EXPECT_EQ(Get("Surveys/LINE2.ZEL"), "line two");
  for (const auto& entry : fs::directory_iterator(Host("Surveys")))
    EXPECT_FALSE(host::IsTemporaryName(entry.path().filename().string())) << "temporary file left";
}

TEST_F(Drives, MakeAndRemoveDirectories) {
  EXPECT_EQ(files_->MakeDirectory("C:\\Surveys\\New"), kNone);
  EXPECT_TRUE(fs::is_directory(Host("Surveys/New")));
  EXPECT_EQ(files_->MakeDirectory("C:\\SURVEYS\\NEW"), kAccessDenied);  // exists
  // Old still holds x.zel.
  EXPECT_EQ(files_->RemoveDirectory("C:\\SURVEYS\\OLD"), kAccessDenied);  // not empty
  EXPECT_EQ(files_->ChangeDirectory("C:\\SURVEYS\\NEW"), kNone);
  EXPECT_EQ(files_->RemoveDirectory("C:\\SURVEYS\\NEW"), kCurrentDirectory);
  // The current directory can't be removed, so the test steps back to the root before the same
  // call succeeds.
  EXPECT_EQ(files_->ChangeDirectory("\\"), kNone);
  EXPECT_EQ(files_->RemoveDirectory("C:\\SURVEYS\\NEW"), kNone);
  EXPECT_EQ(files_->RemoveDirectory("C:\\SURVEYS\\NEW"), kPathNotFound);
}

}  // namespace
}  // namespace zel::pc
