/*
 * Checks the reader against the flat2 example survey, mostly by replacing one line of it and
 * looking at the outcome. A table of Conventional edits covers values, refusals and the line and
 * field they name; separate tests take files that end early, Free-Field null items, time decimals
 * and the choice of form. The Free-Field twin is also sent through the writer, so that reader and
 * writer are held to the same bytes. Line numbers in the tests count from 1 and depend on the
 * layout of the example files.
 */
#include "datafile/record_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "datafile/record_fields.h"
#include "datafile/record_writer.h"
#include "datafile/test_files.h"

namespace zel::datafile {
namespace {

using testing::SourceFile;
using testing::WithLine;

// Loaded on first use and shared by the tests; it is const, so edits have to be made on copies.
const std::string& Flat2() {
  static const std::string text = SourceFile("examples/flat2.dat");
  return text;
}

// Lines of flat2.dat: title 1, control 2, spread 3, SPs A B C 4-6,
// geophones 1-12 on 7-18, end record 19.
const char* const kControl = "1 6 2 0  0.0  0.0  0.0     0.0    0.0    0.0    0.0    0.0    0.0   0.0  0.0 000";
// Offsets in the edits below are columns less one: replace(11, 7, ...) covers columns 12 to 18,
// the X-Loc.
const char* const kSpB = "F  B  100.0   55.0    0.0  0.0  0.0  0.0  ";
// By the same count the first time stands at offset 25 and its layer at 31; the second time begins
// seven further on, at 32.
const char* const kGeo1 = "F  1  100.0    0.0    0.0  5.0 1 55.0 1 76.0 2";

TEST(RecordReader, ReadsTheFlatSurveyAsWritten) {
  // No form is passed, so this also checks that the control line is recognised as Conventional.
  const ReadOutcome r = ReadDataFile(Flat2());
  ASSERT_TRUE(r.Ok()) << r.Message();
  EXPECT_EQ(r.form, Form::kConventional);
  const DataFileRecords& d = r.records;
  EXPECT_EQ(d.title.Title, " Flat two-layer survey: V1 1000, V2 3000 ft/s, boundary 20 ft down");
  EXPECT_FALSE(d.title.Metric);
  EXPECT_EQ(d.control.ExitNumber, 6);
  EXPECT_EQ(d.control.BLim, 0.0f);  // as read: zelmo's 0.5 is its own default
  ASSERT_EQ(d.spreads.size(), 1u);
  const SpreadRecords& s = d.spreads[0];
  EXPECT_EQ(s.spread.SpreadSymbol, 'F');
  ASSERT_EQ(s.sps.size(), 3u);
  ASSERT_EQ(s.geos.size(), 12u);
  EXPECT_EQ(s.sps[0].EndSp, 1);
  // SP B's columns for it are blank, which reads as 0.
  EXPECT_EQ(s.sps[1].EndSp, 0);
  EXPECT_EQ(s.sps[2].EndSp, 2);
  EXPECT_EQ(s.sps[0].XLoc, -5.0f);
  // Index 6 is geophone 7, and T[0] its time from the first SP.
  EXPECT_EQ(s.geos[6].T[0], 59.4f);
  EXPECT_EQ(s.geos[6].L[0], 2);
  EXPECT_EQ(s.sps[1].TimeDecimals, 1);
}

// What a record means to zelmo, line by line edits of flat2.dat: the
// outcome, the line and field it names, and a value read.
struct EditCase {
  const char* what;
  // The line of flat2.dat that the text replaces.
  int line;
  std::string text;
  ReadStatus status;
  // Compared, like the field, only when the reading stopped at an error; successful and end-title
  // cases carry 0 and "" as fillers.
  int atLine;
  const char* field;
  // Runs only when the file was read whole; nullptr where the status alone is the point.
  std::function<void(const DataFileRecords&)> check;
};

TEST(RecordReader, ReadsEachRecordAsTheInterpretationProgramDoes) {
  using S = ReadStatus;
  // The written return type keeps this a reference; without it the lambda would return a copy of
  // the record.
  const auto geo1 = [](const DataFileRecords& d) -> const GeoRecord& { return d.spreads.at(0).geos.at(0); };
  const EditCase cases[] = {
      {"exit -7 is +6", 2, std::string(kControl).replace(1, 2, "-7"), S::kRead, 0, "",
       [](auto& d) { EXPECT_EQ(d.control.ExitNumber, 6); }},
      {"exit -3 stays", 2, std::string(kControl).replace(1, 2, "-3"), S::kRead, 0, "",
       [](auto& d) { EXPECT_EQ(d.control.ExitNumber, -3); }},
      {"blank first column shifts nothing", 2, std::string(kControl).replace(0, 1, " "), S::kRead, 0, "",
       [](auto& d) { EXPECT_EQ(d.control.NumSpreads, 1); EXPECT_EQ(d.control.ExitNumber, 6); }},
      {"short control line reads zeros", 2, "1 6 3", S::kRead, 0, "",
       [](auto& d) { EXPECT_EQ(d.control.NumLayers, 3); EXPECT_EQ(d.control.TLim, 0.0f); }},
      {"6 layers refused", 2, std::string(kControl).replace(4, 1, "6"), S::kRefused, 2, "NumLayers", nullptr},
      {"implied decimals", 2, std::string(kControl).replace(65, 11, "     25 12 "), S::kRead, 0, "",
       [](auto& d) { EXPECT_EQ(d.control.BLim, 0.25f); EXPECT_EQ(d.control.TLim, 1.2f); }},
      {"SP with another spread's letter", 5, std::string(kSpB).replace(0, 1, "G"), S::kRefused, 5,
       "SpreadSymbol", nullptr},
      {"geophone with another spread's letter", 7, std::string(kGeo1).replace(0, 1, "G"), S::kRead, 0, "",
       nullptr},
      {"layer 7 is none", 7, std::string(kGeo1).replace(31, 1, "7"), S::kRead, 0, "",
       [&](auto& d) { EXPECT_EQ(geo1(d).L[0], 0); }},
      {"12 and blanks in a field of one decimal", 7, std::string(kGeo1).replace(25, 5, "12   "), S::kRead, 0,
       "", [&](auto& d) {
         // "12   " has no decimal point, so the field's one implied decimal makes it 1.2; the
         // trailing blanks do not count as zeros. Writing it back gives the point explicitly, in
         // the same five columns.
         EXPECT_EQ(geo1(d).T[0], 1.2f);
         WriteRefusals none;
         EXPECT_EQ(GeoLine(geo1(d), 'F', 1, d.spreads[0].sps, none), "F  1  100.0    0.0    0.0  1.2 1 55.0 1 76.0 2");
       }},
      {"time of 100 ms and more", 7, std::string(kGeo1).replace(25, 5, "123.4"), S::kRead, 0, "",
       [&](auto& d) { EXPECT_EQ(geo1(d).T[0], 123.4f); }},
      {"time with two decimals", 7, std::string(kGeo1).replace(32, 5, "55.25"), S::kRead, 0, "",
       [](auto& d) {
         EXPECT_EQ(d.spreads[0].geos[0].T[1], 55.25f);
         // The 55.25 belongs to the second SP, so the first keeps one decimal although both times
         // stand on the same line.
         EXPECT_EQ(d.spreads[0].sps[0].TimeDecimals, 1);
         EXPECT_EQ(d.spreads[0].sps[1].TimeDecimals, 2);  // per SP
       }},
      {"geophone 3 in the place of 2", 8, "F  3  100.0   10.0    0.0 15.0 1 45.0 1 72.7 2", S::kRefused, 8,
       "GeoNumber", nullptr},
      {"geophone left of the one before", 8, "F  2  100.0   -1.0    0.0 15.0 1 45.0 1 72.7 2", S::kRefused, 8,
       "XLoc", nullptr},
      {"SP left of the one before", 5, std::string(kSpB).replace(11, 7, "   -6.0"), S::kRefused, 5, "XLoc",
       nullptr},
      {"equal X-Locs pass", 5, std::string(kSpB).replace(11, 7, "   -5.0"), S::kRead, 0, "", nullptr},
      {"malformed time", 7, std::string(kGeo1).replace(25, 5, " 12a "), S::kUnreadable, 7, "T of SP 1",
       nullptr},
      {"metric mark in the title", 1, std::string("Survey ") + kMetricMark + " in metres", S::kRead, 0, "",
       [](auto& d) { EXPECT_TRUE(d.title.Metric); EXPECT_EQ(d.title.Title, "Survey   in metres"); }},
      {"mark beyond column 79 unseen", 1, std::string(79, 'x') + kMetricMark, S::kRead, 0, "",
       [](auto& d) { EXPECT_FALSE(d.title.Metric); EXPECT_EQ(d.title.Title, std::string(79, 'x')); }},
      {"title end", 1, "endless", S::kEndTitle, 0, "", nullptr},
      {"title End is a title", 1, "End of the line", S::kRead, 0, "", nullptr},
      {"title  end is a title", 1, " end", S::kRead, 0, "", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The form is given, not detected, so that an edited control line such as "1 6 3" cannot
    // change how the rest is read.
    const ReadOutcome r = ReadDataFile(WithLine(Flat2(), c.line, c.text), Form::kConventional);
    EXPECT_EQ(r.status, c.status) << r.Message();
    if (c.status != S::kRead && c.status != S::kEndTitle) {
      EXPECT_EQ(r.line, c.atLine) << r.Message();
      EXPECT_EQ(r.field, c.field) << r.Message();
    }
    if (c.check && r.Ok()) c.check(r.records);
  }
}

TEST(RecordReader, FileEndingEarly) {
  // Ten lines hold the title, control and spread records, three SPs and four geophones, so the
  // fifth geophone is the first record lacking. The line reported is 10, the last one taken.
  const ReadOutcome r = ReadDataFile(testing::FirstLines(Flat2(), 10), Form::kConventional);
  EXPECT_EQ(r.status, ReadStatus::kEndsEarly);
  EXPECT_EQ(r.line, 10);
  EXPECT_EQ(r.record, "geophone record 5 of spread 1");

  // Lines ended by CR alone read as one line: the message says why.
  std::string crAlone = Flat2();
  // Removes the LF of each CR LF pair and keeps the CR; the loop ends when no pair is left.
  for (std::size_t at; (at = crAlone.find("\r\n")) != std::string::npos;) crAlone.erase(at + 1, 1);
  const ReadOutcome cr = ReadDataFile(crAlone, Form::kConventional);
  EXPECT_EQ(cr.status, ReadStatus::kEndsEarly);
  EXPECT_EQ(cr.Message(), "line 1 (control record): the file ends before it (the file's lines end in CR alone; "
                          "lines must end in LF or CR LF)");
}

// The Free-Field twin of flat2.dat (repeat counts, commas, a record over
// two lines) holds the same records: written, both give flat2.dat.
TEST(RecordReader, FreeFieldTwinGivesTheSameRecords) {
  const ReadOutcome r = ReadDataFile(SourceFile("examples/flat2_free.dat"));
  ASSERT_TRUE(r.Ok()) << r.Message();
  EXPECT_EQ(r.form, Form::kFreeField);
  // Comparing the written text covers the fields the writer puts out, and the CR LF line ends, in
  // one step.
  EXPECT_EQ(WriteDataFile(r.records).text, Flat2());
}

// Free-Field items that a record leaves out keep what zelmo keeps: the
// cleared value for data, the value before for its own scratch values.
TEST(RecordReader, FreeFieldNullsMeanWhatTheyMeanToZelmo) {
  std::string text = SourceFile("examples/flat2_free.dat");
  text = WithLine(text, 5, "'B', 100, 55, 0, 0, 0, 0,,");  // EndSp null: SP A's 1 again
  text = WithLine(text, 6, "'C' 100.0 115.0 /");            // the rest after the slash
  const ReadOutcome r = ReadDataFile(text, Form::kFreeField);
  ASSERT_TRUE(r.Ok()) << r.Message();
  const auto& sps = r.records.spreads[0].sps;
  // SP B's null takes the 1 read for SP A, and SP C, cut short by the slash, takes it again from
  // the same kept value.
  EXPECT_EQ(sps[1].EndSp, 1);
  EXPECT_EQ(sps[2].EndSp, 1);
  // Unlike EndSp, this is data: it belongs to a fresh record for each SP, so a null gives the
  // cleared value and not SP B's.
  EXPECT_EQ(sps[2].FudgeT, 0.0f);
  EXPECT_EQ(sps[2].XLoc, 115.0f);

  // Values after the last one a record needs are ignored; each record
  // starts on a line of its own.
  const ReadOutcome extra = ReadDataFile(WithLine(SourceFile("examples/flat2_free.dat"), 4,
                                                  "'A' 100 -5 0 0 0 0 1 99 'Z'"),
                                         Form::kFreeField);
  ASSERT_TRUE(extra.Ok()) << extra.Message();
  // Had the 99 and 'Z' been carried over, they would have been taken as the start of SP B's
  // record.
  EXPECT_EQ(extra.records.spreads[0].sps[1].SpSymbol, 'B');

  // A second override of the same layer: a null velocity keeps the first's.
  const ReadOutcome twice = ReadDataFile(
      WithLine(SourceFile("examples/flat2_free.dat"), 2,
               "1 6 2 2 , 3*0 , 4*0.0 0.0 0.0, 0.0 0 0 0 0\r\n2 1500 1800\r\n2,,2000"),
      Form::kFreeField);
  // The replacement puts three lines in place of one: a control record asking for two overrides,
  // then the overrides, both of layer 2.
  ASSERT_TRUE(twice.Ok()) << twice.Message();
  ASSERT_EQ(twice.records.overrides.size(), 2u);
  // The second record leaves out only Vv, so 1500 comes from the first while 2000 replaces 1800.
  EXPECT_EQ(twice.records.overrides[1].Vv[0], 1500.0f);
  EXPECT_EQ(twice.records.overrides[1].Vh[0], 2000.0f);

  const ReadOutcome unquoted =
      ReadDataFile(WithLine(SourceFile("examples/flat2_free.dat"), 3, "F 3 12 0.0 1"), Form::kFreeField);
  // A character item needs its quotes in Free-Field form; the bare F is an error of reading, not a
  // failed check.
  EXPECT_EQ(unquoted.status, ReadStatus::kUnreadable);
  EXPECT_EQ(unquoted.line, 3);
  EXPECT_EQ(unquoted.field, "SpreadSymbol");

  const ReadOutcome negative = ReadDataFile(
      WithLine(SourceFile("examples/flat2_free.dat"), 7, "1 100.0 0.0 0 5.0 -1 55.0 1 76.0 2"), Form::kFreeField);
  // A negative layer stops the reading, whereas one above 5 would have become 0.
  EXPECT_EQ(negative.status, ReadStatus::kRefused);
  EXPECT_EQ(negative.line, 7);
  EXPECT_EQ(negative.field, "L of SP 1");
}

// Each SP's time decimals are the most that any of its times carries, in
// either form: SP A has one time of 15.25, SP B one of 155.00, SP C none
// beyond one decimal.
TEST(RecordReader, TimeDecimalsBelongToEachSp) {
  // Free-Field times are not bound to five columns, so 155.00 can show its two decimals here.
  const ReadOutcome r = ReadDataFile(SourceFile("datafile/testdata/edge_values_free.dat"));
  ASSERT_TRUE(r.Ok()) << r.Message();
  const auto& sps = r.records.spreads.at(0).sps;
  EXPECT_EQ(sps.at(0).TimeDecimals, 2);
  EXPECT_EQ(sps.at(1).TimeDecimals, 2);
  EXPECT_EQ(sps.at(2).TimeDecimals, 1);
  EXPECT_TRUE(r.records.title.Metric);
  EXPECT_EQ(r.records.control.TLim, 1000.0f);
  EXPECT_EQ(r.records.control.Slope, 0.0125f);
}

TEST(RecordReader, FormToldFromTheControlLine) {
  // The first and fourth lines differ only at their end: "010" run together is Conventional, "0 0"
  // with a blank between is Free-Field. The empty line stands for a file without a control line.
  const struct {
    const char* line;
    Form form;
  } cases[] = {
      {"1 6 2 0  0.0  0.0  0.0     0.0    0.0    0.0    0.0    0.0    0.0   0.0  0.0 010", Form::kConventional},
      {"1 6 2 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0", Form::kFreeField},
      {"1 6 2 0 0 0 0 0 0 0 0 0 0 0 0 0,1,0  ", Form::kFreeField},
      {"1 6 2 0  0.0  0.0  0.0     0.0    0.0    0.0    0.0    0.0    0.0   0.0  0.0 0 0", Form::kFreeField},
      {"", Form::kConventional},
  };
  for (const auto& c : cases) EXPECT_EQ(FormOfControlLine(c.line), c.form) << '"' << c.line << '"';
}

}  // namespace
}  // namespace zel::datafile
