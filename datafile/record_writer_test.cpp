/*
 * Pins down the text the record writer gives and the cases where it declines to write. Sound files
 * go through ReadDataFile and WriteDataFile and have to come back byte for byte, while single
 * lines are compared with strings worked out by hand. The count and refusal tests start from
 * Flat2Records, change the records in memory and look at the new file or at the first refusal's
 * message. A change of column, decimals, record order or wording in the writer therefore shows up
 * here.
 */
#include "datafile/record_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "datafile/record_reader.h"
#include "datafile/test_files.h"

namespace zel::datafile {
namespace {

using testing::SourceFile;

// Files laid out by hand or by the survey generators, not by this writer:
// read and written back, each gives its own bytes again.
TEST(RecordWriter, WritesTheExampleFilesByteForByte) {
  for (const char* path : {"examples/flat2.dat", "examples/sloped3.dat",
                           "interpretation/run/testdata/flat_overrides.dat",
                           "interpretation/run/testdata/flat2_metric.dat"}) {
    // The text is read in binary, so the comparison below covers each CR LF too.
    const std::string text = SourceFile(path);
    const ReadOutcome r = ReadDataFile(text);
    ASSERT_TRUE(r.Ok()) << path << ": " << r.Message();
    const WrittenFile w = WriteDataFile(r.records);
    // The message is streamed only when the assertion fails, so at(0) is not reached on an empty
    // refusal list.
    ASSERT_TRUE(w.Ok()) << path << ": " << w.refusals.at(0).Message();
    EXPECT_EQ(w.text, text) << path;
  }
}

// Each line worked out by hand, field by field, from the columns.
TEST(RecordWriter, EachRecordAtItsColumns) {
  // One list collects the refusals of all the line calls in this test, so the single check at the
  // end covers them all.
  WriteRefusals refusals;
  ControlRecord c;
  c.NumSpreads = 1, c.ExitNumber = -3, c.NumLayers = 3, c.NumVelOverrides = 1;
  c.ElevScale = 5, c.HorizScale = 10, c.TimeScale = 2.5f;
  // Datum2XLoc shows when a value keeps more than one decimal: 1234.56 fills its 7 columns exactly
  // and is written whole.
  c.Datum1Elev = 100, c.Datum1XLoc = kNoValue, c.Datum2Elev = 95.5f, c.Datum2XLoc = 1234.56f;
  c.Slope = 0.0125f, c.Intcpt = 100.5f, c.BLim = 0.25f, c.TLim = 1000;
  c.Trace = 1, c.OffSP = 0, c.LDip = 1;
  EXPECT_EQ(ControlLine(c, refusals),
            std::string("1-3 3 1")   // 1-7: counts and exit point
                + "  5.0 10.0  2.5"  // 8-22: blank, scales, one decimal
                + " "                // 23
                + "  100.0    0.0   95.51234.56"  // 24-51: datum points, none given as 0.0
                + "  .0125  100.5"   // 52-65: the datum equation, kept
                + "   .25 "          // 66-72: BLim in 6 columns, then a blank
                + " 1E4"             // 73-76: TLim 1000 (1 x 10^(4-1))
                + " 101");           // 77-80
  VelOverrideRecord o;
  o.Layer = 2;
  // Each spread takes a pair of 6-column fields, Vv then Vh: 1500 and no value for spread 1,
  // 1800.5 and 0 for spread 2. Both kNoValue and 0 come out as 0.
  o.Vv = {1500, 1800.5f};
  o.Vh = {kNoValue, 0};
  EXPECT_EQ(OverrideLine(o, 2, refusals), "2  1500     01800.5     0");

  EXPECT_EQ(SpreadLine({'A', 2, 6, 12.5f, 1}, refusals), "A  2  6       12.5 1");
  SpRecord a{'S', 101.25f, -5, 0, 2, 1.5f, -100, 1, 1};
  // At 123456.7 the point no longer fits in 7 columns, so it is dropped and the digits 1234567
  // stand with one decimal implied. The fudge time of -100 above keeps its point and loses the
  // zero instead, as "-100." fills 5 columns.
  SpRecord b{'T', 100, 123456.7f, 0, 0, 0, 0, 0, 2};
  EXPECT_EQ(SpLine(a, 'A', refusals), "A  S 101.25   -5.0    0.0  2.0  1.5-100. 1");
  EXPECT_EQ(SpLine(b, 'A', refusals), "A  T  100.01234567    0.0  0.0  0.0  0.0  ");

  GeoRecord g;
  g.Elev = 100, g.XLoc = 0, g.YLoc = -0.5f;
  // SP a has 1 decimal and SP b has 2: 12.25 still keeps both its decimals under a, and 12.5 is
  // filled up to 12.50 under b.
  g.T = {12.25f, 12.5f};
  g.L = {1, 2};
  EXPECT_EQ(GeoLine(g, 'A', 12, {a, b}, refusals), "A 12  100.0    0.0    -.512.25 112.50 2");
  g.T = {0, 0};  // no arrival is "  0.0" whatever the SP's decimals
  EXPECT_EQ(GeoLine(g, 'A', 3, {a, b}, refusals), "A  3  100.0    0.0    -.5  0.0 1  0.0 2");

  EXPECT_EQ(TitleLine({" Line 4", true}, refusals), std::string(" Line 4") + kMetricMark);
  EXPECT_TRUE(refusals.empty()) << refusals.at(0).Message();
}

// Fresh records for a test to change, read anew at each call so that one case cannot leak into the
// next. EXPECT is used because ASSERT needs a function that returns void.
DataFileRecords Flat2Records() {
  const ReadOutcome r = ReadDataFile(SourceFile("examples/flat2.dat"));
  EXPECT_TRUE(r.Ok()) << r.Message();
  return r.records;
}

// The counts written are those of the records that follow them.
TEST(RecordWriter, CountsFollowTheRecords) {
  DataFileRecords d = Flat2Records();
  d.control.NumVelOverrides = 3;  // as a data set might hold it
  // The first spread of flat2 has 12 geophones, so 40 is wrong on purpose and must not reach the
  // file.
  d.spreads[0].spread.NumGeos = 40;
  VelOverrideRecord o;
  o.Layer = 1;
  o.Vv[0] = 1100;
  d.overrides.push_back(o);
  const WrittenFile w = WriteDataFile(d);
  ASSERT_TRUE(w.Ok());
  const ReadOutcome back = ReadDataFile(w.text);
  ASSERT_TRUE(back.Ok()) << back.Message();
  EXPECT_EQ(back.records.control.NumVelOverrides, 1);
  EXPECT_EQ(back.records.overrides.at(0).Vv[0], 1100.0f);
  EXPECT_EQ(back.records.spreads.at(0).spread.NumGeos, 12);
}

// What the writer refuses rather than write a file that means something
// else, with the line and the field it names.
TEST(RecordWriter, RefusesWhatTheFileCannotHold) {
  const struct {
    const char* what;
    std::function<void(DataFileRecords&)> change;
    // Compared in full with the first refusal. Widths decide several of them: -1234.5 takes 6
    // columns even without its point, and -10 takes 3 where the exit number has 2.
    const char* message;
  } cases[] = {
      {"title and mark beyond column 79", [](auto& d) { d.title = {std::string(79, 'x'), true}; },
       "line 1 (title), Title: the title and its metric mark take more than 79 columns"},
      {"title that zelmo takes as the end", [](auto& d) { d.title.Title = "end of survey"; },
       "line 1 (title), Title: a title beginning \"end\" would end the interpretation at once"},
      {"metric mark inside a title in feet", [](auto& d) { d.title.Title += kMetricMark; },
       "line 1 (title), Title: the title holds the metric mark itself"},
      {"geophone without an X-Loc", [](auto& d) { d.spreads[0].geos[4].XLoc = kNoValue; },
       "line 11 (geophone 5 of spread F), XLoc: the data set holds no value for it"},
      {"time of 100 ms with two decimals", [](auto& d) { d.spreads[0].geos[0].T[2] = 100.25f; },
       "line 7 (geophone 1 of spread F), T of SP C: 100.25 cannot be written in 5 columns"},
      {"fudge time beyond its field", [](auto& d) { d.spreads[0].sps[1].FudgeT = -1234.5f; },
       "line 5 (SP B of spread F), FudgeT: -1234.5 cannot be written in 5 columns"},
      {"elevation beyond the real range",
       [](auto& d) { d.spreads[0].geos[1].Elev = std::numeric_limits<real>::infinity(); },
       "line 8 (geophone 2 of spread F), Elev: the data set holds no finite number for it"},
      {"exit number of two digits and a sign", [](auto& d) { d.control.ExitNumber = -10; },
       "line 2 (control record), ExitNumber: -10 does not fit in 2 columns"},
      {"no spread", [](auto& d) { d.spreads.clear(); },
       "line 2 (control record), NumSpreads: 0 spreads; a file holds 1 to 5"},
      {"eighth SP", [](auto& d) { d.spreads[0].sps.resize(8, d.spreads[0].sps[0]); },
       "line 3 (spread record of spread F), NumSps: 8 SPs; a spread holds at most 7"},
  };
  for (const auto& c : cases) {
    DataFileRecords d = Flat2Records();
    c.change(d);
    const WrittenFile w = WriteDataFile(d);
    EXPECT_FALSE(w.Ok()) << c.what;
    EXPECT_TRUE(w.text.empty()) << c.what;
    // Stops the test before refusals[0] would index an empty list.
    ASSERT_FALSE(w.refusals.empty()) << c.what;
    EXPECT_EQ(w.refusals[0].Message(), c.message) << c.what;
  }
}

}  // namespace
}  // namespace zel::datafile
