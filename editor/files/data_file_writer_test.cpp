// The writer: its page against its rows and columns, the names it takes
// and refuses (and why), the overwrite question that replaces a file only
// on Y, failures told with their reason and the name asked again, and the
// start directory and file name that change only with a file written.
#include "editor/files/data_file_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "datafile/record_reader.h"
#include "interactive/files/data_set_to_file.h"
#include "editor/files/load_data_file.h"
#include "editor/test_editor_screen.h"

namespace zel::editor {
namespace {

namespace keys = pc::keys;
using pc::Key;

// Prompt row 2, column 2 with the name field at column 47; the arrow at
// row 3 and the bars at rows 4-5, column 47; the default directory row 4,
// column 3; the hint row 6, column 3; the listing heading row 8, column 2;
// the names from row 10, right-aligned in 12 columns, 15 apart; the Esc
// hint row 24, column 5.
const char* const kWriterScreen[25] = {
    R"()",
    R"( Enter the name of the file to write to disk: C:\FLAT2.ZEL)",
    R"(                                              ↑)",
    R"(  Your default Directory is C:\               |)",
    R"(                                              |)",
    R"(  You may insert a different Drive:\Directory here if you wish.)",
    R"()",
    R"( The `ZEL' files in your default directory are listed below:)",
    R"()",
    R"(        A.ZEL      FLAT2.ZEL     VALLEY.ZEL)",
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
    R"()",
    R"(    Press Esc to SKIP writing this file to disk and return to the MAIN MENU.)",
    R"()",
};

Key Ch(char c) { return pc::KeyForChar(static_cast<std::uint8_t>(c)); }

std::vector<Key> Typed(const std::string& text) {
  std::vector<Key> keys{keys::CtrlEnd};  // the offered name emptied first
  for (char c : text) keys.push_back(Ch(c));
  keys.push_back(keys::Enter);
  return keys;
}

// flat2 read from C:\FLAT2.ZEL, with VALLEY.ZEL and A.ZEL beside it.
class Writing : public ::testing::Test {
 protected:
  void SetUp() override {
    screen_.PutFile("FLAT2.ZEL", ExampleFile("flat2.dat"));
    screen_.PutFile("VALLEY.ZEL", ExampleFile("valley.dat"));
    screen_.PutFile("A.ZEL", "x");
    screen_.PutFile("SUB/keep.txt", "x");
    ASSERT_TRUE(screen_.Run([&] { ASSERT_TRUE(ReadIntoDataSet(d(), "FLAT2.ZEL")); }));
  }
  EditorData& d() { return screen_.d(); }
  std::string Host(const std::string& name) { return screen_.pc().ReadHostFile(name); }
  // Runs the writer on the keys; the status, or none when the keys ran out.
  std::optional<WriteStatus> Write(const std::vector<Key>& keys) {
    screen_.Type(keys);
    WriteStatus status = WriteStatus::kNothing;
    if (!screen_.Run([&] { WriteDataFile(d(), status); })) return std::nullopt;
    return status;
  }
  EditorScreen screen_;
};

TEST_F(Writing, PageAsDrawn) {
  EXPECT_EQ(Write({}), std::nullopt);
  ExpectScreen(screen_, kWriterScreen);
  for (int c = 47; c <= 79; ++c) EXPECT_EQ(screen_.AttributeAt(2, c), 0x70) << c;  // 33 columns
}

// The default folder on row 4 ends a blank before the pointer in column
// 47, shortened at its start when it must be: never a letter under "|".
TEST_F(Writing, DefaultFolderStandsClearOfThePointer) {
  const struct {
    std::string folder, shown;
  } cases[] = {
      {"C:\\", "C:\\"},
      {"C:\\SURVEYS\\LINE4X", "C:\\SURVEYS\\LINE4X"},  // 17 characters: just fits
      {"C:\\TMP\\FIELDGEO\\SURVEYS\\2027\\full", "...\\2027\\full"},
  };
  screen_.PutFile("SURVEYS/LINE4X/keep.txt", "x");
  screen_.PutFile("TMP/FIELDGEO/SURVEYS/2027/full/keep.txt", "x");
  for (const auto& c : cases) {
    d().shared.StartDir = c.folder;
    EXPECT_EQ(Write({}), std::nullopt);
    const std::string before = "  Your default Directory is " + c.shown;
    EXPECT_EQ(screen_.Row(4), before + std::string(46 - before.size(), ' ') + "|") << c.folder;
    EXPECT_EQ(screen_.Row(5), std::string(46, ' ') + "|");
  }
}

TEST_F(Writing, NewNameWrittenAndTheClosingQuestion) {
  EXPECT_EQ(Write(Typed("new")), std::nullopt);
  EXPECT_EQ(screen_.Row(22), "                           NEW.ZEL written to disk.");  // column 40 - 24 div 2
  EXPECT_EQ(screen_.Row(24),
            "           Do you want to edit another ZELx input data file? (Y/N): Y");
  const datafile::ReadOutcome back = datafile::ReadDataFile(Host("NEW.ZEL"));
  ASSERT_TRUE(back.Ok()) << back.Message();
  EXPECT_EQ(back.records.title.Title, d().problem.Title);
  EXPECT_EQ(d().DataFileName, "C:\\NEW.ZEL");
  // Y edits another file; anything else leaves.
  for (const auto& [answer, status] : {std::pair{keys::Enter, WriteStatus::kEditAnother},
                                       std::pair{Ch('n'), WriteStatus::kLeave}, std::pair{Ch('q'), WriteStatus::kLeave}}) {
    std::vector<Key> keys = Typed(std::string("other") + static_cast<char>(answer.ch ? answer.ch : 'e'));
    keys.push_back(answer);
    EXPECT_EQ(Write(keys), status);
  }
}

// The answer to "Do you want to overwrite it?": only Y replaces the file.
TEST_F(Writing, OverwriteOnlyOnY) {
  const std::string valley = Host("VALLEY.ZEL");
  struct Case {
    const char* what;
    Key answer;
    bool replaced;
    std::optional<WriteStatus> status;  // none: asked for another name
  };
  const std::vector<Case> cases = {
      {"N", Ch('n'), false, std::nullopt},
      {"Enter takes the offered N", keys::Enter, false, std::nullopt},
      {"a stray key", Ch('o'), false, std::nullopt},
      {"Esc", keys::Esc, false, WriteStatus::kNothing},
      {"Y", Ch('y'), true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    screen_.PutFile("VALLEY.ZEL", valley);
    std::vector<Key> keys = Typed("valley");
    keys.push_back(c.answer);
    EXPECT_EQ(Write(keys), c.status);
    EXPECT_EQ(Host("VALLEY.ZEL") == valley, !c.replaced);
    if (!c.replaced && !c.status) {
      EXPECT_EQ(screen_.Row(6), "          Then you must enter a different file name or directory path!");
      EXPECT_EQ(screen_.Row(2).substr(46, 12), "C:\\FLAT2.ZEL");  // the default offered again
    }
    if (c.replaced) {
      EXPECT_EQ(screen_.Row(22), "                          VALLEY.ZEL written to disk.");
    }
  }
  screen_.PutFile("VALLEY.ZEL", valley);
  Write(Typed("valley"));
  EXPECT_EQ(screen_.Row(4), "          VALLEY.ZEL already exists in directory C:\\");
  EXPECT_EQ(screen_.Row(6), "          Do you want to overwrite it? (Y/N):  N");
}

// The overwrite question says so when the file it would replace is the one
// read and its bytes on disk are no longer those read: someone changed it
// meanwhile. The note stands on row 5, column 11, under the folder.
TEST_F(Writing, OverwriteSaysWhenTheFileReadWasChangedOnDisk) {
  const std::string flat2 = Host("FLAT2.ZEL");
  const std::string note = "          The file on disk was changed since ZELFIX read it.";
  const struct {
    const char* what;
    std::string onDisk;  // FLAT2.ZEL as it stands when the writer runs
    std::vector<Key> keys;
    std::string row4, row5;
  } cases[] = {
      {"the file read, as read", flat2, {keys::Enter}, "          FLAT2.ZEL already exists in directory C:\\", ""},
      {"the file read, changed since", flat2 + "\r\n", {keys::Enter},
       "          FLAT2.ZEL already exists in directory C:\\", note},
      {"another file", flat2 + "\r\n", Typed("valley"), "          VALLEY.ZEL already exists in directory C:\\",
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    screen_.PutFile("FLAT2.ZEL", c.onDisk);
    EXPECT_EQ(Write(c.keys), std::nullopt);  // waits at the overwrite question
    EXPECT_EQ(screen_.Row(4), c.row4);
    EXPECT_EQ(screen_.Row(5), c.row5);
    EXPECT_EQ(screen_.Row(6), "          Do you want to overwrite it? (Y/N):  N");
  }
}

TEST(WriteNames, ResolvedAndRefused) {
  struct Case {
    std::string typed;
    bool accepted;
    std::string full;  // or the reason
  };
  const std::string def = "C:\\SURVEYS\\FLAT2.ZEL";
  const std::vector<Case> cases = {
      {def, true, "C:\\SURVEYS\\FLAT2.ZEL"},  // the default: back where it was read
      {"NEW", true, "C:\\WORK\\NEW.ZEL"},
      {"NEW.", true, "C:\\WORK\\NEW.ZEL"},
      {"NEW.DAT", true, "C:\\WORK\\NEW.DAT"},
      {"C:\\LINES\\L1", true, "C:\\LINES\\L1.ZEL"},
      {"C:\\V1.2\\L1", true, "C:\\V1.2\\L1.ZEL"},
      {"ABCDEFGH.ZEL", true, "C:\\WORK\\ABCDEFGH.ZEL"},
      {"ABCDEFGHI.ZEL", false, "At most 8 characters may stand before the point."},
      {".F", false, "At least 1 character must stand before the point."},
      {"C:\\LINES\\.ZEL", false, "At least 1 character must stand before the point."},
      {"A.ZELS", false, "At most 3 characters may follow the one point."},
      {"A.B.C", false, "At most 3 characters may follow the one point."},
      {"A*.ZEL", false, "The name holds a character a file name cannot hold."},
      {"A?.ZEL", false, "The name holds a character a file name cannot hold."},
      {"A B.ZEL", false, "The name holds a character a file name cannot hold."},
      {"A/B.ZEL", false, "The name holds a character a file name cannot hold."},
      {"LINES\\L1", false, "Type the directory with its drive letter, as C:\\SURVEYS\\."},
      {"C:\\LINES\\", false, "No file name was given."},
      {"", false, "No file name was given."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const WriteName w = ResolveWriteName(c.typed, def, "C:\\WORK", "ZEL");
    EXPECT_EQ(w.accepted, c.accepted);
    EXPECT_EQ(c.accepted ? w.fullName : w.reason, c.full);
  }
  // No default (nothing read yet): Enter on the empty field is refused.
  EXPECT_FALSE(ResolveWriteName("", "", "C:\\WORK", "ZEL").accepted);
}

TEST_F(Writing, RefusalSaysWhyAndAsksAgain) {
  EXPECT_EQ(Write(Typed("toolongname")), std::nullopt);
  EXPECT_EQ(screen_.Row(4), "                 At most 8 characters may stand before the point.");
  EXPECT_EQ(screen_.Row(3), "");  // the arrow and the hint are gone
  EXPECT_EQ(screen_.Row(2).substr(46, 12), "C:\\FLAT2.ZEL");
}

// A file that cannot be written is reported with its reason; the name is
// asked again; nothing on disk, DataFileName or StartDir changes.
TEST_F(Writing, FailuresToldAndNothingChanged) {
  screen_.PutFile("RO.ZEL", "read-only survey");
  std::filesystem::permissions(screen_.pc().DriveCRoot() + "/RO.ZEL", std::filesystem::perms::owner_read,
                               std::filesystem::perm_options::replace);
  struct Case {
    const char* what;
    std::string name;
    std::string says;
  };
  const std::vector<Case> cases = {
      {"a read-only file", "ro", "RO.ZEL was not written: access denied (a read-only file or a directory)"},
      {"a directory that does not exist", "C:\\NODIR\\X", "X.ZEL was not written: the directory does not exist"},
      {"a drive without a disk", "A:\\X", "X.ZEL was not written: the drive is not ready"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Key> keys = Typed(c.name);
    if (c.name == "ro") keys.push_back(Ch('y'));
    EXPECT_EQ(Write(keys), std::nullopt);
    EXPECT_EQ(screen_.Row(4), " " + c.says);
    EXPECT_EQ(d().DataFileName, "C:\\FLAT2.ZEL");
    EXPECT_EQ(d().shared.StartDir, "C:\\");
  }
  EXPECT_EQ(Host("RO.ZEL"), "read-only survey");
  // No temporary file is left beside the target.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(screen_.pc().DriveCRoot()))
    files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 4);
  EXPECT_EQ(Write({keys::Esc}), WriteStatus::kNothing);
}

// A data set the file cannot hold (an X-Loc without a value) is not
// written: the reason is told and nothing is created.
// A typed directory becomes the default directory, and the name the next
// default, only once the file is written there.
TEST_F(Writing, TypedDirectoryKeptOnlyAfterAWrite) {
  EXPECT_EQ(Write(Typed("C:\\NODIR\\X")), std::nullopt);
  EXPECT_EQ(d().shared.StartDir, "C:\\");
  EXPECT_EQ(Write(Typed("C:\\SUB\\L1")), std::nullopt);
  EXPECT_EQ(d().shared.StartDir, "C:\\SUB\\");
  EXPECT_EQ(d().DataFileName, "C:\\SUB\\L1.ZEL");
  EXPECT_NE(Host("SUB/L1.ZEL"), "");
  // The next writer offers that file, and Enter writes it there again.
  std::vector<Key> keys{keys::Enter, Ch('y')};
  EXPECT_EQ(Write(keys), std::nullopt);
  EXPECT_EQ(screen_.Row(22), "                            L1.ZEL written to disk.");
}

// X-Locs zelmo refuses (not given, or going down along a spread), of SPs or
// geophones: the writer says which and where they are mended, writes
// nothing and goes back to the menu after a key. Equal X-Locs pass.
TEST_F(Writing, XLocsZelmoRefusesAreToldAndNothingIsWritten) {
  struct Case {
    const char* what;
    std::function<void(SpreadItems&)> fault;
    std::string row4, row5;
  };
  const std::string sp = " ZELMO will not read the file until it is mended (Item 5, MAIN MENU).";
  const std::string geo = " ZELMO will not read the file until it is mended (Item 6, MAIN MENU).";
  const std::vector<Case> cases = {
      {"a geophone going back", [](SpreadItems& p) { p.GeoXLoc(5, 1) = 29.0f; },
       " Warning: X-Loc's of Geo 5 and Geo 4 of Spread F are out of sequence.", geo},
      {"a geophone without an X-Loc", [](SpreadItems& p) { p.GeoXLoc(3, 1) = kNoValue; },
       " Warning: Geo 3 of Spread F has no X-Loc.", geo},
      {"an SP left of the one before", [](SpreadItems& p) { p.SpXLoc(3, 1) = 50.0f; },
       " Warning: X-Loc's of SP 3 and SP 2 of Spread F are out of sequence.", sp},
      {"an SP without an X-Loc", [](SpreadItems& p) { p.SpXLoc(2, 1) = kNoValue; },
       " Warning: SP 2 of Spread F has no X-Loc.", sp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(screen_.Run([&] { ASSERT_TRUE(ReadIntoDataSet(d(), "FLAT2.ZEL")); }));
    c.fault(d().spreads);
    std::vector<Key> keys = Typed("out");
    EXPECT_EQ(Write(keys), std::nullopt);
    EXPECT_EQ(screen_.Row(4), c.row4);
    EXPECT_EQ(screen_.Row(5), c.row5);
    EXPECT_EQ(screen_.Row(6), "          Nothing was written. Press any key to continue.");
    keys.push_back(Ch('y'));
    EXPECT_EQ(Write(keys), WriteStatus::kNothing);
    EXPECT_FALSE(std::filesystem::exists(screen_.pc().DriveCRoot() + "/OUT.ZEL"));
    EXPECT_EQ(d().DataFileName, "C:\\FLAT2.ZEL");
  }
  // Equal X-Locs are in sequence.
  d().spreads.GeoXLoc(5, 1) = 30.0f;
  d().spreads.SpXLoc(2, 1) = -5.0f;
  EXPECT_EQ(Write(Typed("out")), std::nullopt);
  EXPECT_EQ(screen_.Row(22), "                           OUT.ZEL written to disk.");
  EXPECT_TRUE(datafile::ReadDataFile(Host("OUT.ZEL")).Ok());
}

// Whatever the checks before it miss, a file zelmo's reader would refuse
// is not written: here a spread without SPs.
TEST_F(Writing, WhatZelmoCannotReadIsNeverWritten) {
  d().spreads.NumSps(1) = 0;
  EXPECT_EQ(Write(Typed("nosp")), std::nullopt);
  EXPECT_EQ(screen_.Row(4).rfind(" NOSP.ZEL was not written: ZELMO could not read it: line 3", 0), 0u)
      << screen_.Row(4);
  EXPECT_FALSE(std::filesystem::exists(screen_.pc().DriveCRoot() + "/NOSP.ZEL"));
}

// After a write the file holds what the data set holds: places a lowered
// count dropped are gone, so raising the count again brings empty ones.
TEST_F(Writing, AWriteDropsWhatLoweredCountsKept) {
  SpreadItems& p = d().spreads;
  p.NumSps(1) = 2;
  p.NumGeos(1) = 11;
  EXPECT_EQ(Write(Typed("two")), std::nullopt);
  EXPECT_EQ(screen_.Row(22), "                           TWO.ZEL written to disk.");
  const datafile::ReadOutcome back = datafile::ReadDataFile(Host("TWO.ZEL"));
  ASSERT_TRUE(back.Ok()) << back.Message();
  EXPECT_EQ(back.records.spreads[0].sps.size(), 2u);
  EXPECT_EQ(back.records.spreads[0].geos.size(), 11u);
  EXPECT_EQ(p.SpSymbol(3, 1), " ");
  EXPECT_EQ(p.SpXLoc(3, 1), kNoValue);
  EXPECT_EQ(p.GeoXLoc(12, 1), kNoValue);
  EXPECT_FLOAT_EQ(p.ArrivalTime(12, 1, 1), 0);
  EXPECT_FLOAT_EQ(p.ArrivalTime(1, 3, 1), 0);
  EXPECT_FALSE(HasUnwrittenEdits(d()));
}

}  // namespace
}  // namespace zel::editor
