// The file, directory and search services and the pickers' sort, on the
// in-memory PC (drive C: a temporary folder).
#include "interactive/services/dos_services.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <random>

#include "platform/memory_machine.h"

namespace zel {
namespace {

using namespace pc::dos_error;

TEST(SortStringArray, SortsInPlaceBySignedCharacterCodes) {
  using List = std::vector<std::string>;
  struct Case {
    const char* what;
    List items;
    int first, count;
    List sorted;
  };
  const std::vector<Case> table = {
      {"count 0 changes nothing", {"B", "A"}, 0, 0, {"B", "A"}},
      {"count 1 changes nothing", {"B", "A"}, 0, 1, {"B", "A"}},
      {"two", {"B", "A"}, 0, 2, {"A", "B"}},
      {"a name before a longer one it begins", {"LINE10", "LINE1", "LINE"}, 0, 3,
       {"LINE", "LINE1", "LINE10"}},
      {"in order stays in order", {"A", "B", "C", "D", "E"}, 0, 5, {"A", "B", "C", "D", "E"}},
      {"reversed", {"E", "D", "C", "B", "A", "0"}, 0, 6, {"0", "A", "B", "C", "D", "E"}},
      {"repeated names", {"B", "A", "B", "A", "B"}, 0, 5, {"A", "A", "B", "B", "B"}},
      {"codes above 127 first", {"A", "\xC9X", "a"}, 0, 3, {"\xC9X", "A", "a"}},
      {"only the part from first", {"Z", "C", "B", "A", "Y"}, 1, 3, {"Z", "A", "B", "C", "Y"}},
  };
  for (const Case& c : table) {
    List items = c.items;
    SortStringArray(items, c.first, c.count);
    EXPECT_EQ(items, c.sorted) << c.what;
  }
}

TEST(SortStringArray, AgreesWithAnIndependentSortOnRandomLists) {
  auto signedLess = [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) {
                                          return static_cast<signed char>(x) <
                                                 static_cast<signed char>(y);
                                        });
  };
  std::mt19937 random(12);
  for (int round = 0; round < 300; ++round) {
    int n = static_cast<int>(random() % 371);
    std::vector<std::string> items(n);
    for (auto& s : items) {
      int length = static_cast<int>(random() % 4);
      for (int k = 0; k < length; ++k) s += static_cast<char>("AB.\xC9Z"[random() % 5]);
    }
    std::vector<std::string> expected = items;
    std::sort(expected.begin(), expected.end(), signedLess);
    SortStringArray(items, 0, n);
    ASSERT_EQ(items, expected) << "round " << round << ", " << n << " names";
  }
}

class DosServices : public ::testing::Test {
 protected:
  DosServices()
      : pc_(pc::MemoryMachineOptions{"vga", {}}) {
    pc_->WriteHostFile("Surveys/line1.zel", "one");
    pc_->WriteHostFile("Surveys/empty.zel", "");
    pc_->WriteHostFile("fonts/ega80.fon", "font");
    pc_->WriteHostFile("more/EGA80.FON", "font");
    pc_->WriteHostFile("after/CGA80.FON", "font");
    pc_->WriteHostFile("here/HERCULES.FON", "font");
  }
  std::string Root() { return pc_->DriveCRoot(); }
  pc::MemoryMachineScope pc_;
};

TEST_F(DosServices, DriveDirServiceReportsTheCurrentDriveWhatever) {
  struct Step {
    const char* what;
    int function, drive;
    std::string path;
    int error, driveOut;
    std::string pathOut;
  };
  const std::vector<Step> steps = {
      {"the root is an empty text", 1, 0, "x", kNone, 3, ""},
      {"change directory", 2, 0, "SURVEYS", kNone, 3, "SURVEYS"},
      {"function 1 gives the host's names", 1, 3, "", kNone, 3, "Surveys"},
      {"a drive that does not exist stays unselected", 2, 4, "", kNone, 3, ""},
      {"invalid drive in the path", 2, 0, "D:\\X", kInvalidDrive, 3, "D:\\X"},
      {"missing folder", 2, 0, "C:\\NOWHERE", kPathNotFound, 3, "C:\\NOWHERE"},
      {"other functions read the current directory", 9, 1, "", kNone, 3, "Surveys"},
      {"make a directory", 3, 0, "C:\\NEW", kNone, 3, "C:\\NEW"},
      {"it exists now", 3, 0, "C:\\NEW", kAccessDenied, 3, "C:\\NEW"},
      {"remove it", 4, 0, "\\NEW", kNone, 3, "\\NEW"},
      {"an empty path is success and does nothing", 4, 0, "", kNone, 3, ""},
      {"A: is selected but has no disk", 2, 1, "", kNone, 1, ""},
      {"its directory cannot be read", 1, 0, "", kDriveNotReady, 1, ""},
      {"back to C:, the directory kept", 2, 3, "", kNone, 3, ""},
      {"", 1, 0, "", kNone, 3, "Surveys"},
  };
  for (const Step& s : steps) {
    int drive = s.drive, error = -1;
    std::string path = s.path;
    DriveDirService(s.function, drive, path, error);
    EXPECT_EQ(error, s.error) << s.what;
    EXPECT_EQ(drive, s.driveOut) << s.what;
    EXPECT_EQ(path, s.pathOut) << s.what;
  }
}

TEST_F(DosServices, FindOnPathSearchesTheCurrentDirectoryThenPath) {
  const std::string r = Root();
  struct Case {
    const char* what;
    const char* name;
    std::map<std::string, std::string> environment;
    int error;
    std::string found;
  };
  const std::vector<Case> table = {
      {"in the current directory", "LINE1.ZEL", {{"PATH", r + "/fonts"}}, kNone, ""},
      {"on PATH, matched without case", "EGA80.FON", {{"PATH", r + "/x:" + r + "/fonts"}}, kNone,
       r + "/fonts"},
      {"the entry as written, trailing slash kept", "EGA80.FON", {{"PATH", r + "/more/"}}, kNone,
       r + "/more/"},
      {"the first entry that holds it", "EGA80.FON", {{"PATH", r + "/more:" + r + "/fonts"}},
       kNone, r + "/more"},
      // An empty entry is the current folder; the search goes on after it.
      {"on after an empty entry", "CGA80.FON", {{"PATH", r + "/fonts::" + r + "/after"}}, kNone,
       r + "/after"},
      {"on after an empty first entry", "CGA80.FON", {{"PATH", ":" + r + "/after"}}, kNone,
       r + "/after"},
      {"an empty entry at the end", "CGA80.FON", {{"PATH", r + "/fonts:"}}, kDosNotOnPath, ""},
      {"not found", "NONE.FON", {{"PATH", r + "/fonts:" + r + "/more"}}, kDosNotOnPath, ""},
      {"no PATH", "EGA80.FON", {}, kDosNotOnPath, ""},
      {"only the variable named PATH", "HERCULES.FON",
       {{"LD_LIBRARY_PATH", r + "/here"}, {"MYPATH", r + "/here"}, {"PATH", r + "/fonts"}},
       kDosNotOnPath, ""},
      {"an empty name", "", {{"PATH", r + "/fonts"}}, kDosNotOnPath, ""},
      {"a folder of that name is no file", "FONTS", {{"PATH", r}}, kDosNotOnPath, ""},
  };
  for (const Case& c : table) {
    pc::MemoryMachineScope fresh(pc::MemoryMachineOptions{"vga", c.environment});
    fresh->WriteHostFile("fonts/ega80.fon", "font");
    fresh->WriteHostFile("after/CGA80.FON", "font");
    fresh->WriteHostFile("LINE1.ZEL", "one");
    // The folders of PATH are the first machine's: the host's own paths.
    std::string found = "unchanged";
    int error = -1;
    FindOnPath(c.name, 0, found, error);
    EXPECT_EQ(error, c.error) << c.what;
    if (c.error == kNone) {
      EXPECT_EQ(found, c.found) << c.what;
    }
  }
}

TEST_F(DosServices, FileHandleServiceOpensCreatesAndCloses) {
  int handle = 0, error = -1;
  FileHandleService(0, "C:\\SURVEYS\\LINE1.ZEL", 0, 0, handle, error);
  EXPECT_EQ(error, kNone);
  FileHandleService(0, "", 0, 0, handle, error);
  EXPECT_EQ(error, kNone);
  FileHandleService(0, "", 0, 0, handle, error);
  EXPECT_EQ(error, kInvalidHandle);
  FileHandleService(0, "C:\\SURVEYS\\NONE.ZEL", 0, 0, handle, error);
  EXPECT_EQ(error, kFileNotFound);
  FileHandleService(0, "A:\\LINE1.ZEL", 0, 0, handle, error);
  EXPECT_EQ(error, kDriveNotReady);
  FileHandleService(4, "C:\\SURVEYS\\LINE1.ZEL", 0, 0, handle, error);
  EXPECT_EQ(error, kDosBadFunction);
  // Function 3 stands on the last byte; an empty file stays at 0.
  std::int64_t position = -1;
  FileHandleService(3, "C:\\SURVEYS\\LINE1.ZEL", 2, 0, handle, error);
  ASSERT_EQ(error, kNone);
  pc::Current().files().Seek(handle, 0, 1, position);
  EXPECT_EQ(position, 2);
  FileHandleService(0, "", 0, 0, handle, error);
  FileHandleService(3, "C:\\SURVEYS\\EMPTY.ZEL", 2, 0, handle, error);
  pc::Current().files().Seek(handle, 0, 1, position);
  EXPECT_EQ(position, 0);
  FileHandleService(0, "", 0, 0, handle, error);
  // Create truncates.
  FileHandleService(1, "C:\\SURVEYS\\LINE1.ZEL", 1, 0, handle, error);
  EXPECT_EQ(error, kNone);
  FileHandleService(0, "", 0, 0, handle, error);
  EXPECT_EQ(pc_->ReadHostFile("Surveys/line1.zel"), "");
}

TEST_F(DosServices, FindFileEntryAndDetailsWalkASearch) {
  int attribute = 0, error = -1;
  std::string name;
  FindFileEntry("C:\\SURVEYS\\*.ZEL", attribute, name, 1, error);
  EXPECT_EQ(error, kNone);
  EXPECT_EQ(name, "EMPTY.ZEL");
  EXPECT_EQ(attribute, pc::dos_attr::kArchive);
  FindFileEntry("", attribute, name, 2, error);
  EXPECT_EQ(name, "LINE1.ZEL");
  FindFileEntry("", attribute, name, 2, error);
  EXPECT_EQ(error, kNoMoreFiles);
  EXPECT_EQ(name, "LINE1.ZEL");  // left as it was
  FindFileEntry("", attribute, name, 3, error);
  EXPECT_EQ(error, kDosBadFunction);

  // A known time: 5 March 2024, 14:07:09 local; seconds in two-second steps.
  std::tm when{};
  when.tm_year = 124, when.tm_mon = 2, when.tm_mday = 5;
  when.tm_hour = 14, when.tm_min = 7, when.tm_sec = 9, when.tm_isdst = -1;
  std::time_t t = std::mktime(&when);
  timespec times[2] = {{t, 0}, {t, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, (Root() + "/Surveys/line1.zel").c_str(), times, 0), 0);
  std::string time = "00:00:00", date = "00/00/00";
  std::int32_t size = -1;
  attribute = 1;
  FindFileDetails(attribute, time, date, size, "C:\\SURVEYS\\LINE1.ZEL", name, 1, error);
  EXPECT_EQ(error, kNone);
  EXPECT_EQ(name, "LINE1.ZEL");
  EXPECT_EQ(size, 3);
  EXPECT_EQ(time, "14:07:08");
  EXPECT_EQ(date, "03/05/24");
  FindFileDetails(attribute, time, date, size, "", name, 0, error);
  EXPECT_EQ(error, kDosBadDetailsFunction);
}

}  // namespace
}  // namespace zel
