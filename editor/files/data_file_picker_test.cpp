// The data-file picker: its pages against their rows and columns, the
// selection's moves in lists of every shape, the keys and messages of each
// question, host names that are not 8.3, and the limits of the list.
#include "editor/files/data_file_picker.h"

#include <gtest/gtest.h>

#include "interactive/services/dos_services.h"
#include "editor/test_editor_screen.h"

namespace zel::editor {
namespace {

namespace keys = pc::keys;
using pc::Key;
using Scroll = FileListCursor::Scroll;

// The welcome page below its block letters: version at row 6, column 35;
// drive prompt row 8, column 2; default row 10, column 34; the answer field
// row 12, column 39; the two hints on row 22 at columns 3 and 50. Then the
// path question: the drive echoed at row 12, column 40, rows 13-23 cleared,
// the prompt at row 15, column 13 with its field at column 56, the default
// at row 17, column 30, the hint at row 20, column 19.
const char* const kWelcomeRows[25] = {
    R"()",
    R"()",
    R"()",
    R"()",
    R"()",
    R"(                                  Version 3.1)",
    R"()",
    R"( Enter the LETTER of the drive where your ZEL files are located (A,B,C, etc.))",
    R"()",
    R"(                                 (default = C))",
    R"()",
    R"(                                       C)",
    R"()",
    R"()",
    R"()",
    R"()",
    R"()",
    R"()",
    R"()",
    R"()",
    R"()",
    R"(  Press PgUp to change installation parameters.  Press Esc to exit from ZELFIX.)",
    R"()",
    R"()",
    R"()",
};
const char* const kPathRows[25] = {
    R"()",
    R"()",
    R"()",
    R"()",
    R"()",
    R"(                                  Version 3.1)",
    R"()",
    R"( Enter the LETTER of the drive where your ZEL files are located (A,B,C, etc.))",
    R"()",
    R"(                                 (default = C))",
    R"()",
    R"(                                       C)",
    R"()",
    R"()",
    R"(            Now enter the DOS path for your ZEL files: C:\)",
    R"()",
    R"(                             (default = C:\))",
    R"()",
    R"()",
    R"(                  Press PgUp to return to the previous screen.)",
    R"()",
    R"()",
    R"()",
    R"()",
    R"()",
};

// The list page: heading row 2, column 35; prompt row 4, column 2; the
// listing heading row 6; names right-aligned in 12 columns from column 2,
// 15 columns apart, from row 8; hints on rows 22 and 24.
const char* const kPickerList[25] = {
    R"()",
    R"(                                  Z E L F I X)",
    R"()",
    R"( Enter the name of the file you want to edit:)",
    R"()",
    R"( The ZEL files in C:\ are listed below:)",
    R"()",
    R"(        A.ZEL      FLAT2.ZEL     LINE_1.ZEL        MID.ZEL    SLOPED3.ZEL)",
    R"(   VALLEY.ZEL         Z9.ZEL)",
    R"()",
    R"()",
    R"()",
    R"()",
    R"()",
    R"()",
    R"()",
    R"()",
    R"()",
    R"()",
    R"()",
    R"()",
    R"(    Type in a file name --OR-- Select one with the arrow keys; then Enter it.)",
    R"()",
    R"(                    Press PgUp to select a different drive.)",
    R"()",
};

void ExpectRows(const EditorScreen& screen, const char* const (&golden)[25], int first) {
  for (int r = first; r <= 25; ++r) EXPECT_EQ(screen.Row(r), golden[r - 1]) << "row " << r;
}

Key Ch(char c) { return pc::KeyForChar(static_cast<std::uint8_t>(c)); }

// Seven data files, and what the list must leave out: a host name that is
// not 8.3, a file of 22,000 bytes, a file of another extension.
void PutSurveyFolder(EditorScreen& screen) {
  for (const char* name : {"flat2.zel", "VALLEY.ZEL", "sloped3.zel", "A.ZEL", "Z9.zel", "MID.ZEL",
                           "LINE_1.ZEL"})
    screen.PutFile(name, "x");
  screen.PutFile("longname_survey.zel", "x");
  screen.PutFile("BIG.ZEL", std::string(22000, 'x'));
  screen.PutFile("NOTE.TXT", "x");
}

TEST(DataFilePicker, PagesAsDrawn) {
  EditorScreen screen;
  PutSurveyFolder(screen);
  int status = 9, reEntry = 0;
  EXPECT_FALSE(screen.Run([&] { PickDataFile(screen.d(), status, reEntry); }));
  ExpectRows(screen, kWelcomeRows, 6);
  EXPECT_EQ(screen.AttributeAt(12, 40), 0x70);  // the offered drive in the bar colours

  EditorScreen path;
  PutSurveyFolder(path);
  path.Type({keys::Enter});
  EXPECT_FALSE(path.Run([&] { PickDataFile(path.d(), status, reEntry); }));
  ExpectRows(path, kPathRows, 6);
  // A default shorter than 15 characters gets a field of 24.
  for (int c = 56; c <= 79; ++c) EXPECT_EQ(path.AttributeAt(15, c), 0x70) << c;
  EXPECT_NE(path.AttributeAt(15, 80), 0x70);

  // A default of 15 to 23 characters gives a field of exactly that width.
  EditorScreen deep;
  deep.PutFile("SURVEYS26/LINE1/A.ZEL", "x");
  int drive = 3, error = 0;
  std::string folder = "C:\\SURVEYS26\\LINE1";
  DriveDirService(2, drive, folder, error);
  ASSERT_EQ(error, 0);
  deep.Type({keys::Enter});
  EXPECT_FALSE(deep.Run([&] { PickDataFile(deep.d(), status, reEntry); }));
  EXPECT_EQ(deep.Row(15), "            Now enter the DOS path for your ZEL files: C:\\SURVEYS26\\LINE1");
  for (int c = 56; c <= 73; ++c) EXPECT_EQ(deep.AttributeAt(15, c), 0x70) << c;  // 18 characters
  EXPECT_NE(deep.AttributeAt(15, 74), 0x70);

  EditorScreen list;
  PutSurveyFolder(list);
  list.Type({keys::Enter, keys::Enter});
  EXPECT_FALSE(list.Run([&] { PickDataFile(list.d(), status, reEntry); }));
  ExpectScreen(list, kPickerList);
  EXPECT_EQ(reEntry, 1);
  // The selection starts on the empty place after the last name (row 9,
  // column 32), and the name field at row 4, column 47 is empty.
  EXPECT_EQ(list.AttributeAt(9, 32), 0x70);
  EXPECT_EQ(list.AttributeAt(9, 31), 0x07);
  EXPECT_EQ(list.AttributeAt(4, 47), 0x70);
}

TEST(DataFilePicker, KeysAndMessages) {
  struct Case {
    const char* what;
    std::vector<Key> script;
    int status;          // -99: the script ran out inside the picker
    std::string name;    // DataFileName when a file was chosen
    int row;             // a row to look at, and what it says
    std::string text;
  };
  const std::vector<Case> cases = {
      {"PgUp at the drive: the parameter screen", {keys::PgUp}, kPickParams, "", 0, ""},
      {"Esc at the drive: the exit question", {keys::Esc}, kPickEsc, "", 0, ""},
      {"drive B has no disk", {Ch('b')}, -99, "", 15,
       "              Invalid drive, or drive not ready. Please try again."},
      {"no such drive", {Ch('q')}, -99, "", 15,
       "              Invalid drive, or drive not ready. Please try again."},
      {"a path that does not exist", {keys::Enter, keys::CtrlEnd, Ch('X'), keys::Enter}, -99, "", 23,
       "                        Invalid path. Please try again."},
      {"a key other than Enter at the path peeps, PgUp goes back",
       {keys::Enter, keys::Up, keys::PgUp, keys::Esc}, kPickEsc, "", 0, ""},
      {"Right from the place after the last name wraps to the first",
       {keys::Enter, keys::Enter, keys::Right, keys::Enter}, kPickChosen, "A.ZEL", 0, ""},
      {"Left goes to the last name", {keys::Enter, keys::Enter, keys::Left, keys::Enter}, kPickChosen,
       "Z9.ZEL", 0, ""},
      {"Up from there: the name above it",
       {keys::Enter, keys::Enter, keys::Left, keys::Up, keys::Enter}, kPickChosen, "FLAT2.ZEL", 0, ""},
      {"a name typed in full, not 8.3, is taken as typed",
       {keys::Enter, keys::Enter, Ch('l'), Ch('o'), Ch('n'), Ch('g'), Ch('n'), Ch('a'), Ch('m'), Ch('e'),
        Ch('_'), Ch('s'), Ch('u'), Ch('r'), Ch('v'), Ch('e'), Ch('y'), Ch('.'), Ch('z'), Ch('e'), Ch('l'),
        keys::Enter},
       kPickChosen, "longname_survey.zel", 0, ""},  // its case kept for the opening
      {"a name typed after one chosen with the arrows replaces it",
       {keys::Enter, keys::Enter, keys::Left, Ch('m'), Ch('i'), Ch('d'), keys::Enter}, kPickChosen, "mid", 0,
       ""},
      {"Enter on the empty place gives an empty name", {keys::Enter, keys::Enter, keys::Enter},
       kPickChosen, "", 0, ""},
      {"PgUp on the list: the welcome page again", {keys::Enter, keys::Enter, keys::PgUp, keys::Esc},
       kPickEsc, "", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditorScreen screen;
    PutSurveyFolder(screen);
    screen.Type(c.script);
    int status = -99, reEntry = 0;
    screen.Run([&] { PickDataFile(screen.d(), status, reEntry); });
    EXPECT_EQ(status, c.status);
    if (c.status == kPickChosen) {
      EXPECT_EQ(screen.d().DataFileName, c.name);
    }
    if (c.row != 0) {
      EXPECT_EQ(screen.Row(c.row), c.text);
    }
    EXPECT_EQ(screen.d().display.FileList(1), "");
  }
}

TEST(DataFilePicker, EmptyDirectoryAndEscInTheList) {
  EditorScreen screen;
  screen.PutFile("NOTE.TXT", "x");
  screen.Type({keys::Enter, keys::Enter, Ch(' ')});
  int status = 0, reEntry = 0;
  EXPECT_TRUE(screen.Run([&] { PickDataFile(screen.d(), status, reEntry); }));
  EXPECT_EQ(status, kPickEmptyDir);
  EXPECT_EQ(screen.Row(8), "                                        C:\\");  // column (84 - 3) div 2
  EXPECT_EQ(screen.Row(11), "        Sorry, but there are no ZEL files in this directory.");
  EXPECT_EQ(screen.Row(15), "                 Press any key to try another drive or directory.");

  EditorScreen list;
  PutSurveyFolder(list);
  list.Type({keys::Enter, keys::Enter, keys::Esc});
  status = -99;
  reEntry = 0;
  EXPECT_FALSE(list.Run([&] { PickDataFile(list.d(), status, reEntry); })) << status;
  EXPECT_EQ(list.Tones(), 1);  // Esc in the list only peeps
  ExpectScreen(list, kPickerList);
}

// The selection in lists of every shape: start place, moves at the edges,
// scrolling.
TEST(FileListCursorMoves, AsTheArrowKeysMoveIt) {
  enum Move { U, D, L, R };
  struct Case {
    const char* what;
    int count;
    std::vector<Move> moves;
    int entry, line, windowLine, column;
    Scroll scrolled;
  };
  const std::vector<Case> cases = {
      {"7 names: after the last", 7, {}, 8, 2, 2, 32, Scroll::kNone},
      {"10 names: start of the next line", 10, {}, 11, 3, 3, 2, Scroll::kNone},
      {"55 names: row 19", 55, {}, 56, 12, 12, 2, Scroll::kNone},
      {"60 names: row 19", 60, {}, 61, 12, 12, 2, Scroll::kNone},
      {"60: Down from row 19 scrolls one line", 60, {D}, 56, 12, 11, 2, Scroll::kUp},
      {"55: Down from row 19 goes to the last line", 55, {D}, 51, 11, 11, 2, Scroll::kNone},
      {"60: Up from row 19", 60, {U}, 51, 11, 11, 2, Scroll::kNone},
      {"60: Left from row 19: the first name", 60, {L}, 1, 1, 1, 2, Scroll::kNone},
      {"7: Left, Left", 7, {L, L}, 6, 2, 2, 2, Scroll::kNone},
      {"7: Left on the first name wraps to the last", 7, {R, L}, 7, 2, 2, 17, Scroll::kNone},
      {"7: Right on the last name wraps to the first", 7, {L, R}, 1, 1, 1, 2, Scroll::kNone},
      {"7: Down from column 62 of line 1 stops on the last name", 7, {R, L, L, L}, 5, 1, 1,
       62, Scroll::kNone},
      {"7: ... and Down goes to the last name", 7, {R, L, L, L, D}, 7, 2, 2, 17,
       Scroll::kNone},
      {"7: Up on the first line does nothing", 7, {R, U}, 1, 1, 1, 2, Scroll::kNone},
      {"60: Right at column 62 of the window's last line scrolls", 60,
       {L, L, R}, 56, 12, 11, 2, Scroll::kUp},
      {"60: Left at column 2 of the scrolled window's first line scrolls back", 60,
       {D, U, U, U, U, U, U, U, U, U, U, L}, 5, 1, 1, 62, Scroll::kDown},
      {"60: Left on the first name goes to the window's last line", 60, {L, L}, 55, 11, 11, 62,
       Scroll::kNone},
      {"12 names: Down onto the short last line goes to its last name", 12, {L, U, R, R, D}, 12, 3, 3,
       17, Scroll::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FileListCursor cur(c.count);
    for (Move m : c.moves) {
      cur.CountSlotAsPlace();
      if (m == U) cur.Up();
      else if (m == D) cur.Down();
      else if (m == L) cur.Left();
      else cur.Right();
    }
    EXPECT_EQ(cur.entry, c.entry);
    EXPECT_EQ(cur.line, c.line);
    EXPECT_EQ(cur.windowLine, c.windowLine);
    EXPECT_EQ(cur.column, c.column);
    EXPECT_EQ(cur.scrolled, c.scrolled);
  }
}

// More names than the list holds: 370 are listed, the window scrolls
// through them to the last, and the picker neither crashes nor hangs.
TEST(DataFilePicker, ThreeHundredSeventyNamesAtMost) {
  EditorScreen screen;
  for (int i = 0; i < 380; ++i) screen.PutFile("S" + std::to_string(1000 + i) + ".ZEL", "x");
  screen.Type({keys::Enter, keys::Enter});
  screen.Type(std::vector<Key>(80, keys::Down));
  screen.Type({keys::Right, keys::Right, keys::Right, keys::Right, keys::Right, keys::Enter});
  int status = 0, reEntry = 0;
  EXPECT_TRUE(screen.Run([&] { PickDataFile(screen.d(), status, reEntry); }));
  EXPECT_EQ(status, kPickChosen);
  // Line 74 holds names 366-370; Right past its last name wraps to the
  // window's first line, 64 (names 316-320).
  EXPECT_EQ(screen.d().DataFileName, "S1315.ZEL");
  EXPECT_EQ(screen.Row(20), "                        More - Use \u2193 \u2191 keys to scroll.");
}

}  // namespace
}  // namespace zel::editor
