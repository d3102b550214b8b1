// zelnu's spread symbol and pick-file import: the symbol offers and their
// refusal, the step backs, the shots ordered and stored with their own
// decimals and times, and a rejected, refused or foreign-unit set leaving
// the data set as it was.
#include "input/spread_import.h"

#include <gtest/gtest.h>

#include "interactive/services/dos_services.h"
#include "interactive/testing/test_screen.h"
#include "input/test_input.h"

namespace zel::input {
namespace {

std::vector<float> Locations(int n, float spacing) {
  std::vector<float> x;
  for (int g = 0; g < n; ++g) x.push_back(g * spacing);
  return x;
}

std::vector<std::string> Times(int n, const std::string& first) {
  std::vector<std::string> t(n, "0");
  t[0] = first;
  for (int g = 1; g < n; ++g) t[g] = std::to_string(g + 1);
  return t;
}

struct Import {
  std::unique_ptr<InputData> d;
  StepStatus status = StepStatus::kOn;
  bool ended = false;
};

Import RunImport(pc::MemoryMachine& pc, const std::string& script,
                 std::vector<std::string> names, int spread = 1) {
  Import r;
  r.d = ReadyData();
  r.d->PickPikFile = NamesPicker(std::move(names));
  r.d->SpreadIndex = static_cast<int16>(spread);
  r.d->problem.NumSpreads = 2;
  r.d->spreads.GeoXLoc(1, spread) = 777;  // what an earlier data set left
  TypeScript(pc, script);
  r.ended = interactive::RunUntilKeysRunOut([&] { ImportPikFiles(*r.d, r.status); });
  return r;
}

// symbol, Y, Y (second file), N (no third), Y (use the set), N (symbols), N (reverse)
const char kTwoFiles[] = "{Enter}{Enter}{Enter}n{Enter}{Enter}{Enter}";

TEST(SpreadImport, ShotsKeepTheirOwnDecimalsAndTimes) {
  pc::MemoryMachineScope pc;
  // Read first: the far shot, picked to hundredths; then the near one.
  pc->WriteHostFile("FAR.PIK", PikText(120, " ft", "LINE1", Locations(24, 10), Times(24, "12.25")));
  pc->WriteHostFile("NEAR.PIK", PikText(0, " ft", "LINE1", Locations(24, 10), Times(24, "10.5")));
  const Import r = RunImport(*pc, kTwoFiles, {"FAR.PIK", "NEAR.PIK"});
  ASSERT_TRUE(r.ended);
  const InputData& d = *r.d;
  EXPECT_EQ(r.status, StepStatus::kOn);
  EXPECT_EQ(d.spreads.NumSps(1), 2);
  EXPECT_EQ(d.spreads.NumGeos(1), 24);
  EXPECT_EQ(d.spreads.SpSymbol(1, 1), "A");
  EXPECT_FLOAT_EQ(d.spreads.SpXLoc(1, 1), 0);
  EXPECT_EQ(d.spreads.SpSymbol(2, 1), "B");
  EXPECT_FLOAT_EQ(d.spreads.SpXLoc(2, 1), 120);
  EXPECT_EQ(d.inputSpreads.SpXLocText(2, 1), "120");
  EXPECT_EQ(d.spreads.TimeDecimals(1, 1), 1);
  EXPECT_EQ(d.spreads.TimeDecimals(2, 1), 2);
  EXPECT_EQ(d.work.PikTimeDecimals(1), 1);
  EXPECT_EQ(d.work.PikTimeDecimals(2), 2);
  EXPECT_FLOAT_EQ(d.spreads.ArrivalTime(1, 1, 1), 10.5f);
  EXPECT_FLOAT_EQ(d.spreads.ArrivalTime(1, 2, 1), 12.25f);
  EXPECT_FLOAT_EQ(d.spreads.ArrivalTime(24, 2, 1), 24);
  EXPECT_EQ(d.work.RulerSym(2), "B");
  EXPECT_EQ(d.OfferedGeoCount, 24);
  EXPECT_FLOAT_EQ(d.CurrentSpacing, 10);
  EXPECT_FLOAT_EQ(d.spreads.GeoXLoc(1, 1), 0);
  EXPECT_FLOAT_EQ(d.spreads.GeoXLoc(24, 1), 230);
}

// A late pick to the hundredth is kept as the data file's time field can
// hold it, or the new file could never be written.
TEST(SpreadImport, LatePicksAsTheDataFileHoldsThem) {
  pc::MemoryMachineScope pc;
  std::vector<std::string> times = Times(24, "117.71");
  times[1] = "99.99";
  pc->WriteHostFile("LATE.PIK", PikText(0, " ft", "LINE1", Locations(24, 10), times));
  const Import r = RunImport(*pc, "{Enter}{Enter}n{Enter}{Enter}{Enter}", {"LATE.PIK"});
  ASSERT_TRUE(r.ended);
  EXPECT_FLOAT_EQ(r.d->spreads.ArrivalTime(1, 1, 1), 117.7f);
  EXPECT_FLOAT_EQ(r.d->spreads.ArrivalTime(2, 1, 1), 99.99f);
  EXPECT_EQ(r.d->spreads.TimeDecimals(1, 1), 2);
}

TEST(SpreadImport, NothingStoredUnlessTheSetIsAccepted) {
  const struct {
    const char* what;
    std::string file;
    const char* script;
  } cases[] = {
      // N at the set question, then N at the import question.
      {"rejected", PikText(0, " m ", "L", Locations(12, 5), Times(12, "3.75")),
       "{Enter}{Enter}nnn"},
      // Only a header: refused with the reader's message, then Esc in the list.
      {"malformed", "SHOT     0.0 ft       LINE10123456789\r\n", "{Enter}{Enter}x"},
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    pc->WriteHostFile("SHOT.PIK", c.file);
    const Import r = RunImport(*pc, c.script, {"SHOT.PIK"});
    ASSERT_TRUE(r.ended) << c.what;
    const InputData& d = *r.d;
    EXPECT_EQ(r.status, StepStatus::kOn) << c.what;
    EXPECT_EQ(d.spreads.NumSps(1), 0) << c.what;
    EXPECT_EQ(d.spreads.NumGeos(1), 0) << c.what;
    EXPECT_EQ(d.shared.UnitLabel, " ft") << c.what;
    EXPECT_FLOAT_EQ(d.spreads.GeoXLoc(1, 1), 777) << c.what;
    EXPECT_EQ(d.work.RulerSym(1), " ") << c.what;
    EXPECT_EQ(d.spreads.TimeDecimals(1, 1), 0) << c.what;
    EXPECT_EQ(d.OfferedGeoCount, 0) << c.what;
  }
}

TEST(SpreadImport, MessagesOfTheSetAndOfARefusedFile) {
  {
    pc::MemoryMachineScope pc;
    pc->WriteHostFile("SHOT.PIK", PikText(0, " m ", "L", Locations(12, 5), Times(12, "1")));
    const Import r = RunImport(*pc, "{Enter}{Enter}n", {"SHOT.PIK"});
    ASSERT_FALSE(r.ended);
    EXPECT_NE(Row(21).find(" NOTE: the data set is in feet; marked `PIK' files are not. "),
              std::string::npos)
        << Row(21);
    EXPECT_EQ(Row(22).substr(7, 58),
              "Do you want to use this `PIK' file in your ZELx data file?");
    EXPECT_EQ(Row(6).substr(4, 12), "    SHOT.PIK");
    EXPECT_EQ(r.d->shared.UnitLabel, " ft") << "the data set keeps its units";
  }
  {
    pc::MemoryMachineScope pc;
    // Named as picked, not by the machine's path, and wrapped at a blank
    // where it is longer than row 22.
    pc->WriteHostFile("PIKS/BINARY.PIK", std::string("SHOT    10.0 ft LINE: FLAT2   2026-12-27\r\n") +
                                             "   1     0.0   \x01 1.00\r\n");
    const Import r = RunImport(*pc, "{Enter}{Enter}", {"C:\\PIKS\\BINARY.PIK"});
    ASSERT_FALSE(r.ended);
    EXPECT_EQ(Row(22), "C:\\PIKS\\BINARY.PIK, line 2: binary content (character code 1 in column 16), not ");
    EXPECT_EQ(Row(23), "a pick file" + std::string(69, ' '));
    EXPECT_NE(Row(24).find("Press any key to continue."), std::string::npos);
  }
}

TEST(SpreadImport, SymbolPromptAndStepBacks) {
  // PgUp at spread 1's symbol: back to the title.
  {
    pc::MemoryMachineScope pc;
    const Import r = RunImport(*pc, "{PgUp}", {});
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(r.status, StepStatus::kBackToTitle);
  }
  // N at the first question: an empty spread, status kOn.
  {
    pc::MemoryMachineScope pc;
    const Import r = RunImport(*pc, "Qn", {});
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(r.status, StepStatus::kOn);
    EXPECT_EQ(r.d->spreads.SpreadSymbol(1), "Q");
    EXPECT_EQ(r.d->OfferedSpreadSymbol, "Q");
    EXPECT_EQ(r.d->spreads.NumSps(1), 0);
  }
  // Up at the first question leads back to the symbol.
  {
    pc::MemoryMachineScope pc;
    const Import r = RunImport(*pc, "{Enter}{Up}", {});
    EXPECT_FALSE(r.ended);
    EXPECT_EQ(Row(10), std::string(80, ' '));
    EXPECT_EQ(pc->video.cursor.row, 6);
  }
  // Spread 2 after spread 1 "A": "B" offered, "A" refused, PgUp taken as Enter.
  {
    pc::MemoryMachineScope pc;
    const Import r = RunImport(*pc, "a", {}, 2);
    EXPECT_FALSE(r.ended);
    EXPECT_EQ(Row(2).substr(29, 22), "Ready for next spread:");
    EXPECT_EQ(Row(4).substr(33, 13), "Spread 2 of 2");
    EXPECT_EQ(Row(20).substr(1, 75),
              " Sorry, but you've already used this symbol. Please enter a different one. ");
    EXPECT_EQ(Row(6).substr(63, 3), " B ");
  }
  {
    pc::MemoryMachineScope pc;
    const Import r = RunImport(*pc, "{PgUp}n", {}, 2);
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(r.status, StepStatus::kOn);
    EXPECT_EQ(r.d->spreads.SpreadSymbol(2), "B");
  }
}

TEST(SpreadImport, NamesOfTheFilesPicked) {
  pc::MemoryMachineScope pc;
  pc->WriteHostFile("ONE.PIK", PikText(0, " ft", "L", Locations(12, 5), Times(12, "1")));
  // A name without extension is tried with ".PIK"; the same file twice is
  // refused and the question asked again; Up at a later question leads back
  // to the symbol and drops the files accepted.
  {
    const Import r = RunImport(*pc, "{Enter}{Enter}{Enter}", {"ONE", "ONE.PIK"});
    EXPECT_FALSE(r.ended);
    EXPECT_NE(Row(22).find(" You have already imported ONE.PIK. Please try again. "),
              std::string::npos)
        << Row(22);
    EXPECT_EQ(Row(7).substr(7, 41), "Do you want to import another `PIK' file?");
  }
  {
    const Import r = RunImport(*pc, "{Enter}{Enter}{Up}{Enter}n", {"ONE.PIK"});
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(r.d->spreads.NumSps(1), 0);
    EXPECT_EQ(r.d->spreads.NumGeos(1), 0);
  }
  {  // Back at the symbol: the list of the dropped files is gone, the spread's
     // first screen is drawn again.
    const Import r = RunImport(*pc, "{Enter}{Enter}{Up}", {"ONE.PIK"}, 2);
    EXPECT_FALSE(r.ended);
    EXPECT_EQ(Row(4).find("files imported"), std::string::npos) << Row(4);
    EXPECT_EQ(Row(4).find("ONE.PIK"), std::string::npos) << Row(4);
    EXPECT_EQ(Row(4).substr(33, 6), "Spread") << Row(4);
    EXPECT_EQ(Row(2).substr(29, 22), "Ready for next spread:") << Row(2);
    EXPECT_EQ(Row(6).substr(13, 20), "Enter spread symbol ");
  }
}

TEST(SpreadImport, ReversedShotAndTheFolderBeforeTheImport) {
  pc::MemoryMachineScope pc;
  pc->WriteHostFile("PIKS/ONE.PIK", PikText(0, " ft", "L", Locations(24, 10), Times(24, "1")));
  auto d = ReadyData();
  // A picker that leaves the pick files' folder current, as the real one does.
  d->PickPikFile = [](InputData&, interactive::PikPickStatus& status, int& mode, std::string& name) {
    int drive = 3, error = 0;
    std::string path = "C:\\PIKS";
    ChangeDriveAndDirectory(drive, path, error);
    name = "ONE.PIK";
    status = interactive::PikPickStatus::kChosen;
    mode = 1;
  };
  // symbol, Y, picker, N, Y, N symbols, Y reverse, 1, Esc
  TypeScript(*pc, "{Enter}{Enter}n{Enter}{Enter}y1{Esc}");
  StepStatus status = StepStatus::kOn;
  ASSERT_TRUE(interactive::RunUntilKeysRunOut([&] { ImportPikFiles(*d, status); }));
  EXPECT_FLOAT_EQ(d->spreads.SpXLoc(1, 1), 230);
  EXPECT_FLOAT_EQ(d->spreads.ArrivalTime(1, 1, 1), 24);
  EXPECT_FLOAT_EQ(d->spreads.ArrivalTime(24, 1, 1), 1);
  EXPECT_FLOAT_EQ(d->spreads.ArrivalTime(12, 1, 1), 13);
  int drive = 0, error = 0;
  std::string path;
  ReadCurrentDirectory(drive, path, error);
  EXPECT_EQ(path, "") << "the folder current before the import";
  EXPECT_EQ(d->shared.StartDir, "C:\\");
}

}  // namespace
}  // namespace zel::input
