// The pick-file picker and import typed into the in-memory PC: the three
// example shots into spread F of flat2, the messages of the file loop, a
// refused file, a rejected set, backing out, and the units warning; every
// way out leaves the data set as it was unless a set was merged.
#include "editor/pik/pik_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datafile/record_reader.h"
#include "datafile/record_writer.h"
#include "interactive/files/data_set_to_file.h"
#include "interactive/pik/pik_picker.h"
#include "interactive/testing/test_screen.h"
#include "interactive/testing/test_survey.h"
#include "platform/memory_machine.h"

namespace zel::editor {
namespace {

std::string Row(int row) { return ScreenRow(row); }

class PikImport : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"flat2d.pik", "flat2e.pik", "flat2f.pik"})
      pc_->WriteHostFile(std::string("PIKS/") + name, ExampleText(name));
    d_ = DataSetOf(ExampleText("flat2.dat"));
  }
  // A shot in metres (the survey is in feet) and a file with a control
  // character in a time, both refused.
  void PutRefusedShots() {
    pc_->WriteHostFile("PIKS/METRIC.PIK",
                       PikText(30, " m ", "FLAT2   ", EvenLines(12, 10, 1, 1)));
    pc_->WriteHostFile("PIKS/BINARY.PIK",
                       std::string("SHOT    10.0 ft LINE: FLAT2   2026-12-27\r\n") +
                           "   1     0.0   \x01 1.00\r\n");
  }
  // Runs the import on the key script; true when it ended by itself.
  bool Import(const std::string& script) {
    TypeKeys(*pc_, script);
    status_ = 0;
    return RunUntilKeysRunOut([&] { ImportPikFiles(*d_, status_); });
  }
  std::string SpSymbols() const {
    std::string out;
    for (int k = 1; k <= d_->spreads.NumSps(1); ++k) out += d_->spreads.SpSymbol(k, 1);
    return out;
  }
  pc::MemoryMachineScope pc_;
  std::unique_ptr<EditorData> d_;
  int status_ = 0;
};

// Drive C (offered), then the folder typed after "C:\".
const std::string kToPiks = "{Enter}PIKS{Enter}";

TEST_F(PikImport, ThreeExampleShotsNamedWithAndWithoutExtension) {
  // flat2d typed without extension (".PIK" is tried), flat2e chosen with
  // the arrows (Left from the empty entry to the last name, then Left
  // again), flat2f typed; N ends the loop; then Y, N, N.
  ASSERT_TRUE(Import(kToPiks + "flat2d{Enter}{Enter}{Left}{Left}{Enter}{Enter}flat2f.pik{Enter}"
                     "N{Enter}{Enter}{Enter}"));
  EXPECT_EQ(status_, 0);
  EXPECT_EQ(SpSymbols(), "ADEBFC");
  EXPECT_EQ(d_->spreads.EndSp(1, 1), "1");
  EXPECT_EQ(d_->spreads.EndSp(6, 1), "2");
  EXPECT_EQ(d_->shared.UnitLabel, " ft");
  EXPECT_EQ(d_->display.PikSym(1) + d_->display.PikSym(2) + d_->display.PikSym(3), "DEF");
  // The start folder is current again.
  std::string dir;
  pc::Current().files().CurrentDirectory(0, dir);
  EXPECT_EQ(dir, "");
  EXPECT_EQ(d_->shared.StartDir, "C:\\");
  EXPECT_EQ(d_->shared.PikPath, "C:\\PIKS");
}

TEST_F(PikImport, TableOfTheShots) {
  // Two shots picked, flat2f first; the table before the set question.
  EXPECT_FALSE(Import(kToPiks + "FLAT2F{Enter}{Enter}FLAT2D{Enter}N"));
  // Rows and columns: name right-aligned from column 5, symbol at 22, the
  // SP location in 12 columns, the line name ending at 46, the geophone
  // count ending at 57, the spacing ending at 73 and the units at 74.
  EXPECT_EQ(Row(4), "       File Name    SP      SP Loc    Line No.    No. of Geos    Geo Spacing    ");
  EXPECT_EQ(Row(6), "      FLAT2D.PIK     D        25.0    FLAT2            12            10.0 ft    ");
  EXPECT_EQ(Row(8).substr(4, 18), "  FLAT2F.PIK     E");
  EXPECT_EQ(Row(22).substr(5, 68),
            "Do you want to use these `PIK' files in your ZELx data file? (Y/N): ");
  EXPECT_EQ(Row(20).find("WARNING"), std::string::npos);
}

TEST_F(PikImport, WaysOutLeaveTheDataSetAsItWas) {
  // A metric shot, a refused file, a missing file and a duplicate.
  PutRefusedShots();
  const struct {
    const char* what;
    std::string script;
    int status;
    std::string row, rowText;  // a row (number as text) and what it holds at the end
  } cases[] = {
      {"Esc on the first list", kToPiks + "{Esc}", 0, "", ""},
      {"PgUp at the drive prompt after two files", kToPiks + "FLAT2D{Enter}{Enter}FLAT2E{Enter}"
       "{Enter}{PgUp}{PgUp}", kImportBackedOut, "", ""},
      {"N at the set question, then Esc", kToPiks + "FLAT2D{Enter}NN{Esc}", 0, "", ""},
      {"a metric shot in a survey in feet, rejected", kToPiks + "METRIC{Enter}NN{Esc}", 0, "", ""},
      {"a binary file is refused with its line", kToPiks + "BINARY{Enter}{Enter}{Esc}", 0, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const std::string before = WrittenForm(*d_);
    ASSERT_TRUE(Import(c.script));
    EXPECT_EQ(status_, c.status);
    EXPECT_EQ(WrittenForm(*d_), before);
  }
}

TEST_F(PikImport, MessagesOfTheFileLoop) {
  PutRefusedShots();
  const struct {
    const char* what;
    std::string script;
    int row;
    std::string text;
  } cases[] = {
      {"a missing name, also with .PIK", kToPiks + "NOSUCH{Enter}", 22,
       "            ********** File not found. Please try again. **********"},
      {"the same file twice", kToPiks + "FLAT2D{Enter}{Enter}flat2d.pik{Enter}", 22,
       "             You have already imported FLAT2D.PIK. Please try again. "},
      {"a binary file: name, line and reason", kToPiks + "BINARY{Enter}", 22,
       "BINARY.PIK, line 2: binary content (character code 1 in column 16), not a pick"},
      {"a reason longer than its row goes on at a blank", kToPiks + "BINARY{Enter}", 23, "file"},
      {"a metric shot is marked and warned about", kToPiks + "METRIC{Enter}N", 21,
       "  Marked units differ from the data file's (ft): locations are not converted.  "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    EXPECT_FALSE(Import(c.script));
    EXPECT_EQ(Row(c.row).substr(0, c.text.size()), c.text) << pc::Current().video.PageText(0);
  }
}

TEST_F(PikImport, SevenSpsEndTheLoop) {
  // Three SPs and four shots: after the fourth the maximum message shows,
  // and the four go to the table.
  pc_->WriteHostFile("PIKS/EXTRA.PIK", PikText(5, " ft", "FLAT2   ", EvenLines(12, 10, 1, 1)));
  EXPECT_FALSE(Import(kToPiks + "FLAT2D{Enter}{Enter}FLAT2E{Enter}{Enter}FLAT2F{Enter}{Enter}"
                                "EXTRA{Enter}"));
  EXPECT_EQ(Row(13).substr(2, 30), "You can't import another `PIK'");
  SetUp();
  pc_->WriteHostFile("PIKS/EXTRA.PIK", PikText(5, " ft", "FLAT2   ", EvenLines(12, 10, 1, 1)));
  ASSERT_TRUE(Import(kToPiks + "FLAT2D{Enter}{Enter}FLAT2E{Enter}{Enter}FLAT2F{Enter}{Enter}"
                               "EXTRA{Enter}x{Enter}{Enter}{Enter}"));
  EXPECT_EQ(SpSymbols(), "ADEFBGC");  // symbols follow the shot locations
}

TEST_F(PikImport, SymbolsEditedAndAShotReversed) {
  // Two shots: D at 25 and E at 45. Symbols: D becomes X; reversal of shot
  // 1 (typed 1) puts it at 0 - 25 + 110 = 85, after E.
  ASSERT_TRUE(Import(kToPiks + "FLAT2D{Enter}{Enter}FLAT2E{Enter}N{Enter}Y" "x{Esc}" "Y" "1{Esc}"));
  EXPECT_EQ(SpSymbols(), "AEBXC");
  EXPECT_FLOAT_EQ(d_->spreads.SpXLoc(4, 1), 85.0f);
  EXPECT_FLOAT_EQ(d_->spreads.ArrivalTime(1, 4, 1), 66.05f);  // was geophone 12's
}

TEST_F(PikImport, PickerListAndEmptyDirectory) {
  // The list page of the three files.
  EXPECT_FALSE(Import(kToPiks));
  EXPECT_EQ(Row(2).substr(35, 8), "Spread F");
  EXPECT_EQ(Row(4).substr(0, 48), " Enter the name of the file you want to import: ");
  EXPECT_EQ(Row(6).substr(0, 46), " The `PIK' files in C:\\PIKS are listed below: ");
  EXPECT_EQ(Row(8).substr(0, 46), "   FLAT2D.PIK     FLAT2E.PIK     FLAT2F.PIK   ");
  EXPECT_EQ(Row(24).substr(4, 73),
            "Press PgUp to select a different drive.   Press Esc to NOT import a file.");
  // A folder without pick files: its page; Enter goes back to the drive prompt.
  SetUp();
  pc_->WriteHostFile("EMPTY/README.TXT", "x");
  EXPECT_FALSE(Import("{Enter}EMPTY{Enter}"));
  EXPECT_EQ(Row(11).substr(8, 54), "Sorry, but there are no `PIK' files in this directory.");
  EXPECT_EQ(Row(8).substr(36, 11), " C:\\EMPTY\\ ");
  // An invalid path and a drive without a disk.
  SetUp();
  EXPECT_FALSE(Import("{Enter}NOWHERE{Enter}"));
  EXPECT_EQ(Row(23).substr(24, 31), "Invalid path. Please try again.");
  SetUp();
  EXPECT_FALSE(Import("A"));
  EXPECT_EQ(Row(15).substr(14, 52), "Invalid drive, or drive not ready. Please try again.");
}

}  // namespace
}  // namespace zel::editor

namespace zel::editor {
namespace {

TEST_F(PikImport, AnAcceptedShotInOtherUnitsKeepsTheDataSetsUnits) {
  pc_->WriteHostFile("PIKS/METRIC.PIK", PikText(30, " m ", "FLAT2   ", EvenLines(12, 10, 1, 1)));
  ASSERT_TRUE(Import(kToPiks + "METRIC{Enter}N{Enter}{Enter}{Enter}"));
  EXPECT_EQ(d_->spreads.NumSps(1), 4);
  EXPECT_EQ(d_->shared.UnitLabel, " ft");
  EXPECT_EQ(d_->MostGeos, 12);
}

}  // namespace
}  // namespace zel::editor

namespace zel::editor {
namespace {

TEST_F(PikImport, SixtyFilesScrollInTheList) {
  for (int i = 0; i < 60; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "MANY/P%02d.PIK", i);
    pc_->WriteHostFile(name, "x");
  }
  // The "More" hint; the selection starts on the empty entry below the
  // window (row 19); Up takes name 51, Down then scrolls names 56-60 in at
  // row 18 and takes name 56.
  EXPECT_FALSE(Import("{Enter}MANY{Enter}{Up}"));
  EXPECT_EQ(Row(20).substr(24, 30), "More - Use \x19 \x18 keys to scroll.");
  EXPECT_EQ(Row(4).substr(48, 12), "P50.PIK     ");
  SetUp();
  for (int i = 0; i < 60; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "MANY/P%02d.PIK", i);
    pc_->WriteHostFile(name, "x");
  }
  EXPECT_FALSE(Import("{Enter}MANY{Enter}{Up}{Down}"));
  EXPECT_EQ(Row(18).substr(0, 76),
            "      P55.PIK        P56.PIK        P57.PIK        P58.PIK        P59.PIK   ");
  EXPECT_EQ(Row(8).substr(0, 16), "      P05.PIK   ");
  EXPECT_EQ(Row(4).substr(48, 12), "P55.PIK     ");
}

}  // namespace
}  // namespace zel::editor

namespace zel::editor {
namespace {

// The editor's own picker pages: "Spread " + symbol heads them, the PgUp
// hint stands on row 22 in the heading colour, and PgUp at the drive or
// the directory prompt leaves the picker.
TEST_F(PikImport, PickerPagesAndPgUpAtThePrompts) {
  struct Case {
    const char* keys;
    bool ends;
    int status;
  } cases[] = {{"", false, 99}, {"{Enter}", false, 99}, {"{PgUp}", true, kPikBackAtPrompt},
               {"{Enter}{PgUp}", true, kPikBackAtPrompt}};
  for (const Case& c : cases) {
    SetUp();
    d_->SpreadIndex = 1;
    const ScreenItems& s = d_->shared.screen;
    const int heading = s.ColorBack * 16 + s.ColorHeading;
    TypeKeys(*pc_, c.keys);
    int status = 99, mode = 0;
    std::string name;
    EXPECT_EQ(RunUntilKeysRunOut([&] { PickPikFile(*d_, status, mode, name); }), c.ends) << c.keys;
    EXPECT_EQ(status, c.status) << c.keys;
    if (c.ends) continue;
    EXPECT_EQ(Row(2).substr(35, 8), "Spread " + d_->spreads.SpreadSymbol(1)) << c.keys;
    EXPECT_EQ(Row(22).substr(18, 44), "Press PgUp to return to the previous screen.") << c.keys;
    EXPECT_EQ(SpanAttribute(22, 19, 44), heading) << c.keys;
    EXPECT_EQ(Row(20), std::string(80, ' ')) << c.keys;
  }
}

}  // namespace
}  // namespace zel::editor

namespace zel::editor {
namespace {

// An imported shot stands on the ground the geophones around it give, as
// zelnu offers it: beyond an end that geophone's elevation, else the mean
// of the two geophones it stands between (at a geophone, that one and the
// next). flat2's geophones at X 0, 10, .. 110 get elevations 100 + 2 g.
TEST_F(PikImport, ImportedShotStandsOnTheGroundAroundIt) {
  const struct {
    float spLoc;
    real elevation;
  } cases[] = {
      {25, 107},    // between geophones 3 (106) and 4 (108)
      {-10, 102},   // left of geophone 1
      {0, 102},     // at geophone 1
      {60, 115},    // at geophone 7 (114), with geophone 8 (116)
      {110, 124},   // at geophone 12
      {130, 124},   // right of geophone 12
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spLoc);
    SetUp();
    for (int g = 1; g <= 12; ++g) d_->spreads.GeoElev(g, 1) = static_cast<real>(100 + 2 * g);
    pc_->WriteHostFile("PIKS/SHOT.PIK", PikText(c.spLoc, " ft", "FLAT2   ", EvenLines(12, 10, 1, 1)));
    ASSERT_TRUE(Import(kToPiks + "SHOT{Enter}N{Enter}{Enter}{Enter}"));
    int k = 1;
    while (d_->spreads.SpSymbol(k, 1) != d_->display.PikSym(1)) ++k;
    EXPECT_FLOAT_EQ(d_->spreads.SpElev(k, 1), c.elevation);
    // The file written of it holds that elevation, read by zelmo's rules.
    const datafile::ReadOutcome back = datafile::ReadDataFile(datafile::WriteDataFile(RecordsAsWritten(*d_)).text);
    ASSERT_TRUE(back.Ok()) << back.Message();
    EXPECT_FLOAT_EQ(back.records.spreads[0].sps[static_cast<std::size_t>(k - 1)].Elev, c.elevation);
  }
}

// Picks beyond the spread's last geophone are said so in the table; the
// spread takes those of its own geophones.
TEST_F(PikImport, PicksBeyondTheSpreadAreToldInTheTable) {
  pc_->WriteHostFile("PIKS/LONG.PIK", PikText(25, " ft", "FLAT2   ", EvenLines(24, 10, 1, 1)));
  EXPECT_FALSE(Import(kToPiks + "LONG{Enter}N"));
  EXPECT_EQ(Row(19), "  LONG.PIK: 24 picks for 12 Geos; picks 13-24 will not be imported." + std::string(13, ' '));
  ASSERT_TRUE(Import(kToPiks + "LONG{Enter}N{Enter}{Enter}{Enter}"));
  EXPECT_EQ(d_->spreads.NumSps(1), 4);
  EXPECT_FLOAT_EQ(d_->spreads.ArrivalTime(12, 2, 1), 12);
  // Two such files: counted.
  SetUp();
  pc_->WriteHostFile("PIKS/LONG.PIK", PikText(25, " ft", "FLAT2   ", EvenLines(24, 10, 1, 1)));
  pc_->WriteHostFile("PIKS/LONGER.PIK", PikText(35, " ft", "FLAT2   ", EvenLines(13, 10, 1, 1)));
  EXPECT_FALSE(Import(kToPiks + "LONG{Enter}{Enter}LONGER{Enter}N"));
  EXPECT_EQ(Row(19), "  2 files have picks beyond Geo 12 of the spread; those will not be imported.   ");
}

}  // namespace
}  // namespace zel::editor
