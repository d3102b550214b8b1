// The writer of the new data file: a two-spread data set written and read
// back field by field, the title within its columns, and the name dialogue
// (skip, overwrite only on Y, Esc there asks another name, a failed write
// asks again and leaves the default folder alone).
#include "input/new_file_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "datafile/record_reader.h"
#include "interactive/testing/test_screen.h"
#include "input/written_records.h"
#include "input/test_input.h"

namespace zel::input {
namespace {

// Columns first..first + width - 1 of a line.
std::string Cols(const std::string& line, int first, int width) {
  return line.size() < static_cast<std::size_t>(first) ? "" : line.substr(first - 1, width);
}

// A real field's number as the interpretation reads it: a field without a
// point has `implied` decimals (an exponent scales the mantissa so read).
double Num(const std::string& line, int first, int width, int implied = 1) {
  const std::string f = Cols(line, first, width);
  if (f.find('.') != std::string::npos) return std::atof(f.c_str());
  const auto e = f.find_first_of("Ee");
  const double mantissa = std::atof(f.substr(0, e).c_str());
  const double exponent = e == std::string::npos ? 0 : std::atof(f.substr(e + 1).c_str());
  return mantissa * std::pow(10.0, exponent - implied);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t at = 0;
  for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    out.push_back(text.substr(at, end - at));
  return out;
}

// Two spreads: A with 2 SPs (left end, right end) and 6 geophones, times
// with 1 and 2 decimals; B with 1 SP and 6 geophones. Values the display
// texts would cut: an X-Loc of 12345.6, a fudge time of -100.5.
struct Survey {
  std::unique_ptr<InputData> d = ReadyData();
  Survey() {
    ProblemItems& p = d->problem;
    p.Title = " Mill Creek line 4 ";
    p.NumSpreads = 2;
    p.NumLayers = 3;
    p.ExitNumber = -4;
    d->inputProblem.Vv(1) = 1499.6f;  // rounded to 1500 as written
    d->inputProblem.Vh(1) = kNoValue;
    d->inputProblem.Vv(3) = 4000;
    d->inputProblem.Vh(3) = 4200.4f;
    d->inputProblem.Vv(4) = 5000;  // above NumLayers: not written
    p.NumVelOverrides = 2;
    p.BLim = 0.25f;
    p.TLim = 12.5f;
    d->shared.UnitLabel = " m ";
    SpreadItems& s = d->spreads;
    s.SpreadSymbol(1) = "A";
    s.SpreadSymbol(2) = "B";
    s.NumSps(1) = 2;
    s.NumGeos(1) = 6;
    s.NumSps(2) = 1;
    s.NumGeos(2) = 6;
    s.XShift(2) = 150.5f;
    s.XTrue(1) = "1";
    s.XTrue(2) = "0";
    const float spX[2] = {-10, 12400};
    for (int k = 1; k <= 2; ++k) {
      s.SpSymbol(k, 1) = k == 1 ? "1" : "2";
      s.SpXLoc(k, 1) = spX[k - 1];
      s.SpElev(k, 1) = 100.25f;
      s.SpYLoc(k, 1) = -3;
      s.ShotDepth(k, 1) = 1.5f;
      s.UpholeTime(k, 1) = 2.5f;
      s.FudgeTime(k, 1) = k == 2 ? -100.5f : 0;
      d->inputSpreads.SpElevText(k, 1) = "  100.2 ";  // a display text that must not be written
    }
    s.TimeDecimals(1, 1) = 1;
    s.TimeDecimals(2, 1) = 2;
    d->inputSpreads.LeftEndSp(1) = 1;
    d->inputSpreads.RightEndSp(1) = 2;
    for (int g = 1; g <= 6; ++g) {
      s.GeoXLoc(g, 1) = g == 6 ? 12345.6f : 20.0f * (g - 1);
      s.GeoElev(g, 1) = 99.5f + g;
      s.GeoYLoc(g, 1) = 0.5f;
      d->inputSpreads.GeoXLocText(g, 1) = "12345.0";
      s.ArrivalTime(g, 1, 1) = 10.5f * g;
      s.ArrivalTime(g, 2, 1) = 100.25f - g;
      s.LayerNo(g, 1, 1) = static_cast<int16>(g == 6 ? 3 : 1);
      s.LayerNo(g, 2, 1) = 2;
    }
    s.SpSymbol(1, 2) = "C";
    s.SpXLoc(1, 2) = 50;
    s.TimeDecimals(1, 2) = 0;  // written with one decimal
    for (int g = 1; g <= 6; ++g) {
      s.GeoXLoc(g, 2) = 40.0f + 20 * g;
      s.ArrivalTime(g, 1, 2) = 5.0f * g;
      s.LayerNo(g, 1, 2) = 1;
    }
  }
};

struct Written {
  bool ended = false;
  StepStatus status = StepStatus::kBackToTitle;  // one the writer never gives
};

Written RunWriter(pc::MemoryMachine& pc, InputData& d, const std::string& script) {
  TypeScript(pc, script);
  Written w;
  w.ended = interactive::RunUntilKeysRunOut([&] { WriteDataFile(d, w.status); });
  return w;
}

TEST(NewFileWriter, TwoSpreadsFieldByField) {
  pc::MemoryMachineScope pc;
  Survey t;
  const Written w = RunWriter(*pc, *t.d, "Nsurvey{Enter}N");
  ASSERT_TRUE(w.ended);
  EXPECT_EQ(w.status, StepStatus::kSayGoodbye);
  const std::string text = pc->ReadHostFile("SURVEY.ZEL");
  const std::vector<std::string> l = Lines(text);
  // title, control, 2 overrides, spread A (1 + 2 + 6), spread B (1 + 1 + 6), end
  ASSERT_EQ(l.size(), 22u) << text;
  EXPECT_EQ(l[21], "\x1a");
  EXPECT_EQ(l[0], std::string(" Mill Creek line 4") + '\xFE');

  // Control: 2 spreads, exit -4, 3 layers, 2 override records.
  EXPECT_EQ(Cols(l[1], 1, 1), "2");
  EXPECT_EQ(Cols(l[1], 2, 2), "-4");
  EXPECT_EQ(Cols(l[1], 5, 1), "3");
  EXPECT_EQ(Cols(l[1], 7, 1), "2");
  EXPECT_DOUBLE_EQ(Num(l[1], 66, 6), 0.25);
  EXPECT_DOUBLE_EQ(Num(l[1], 73, 4), 12.5);

  // Overrides: layer, then Vv and Vh six columns each, once per spread.
  // The velocities as typed (a tenth kept), none as 0; layer 4 lies above
  // NumLayers and is not written.
  const struct { int line, layer; double vv, vh; } overrides[] = {{2, 1, 1499.6, 0}, {3, 3, 4000, 4200.4}};
  for (const auto& o : overrides) {
    EXPECT_EQ(Cols(l[o.line], 1, 1), std::to_string(o.layer));
    for (int s = 0; s < 2; ++s) {
      EXPECT_NEAR(Num(l[o.line], 2 + 12 * s, 6, 0), o.vv, 1e-3) << l[o.line];
      EXPECT_NEAR(Num(l[o.line], 8 + 12 * s, 6, 0), o.vh, 1e-3) << l[o.line];
    }
  }

  // Spread A: symbol, 2 SPs, 3 geophones, X-True 1.
  EXPECT_EQ(Cols(l[4], 1, 1), "A");
  EXPECT_EQ(std::atoi(Cols(l[4], 2, 3).c_str()), 2);
  EXPECT_EQ(std::atoi(Cols(l[4], 5, 3).c_str()), 6);
  EXPECT_EQ(Cols(l[4], 20, 1), "1");
  const struct { int line; const char* sym; double x, fudge; const char* end; } sps[] = {
      {5, "1", -10, 0, "1"}, {6, "2", 12400, -100.5, "2"}};
  for (const auto& sp : sps) {
    const std::string& r = l[sp.line];
    EXPECT_EQ(Cols(r, 1, 1), "A");
    EXPECT_EQ(Cols(r, 4, 1), sp.sym);
    EXPECT_NEAR(Num(r, 5, 7), 100.25, 1e-4) << r;  // the value, not the text "100.2"
    EXPECT_DOUBLE_EQ(Num(r, 12, 7), sp.x);
    EXPECT_DOUBLE_EQ(Num(r, 19, 7), -3);
    EXPECT_DOUBLE_EQ(Num(r, 26, 5), 1.5);
    EXPECT_DOUBLE_EQ(Num(r, 31, 5), 2.5);
    EXPECT_DOUBLE_EQ(Num(r, 36, 5), sp.fudge);
    EXPECT_EQ(Cols(r, 42, 1), sp.end);
  }
  for (int g = 1; g <= 6; ++g) {
    const std::string& r = l[6 + g];
    EXPECT_EQ(std::atoi(Cols(r, 2, 3).c_str()), g) << r;
    EXPECT_DOUBLE_EQ(Num(r, 5, 7), 99.5 + g);
    EXPECT_NEAR(Num(r, 12, 7), g == 6 ? 12345.6 : 20.0 * (g - 1), 1e-3) << r;
    EXPECT_DOUBLE_EQ(Num(r, 19, 7), 0.5);
    // Times: SP 1 with one decimal, SP 2 with two; each its layer digit.
    EXPECT_NEAR(Num(r, 26, 5), 10.5 * g, 1e-4);
    EXPECT_EQ(Cols(r, 26, 5).find('.'), 3u) << r;  // one decimal
    EXPECT_EQ(Cols(r, 32, 1), g == 6 ? "3" : "1");
    EXPECT_NEAR(Num(r, 33, 5), 100.25 - g, 1e-4) << r;
    EXPECT_EQ(Cols(r, 33, 5).find('.'), 2u) << r;  // two decimals
    EXPECT_EQ(Cols(r, 39, 1), "2");
  }
  // Spread B, shifted 150.5, X-True 0; its SP without decimals written with one.
  EXPECT_EQ(Cols(l[13], 1, 1), "B");
  EXPECT_DOUBLE_EQ(Num(l[13], 8, 11), 150.5);
  EXPECT_EQ(Cols(l[13], 20, 1), "0");
  EXPECT_EQ(Cols(l[14], 4, 1), "C");
  EXPECT_EQ(Cols(l[14], 42, 1), " ");
  EXPECT_EQ(Cols(l[15], 26, 5), "  5.0");

  // The interpretation reads back every value typed.
  const datafile::ReadOutcome back = datafile::ReadDataFile(text);
  ASSERT_TRUE(back.Ok()) << back.Message();
  EXPECT_TRUE(back.records.title.Metric);
  EXPECT_EQ(back.records.title.Title, " Mill Creek line 4");
  EXPECT_FLOAT_EQ(back.records.spreads[0].geos[5].XLoc, 12345.6f);
  EXPECT_FLOAT_EQ(back.records.spreads[0].sps[1].FudgeT, -100.5f);
  EXPECT_EQ(back.records.overrides.size(), 2u);
  // And the default folder is where the file went.
  EXPECT_EQ(t.d->shared.StartDir, "C:\\");
}

TEST(NewFileWriter, NameEntryPage) {
  pc::MemoryMachineScope pc;
  pc->WriteHostFile("ZONE.ZEL", "z");
  pc->WriteHostFile("OLD.ZEL", "o");
  pc->WriteHostFile("OTHER.DAT", "d");
  Survey t;
  RunWriter(*pc, *t.d, "N");
  ExpectInputScreen("name_entry.txt");  // made from the page's rows and columns; the names sorted
}

TEST(NewFileWriter, TitleWithinItsColumns) {
  const std::string typed78(78, 'x');
  const struct { std::string held; bool metric; std::string written; } cases[] = {
      {" Line 4 ", false, " Line 4"},                         // the blank before stays
      {" end of line ", false, " end of line"},               // so "end" is not in columns 1-3
      {" " + typed78 + " ", false, " " + typed78},            // 79 columns
      {" " + typed78 + " ", true, typed78},                   // the mark takes column 79
      {" end" + std::string(75, 'y') + " ", true, " end" + std::string(74, 'y')},
  };
  for (const auto& c : cases) {
    const std::string w = WrittenTitle(c.held, c.metric);
    EXPECT_EQ(w, c.written) << c.held;
    EXPECT_LE(w.size() + (c.metric ? 1 : 0), 79u);
  }
}

TEST(NewFileWriter, NameDialogue) {
  const struct {
    const char* script;
    bool existing;       // SURVEY.ZEL there before
    bool written;        // our data set in it afterwards
    const char* row22;   // the closing line
    StepStatus status;
  } cases[] = {
      {"N{Esc}YY", false, false, "    File NOT written to disk.", StepStatus::kOn},  // Esc, then Y drops it
      // Any other answer to the drop question asks the name again.
      {"N{Esc}Nsurvey{Enter}N", false, true, "SURVEY.ZEL written to disk.", StepStatus::kSayGoodbye},
      {"N{Esc}{Esc}survey{Enter}N", false, true, "SURVEY.ZEL written to disk.", StepStatus::kSayGoodbye},
      {"N{Esc}{Enter}survey{Enter}N", false, true, "SURVEY.ZEL written to disk.", StepStatus::kSayGoodbye},
      {"Nsurvey{Enter}YY", true, true, "SURVEY.ZEL written to disk.", StepStatus::kOn},  // Y overwrites
      {"Y{Esc}survey{Enter}N", false, true, "SURVEY.ZEL written to disk.", StepStatus::kSayGoodbye},  // reviewed first
      {"Nsurvey{Enter}N{Esc}YN", true, false, "    File NOT written to disk.", StepStatus::kSayGoodbye},
      // Esc at the overwrite question asks another name.
      {"Nsurvey{Enter}{Esc}other{Enter}N", true, false, "OTHER.ZEL written to disk.", StepStatus::kSayGoodbye},
      {"N{Enter}{Esc}YN", false, false, "    File NOT written to disk.", StepStatus::kSayGoodbye},  // no name
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    if (c.existing) pc->WriteHostFile("SURVEY.ZEL", "old");
    Survey t;
    const Written w = RunWriter(*pc, *t.d, c.script);
    ASSERT_TRUE(w.ended) << c.script;
    EXPECT_EQ(w.status, c.status) << c.script;
    EXPECT_NE(Row(22).find(c.row22), std::string::npos) << c.script << ": " << Row(22);
    if (c.existing) {
      EXPECT_EQ(pc->ReadHostFile("SURVEY.ZEL") != "old", c.written) << c.script;
    } else if (c.written) {
      const datafile::ReadOutcome back = datafile::ReadDataFile(pc->ReadHostFile("SURVEY.ZEL"));
      EXPECT_TRUE(back.Ok()) << c.script << ": " << back.Message();
    } else {
      EXPECT_EQ(pc->ReadHostFile("SURVEY.ZEL"), "") << c.script;  // dropped: nothing on disk
    }
  }
}

// Esc at the name asks before the data set is dropped.
TEST(NewFileWriter, EscAtTheNameAsksBeforeDropping) {
  pc::MemoryMachineScope pc;
  Survey t;
  EXPECT_FALSE(RunWriter(*pc, *t.d, "N{Esc}").ended);
  EXPECT_EQ(Row(4).rfind("          This data set is not written to disk yet.   ", 0), 0u) << Row(4);
  EXPECT_EQ(Row(6).rfind("          Do you want to drop it without writing it? (Y/N):  N   ", 0), 0u) << Row(6);
}

TEST(NewFileWriter, FailedWriteAsksAgainAndKeepsTheFolder) {
  pc::MemoryMachineScope pc;
  Survey t;
  // A folder that does not exist: told, asked again, then written here.
  const Written w = RunWriter(*pc, *t.d, "NC:\\NONE\\survey{Enter}survey{Enter}N");
  ASSERT_TRUE(w.ended);
  EXPECT_NE(pc->ReadHostFile("SURVEY.ZEL").find("Mill Creek"), std::string::npos);
  EXPECT_EQ(t.d->shared.StartDir, "C:\\");
  EXPECT_NE(Row(22).find("SURVEY.ZEL written to disk."), std::string::npos);
}

TEST(NewFileWriter, RefusedRecordIsReported) {
  pc::MemoryMachineScope pc;
  Survey t;
  t.d->spreads.SpElev(2, 1) = kNoValue;  // a value the data set does not hold
  EXPECT_FALSE(RunWriter(*pc, *t.d, "Nsurvey{Enter}").ended);  // the name asked again
  EXPECT_EQ(pc->ReadHostFile("SURVEY.ZEL"), "");
  EXPECT_NE(Row(4).find("was not written"), std::string::npos) << Row(4);
}

}  // namespace
}  // namespace zel::input
