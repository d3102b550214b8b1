// Where the files go that the user names: paths typed longer than their
// fields, "C:" without a folder, the name typed over the offered one, twins
// that differ only in case, and ZEL.PRM, which stays in the start folder
// and is never written through a link. One table on the in-memory PC; every
// data file written is read back by the suite's one data-file reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "datafile/record_reader.h"
#include "editor/files/data_file_picker.h"
#include "editor/files/data_file_writer.h"
#include "editor/files/load_data_file.h"
#include "interactive/pik/pik_picker.h"
#include "interactive/services/dos_services.h"
#include "interactive/startup/startup.h"
#include "editor/test_editor_screen.h"

namespace zel::editor {
namespace {

namespace keys = pc::keys;
namespace fs = std::filesystem;
using pc::Key;

Key Ch(char c) { return pc::KeyForChar(static_cast<std::uint8_t>(c)); }

std::vector<Key> Keys(const std::string& text) {
  std::vector<Key> out;
  for (char c : text) out.push_back(Ch(c));
  return out;
}

std::vector<Key> operator+(std::vector<Key> a, const std::vector<Key>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The folders of a long Linux survey path, as a crew lays them out.
const std::string kLongFolder = "TMP/FIELDGEO/SURVEYS/LINE2027/NORTH";
const std::string kLongPath = "C:\\TMP\\FIELDGEO\\SURVEYS\\LINE2027\\NORTH";

void ChangeTo(const std::string& path) {
  int drive = 3, error = 0;
  std::string p = path;
  DriveDirService(2, drive, p, error);
  ASSERT_EQ(error, 0) << path;
}

// The data file at `relative` read back as the interpretation reads it.
void ExpectReadable(EditorScreen& screen, const std::string& relative) {
  const std::string text = screen.pc().ReadHostFile(relative);
  ASSERT_FALSE(text.empty()) << relative << " was not written";
  const datafile::ReadOutcome back = datafile::ReadDataFile(text);
  EXPECT_TRUE(back.Ok()) << relative << ": " << back.Message();
}

bool HostExists(EditorScreen& screen, const std::string& relative) {
  return fs::exists(screen.pc().DriveCRoot() + "/" + relative);
}

TEST(TypedPaths, FilesLandWhereTheUserNamedThem) {
  struct Case {
    const char* what;
    std::function<void(EditorScreen&)> setUp;  // after flat2 is read from C:\FLAT2.ZEL
    std::vector<Key> keys;                     // typed into the writer
    std::function<void(EditorScreen&)> check;
  };
  const std::vector<Case> cases = {
      {"a path longer than the 33-column field is written whole, never cut",
       [](EditorScreen& s) { s.PutFile(kLongFolder + "/keep.txt", "x"); },
       std::vector<Key>{keys::CtrlEnd} + Keys(kLongPath + "\\LONGPATH") + std::vector<Key>{keys::Enter},
       [](EditorScreen& s) {
         ExpectReadable(s, kLongFolder + "/LONGPATH.ZEL");
         EXPECT_FALSE(HostExists(s, "TMP/FIELDGEO/SURVEYS/LINE2027/NO.ZEL"));
         EXPECT_EQ(s.d().DataFileName, kLongPath + "\\LONGPATH.ZEL");
       }},
      {"C:NAME goes into the current folder of drive C:, not the root",
       [](EditorScreen& s) {
         s.PutFile("WORK/keep.txt", "x");
         s.d().shared.StartDir = "C:\\WORK";
       },
       std::vector<Key>{keys::CtrlEnd} + Keys("C:X") + std::vector<Key>{keys::Enter},
       [](EditorScreen& s) {
         ExpectReadable(s, "WORK/X.ZEL");
         EXPECT_FALSE(HostExists(s, "X.ZEL"));
         EXPECT_EQ(s.d().shared.StartDir, "C:\\WORK\\");  // the default folder stays
       }},
      {"C: alone names no file: refused, saying what was read",
       [](EditorScreen&) {}, std::vector<Key>{keys::CtrlEnd} + Keys("C:") + std::vector<Key>{keys::Enter},
       [](EditorScreen& s) {
         EXPECT_EQ(s.Row(4), "                 No file name was given.");
         EXPECT_EQ(s.Row(5), "                 The name read was C:");
       }},
      {"a name typed at the first key replaces the offered one",
       [](EditorScreen&) {}, Keys("Q1") + std::vector<Key>{keys::Enter},
       [](EditorScreen& s) {
         ExpectReadable(s, "Q1.ZEL");
         EXPECT_EQ(s.Row(22), "                            Q1.ZEL written to disk.");
       }},
      {"a refusal names what was read and goes once a name is written",
       [](EditorScreen&) {},
       Keys("LINES\\L1") + std::vector<Key>{keys::Enter} + Keys("L1") + std::vector<Key>{keys::Enter},
       [](EditorScreen& s) {
         ExpectReadable(s, "L1.ZEL");
         EXPECT_EQ(s.Row(22), "                            L1.ZEL written to disk.");
         EXPECT_EQ(s.Row(4), "");
         EXPECT_EQ(s.Row(5), "");
       }},
      {"the refusal of a bare directory says what was read",
       [](EditorScreen&) {}, Keys("LINES\\L1") + std::vector<Key>{keys::Enter},
       [](EditorScreen& s) {
         EXPECT_EQ(s.Row(4), "                 Type the directory with its drive letter, as C:\\SURVEYS\\.");
         EXPECT_EQ(s.Row(5), "                 The name read was LINES\\L1");
       }},
      {"ZEL.PRM stays in the start folder after a write into another folder",
       [](EditorScreen& s) { s.PutFile("SUB/keep.txt", "x"); },
       std::vector<Key>{keys::CtrlEnd} + Keys("C:\\SUB\\L1") + std::vector<Key>{keys::Enter},
       [](EditorScreen& s) {
         ExpectReadable(s, "SUB/L1.ZEL");
         ASSERT_EQ(s.d().shared.StartDir, "C:\\SUB\\");
         std::string error;
         EXPECT_TRUE(WritePrmFile(s.d().shared, error)) << error;
         EXPECT_TRUE(HostExists(s, "ZEL.PRM"));
         EXPECT_FALSE(HostExists(s, "SUB/ZEL.PRM"));
         StartupState st;
         ReadPrmFile(s.d().shared, st);  // read from the start folder too
         EXPECT_TRUE(st.prmFound);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditorScreen screen;
    screen.PutFile("FLAT2.ZEL", ExampleFile("flat2.dat"));
    ASSERT_TRUE(screen.Run([&] { ASSERT_TRUE(ReadIntoDataSet(screen.d(), "FLAT2.ZEL")); }));
    c.setUp(screen);
    screen.Type(c.keys);
    int status = -99;
    screen.Run([&] { WriteDataFile(screen.d(), status); });
    c.check(screen);
  }
}

// The pickers' folder fields scroll: a folder longer than the field, and a
// subfolder of a start folder of 24 characters or more, are reached whole.
TEST(TypedPaths, PickerFoldersLongerThanTheirFields) {
  EditorScreen data;
  data.PutFile(kLongFolder + "/LINE4.ZEL", ExampleFile("flat2.dat"));
  data.PutFile("TMP/FIELDGEO/SURVEYS/LINE2027/NO/OTHER.ZEL", "x");  // where a cut path would lead
  data.Type(std::vector<Key>{keys::Enter} + Keys(kLongPath.substr(3)) + std::vector<Key>{keys::Enter});
  int status = -99, reEntry = 0;
  data.Run([&] { PickDataFile(data.d(), status, reEntry); });
  EXPECT_EQ(data.Row(6), " The ZEL files in " + kLongPath + " are listed below:");
  EXPECT_NE(data.Row(8).find("LINE4.ZEL"), std::string::npos) << data.Row(8);
  EXPECT_EQ(data.d().shared.DataPath, kLongPath);

  EditorScreen pik;
  const std::string start = "SURVEYS2027/LINE4NORTH";  // C:\SURVEYS2027\LINE4NORTH: 25 characters
  pik.PutFile(start + "/SHOTS/A.PIK", "x");
  ChangeTo("C:\\SURVEYS2027\\LINE4NORTH");
  pik.d().shared.StartDir = "C:\\SURVEYS2027\\LINE4NORTH";
  pik.Type(std::vector<Key>{keys::Enter, keys::End} + Keys("\\SHOTS") + std::vector<Key>{keys::Enter});
  int mode = 0;
  std::string name;
  pik.Run([&] { PickPikFile(pik.d(), status, mode, name); });
  EXPECT_EQ(pik.Row(6), " The `PIK' files in C:\\SURVEYS2027\\LINE4NORTH\\SHOTS are listed below:");
  EXPECT_NE(pik.Row(8).find("A.PIK"), std::string::npos) << pik.Row(8);
}

// Two host files that differ only in case: the name typed exactly opens its
// own file, and the writer's offered name writes that very file back.
TEST(TypedPaths, TheExactCaseOfATypedNameWins) {
  EditorScreen screen;
  const std::string flat2 = ExampleFile("flat2.dat");
  const std::string valley = ExampleFile("valley.dat");
  screen.PutFile("Mixed.Dat", valley);
  screen.PutFile("mixed.dat", flat2);
  screen.d().shared.install.DataExt = "DAT";
  screen.Type(std::vector<Key>{keys::Enter, keys::Enter} + Keys("mixed.dat") + std::vector<Key>{keys::Enter});
  int status = -99, reEntry = 0;
  ASSERT_TRUE(screen.Run([&] { PickDataFile(screen.d(), status, reEntry); }));
  std::string name = screen.d().DataFileName;
  ASSERT_TRUE(screen.Run([&] {
    ASSERT_TRUE(CheckDataFileName(screen.d(), name));
    ASSERT_TRUE(ReadIntoDataSet(screen.d(), name));
  }));
  EXPECT_EQ(screen.d().problem.NumSpreads, 1);  // flat2's one spread, not valley's
  EXPECT_EQ(screen.d().DataFileName, "C:\\MIXED.DAT");
  // Written back under the offered name: mixed.dat is replaced, Mixed.Dat kept.
  screen.d().problem.Title = "Edited flat line";
  screen.Type({keys::Enter, Ch('y')});
  screen.Run([&] { WriteDataFile(screen.d(), status); });
  EXPECT_EQ(screen.pc().ReadHostFile("Mixed.Dat"), valley);
  ExpectReadable(screen, "mixed.dat");
  EXPECT_NE(screen.pc().ReadHostFile("mixed.dat").find("Edited flat line"), std::string::npos);
}

// ZEL.PRM that is a link to a file elsewhere: never written through, the
// reason told; a ZEL.PRM far larger than any is refused unread.
TEST(TypedPaths, ZelPrmNeverThroughALinkNorReadWhenHuge) {
  EditorScreen screen;
  screen.PutFile("victim.rc", "someone's own file");
  fs::create_symlink(screen.pc().DriveCRoot() + "/victim.rc", screen.pc().DriveCRoot() + "/ZEL.PRM");
  std::string error;
  EXPECT_FALSE(WritePrmFile(screen.d().shared, error));
  EXPECT_EQ(error, "it is a link, not written through");
  EXPECT_EQ(screen.pc().ReadHostFile("victim.rc"), "someone's own file");

  EditorScreen huge;
  huge.PutFile("ZEL.PRM", "");
  fs::resize_file(huge.pc().DriveCRoot() + "/ZEL.PRM", 2LL << 30);  // 2 GB, sparse
  StartupState st;
  ReadPrmFile(huge.d().shared, st);
  EXPECT_TRUE(st.prmExists);
  EXPECT_FALSE(st.prmFound);
  EXPECT_EQ(PrmProblemMessage(st.prmReading), "ZEL.PRM is over 65536 bytes - defaults shown; PgDn rewrites it.");
}

// A typed data-file name over the reader's limit is refused at once.
TEST(TypedPaths, AHugeDataFileIsRefusedUnread) {
  EditorScreen screen;
  screen.PutFile("HUGE.ZEL", "");
  fs::resize_file(screen.pc().DriveCRoot() + "/HUGE.ZEL", 2LL << 30);
  // It waits at the message for a key, then goes back to the picker.
  EXPECT_FALSE(screen.Run([&] { ReadIntoDataSet(screen.d(), "HUGE.ZEL"); }));
  EXPECT_EQ(screen.Row(22), "       Over 1048576 bytes: too large for a data file. Please try another.");
  EXPECT_EQ(screen.d().DataFileName, "");
}

}  // namespace
}  // namespace zel::editor
