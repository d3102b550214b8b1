// One edit session over the example survey: a change on each screen, the
// data set written as the writer writes it, read back by zelmo's rules and
// interpreted by zelmo, every change found in the file and in zelmo's
// input tables.
#include <gtest/gtest.h>

#include <cstdlib>

#include "datafile/record_reader.h"
#include "datafile/record_writer.h"
#include "editor/files/data_file_writer.h"
#include "interactive/files/data_set_to_file.h"
#include "interactive/testing/test_screen.h"
#include "interactive/testing/test_survey.h"
#include "editor/screens/control_screen.h"
#include "editor/screens/geophone_screen.h"
#include "editor/screens/override_screen.h"
#include "editor/screens/review_screen.h"
#include "editor/screens/shotpoint_screen.h"
#include "editor/screens/spread_screen.h"
#include "editor/screens/test_survey.h"
#include "editor/screens/title_screen.h"
#include "editor/screens/xshift_screen.h"
#include "platform/memory_machine.h"

namespace zel::editor {
namespace {

using namespace pc::keys;

TEST(EditSession, EveryScreensChangeReachesTheFile) {
  pc::MemoryMachineScope pc;
  auto d = DataSetOf(ExampleText("flat2.dat"));
  const std::string title = d->problem.Title;
  const real blim = d->problem.BLim;
  // 1 title, 2 exit number, 3 an override for layer 1, 4 X-True, 6 the
  // elevation of geophone 2, 7 the X-shift, 9 the review (no change).
  const struct { void (*screen)(EditorData&); std::initializer_list<Typed> keys; } steps[] = {
      {EditTitle, {Home, std::string("Q"), Esc}},
      {EditControlData, {Down, std::string("0"), Enter, Enter, Enter, Esc}},
      {EditVelOverrides, {Ins, Enter, std::string("1250"), Right, std::string("1300"), Esc}},
      {EditSpreadControl, {End, std::string("0"), Esc}},
      {EditGeophones, {Down, std::string("99.5"), Esc}},
      {EditXShifts, {std::string("-12.5"), Esc}},
      {ReviewData, {End, Esc}},
  };
  for (const auto& step : steps) {
    TypeKeys(step.keys);
    EXPECT_TRUE(RunUntilKeysRunOut([&] { step.screen(*d); }));
  }
  RecountLayers(*d);
  ReformatControlTexts(*d);
  const datafile::WrittenFile written = datafile::WriteDataFile(RecordsOfDataSet(*d));
  ASSERT_TRUE(written.Ok());
  const datafile::ReadOutcome back = datafile::ReadDataFile(written.text);
  ASSERT_TRUE(back.Ok()) << back.Message();
  const datafile::DataFileRecords& r = back.records;
  EXPECT_EQ(r.title.Title, "Q" + title);
  EXPECT_EQ(r.control.ExitNumber, 0);
  EXPECT_FLOAT_EQ(r.control.BLim, blim);  // passed over: as it was
  ASSERT_EQ(r.overrides.size(), 1u);
  EXPECT_EQ(r.overrides[0].Layer, 1);
  EXPECT_FLOAT_EQ(r.overrides[0].Vv[0], 1250);
  EXPECT_FLOAT_EQ(r.overrides[0].Vh[0], 1300);
  EXPECT_EQ(r.control.NumVelOverrides, 1);
  EXPECT_EQ(r.spreads[0].spread.XTrue, 0);
  EXPECT_FLOAT_EQ(r.spreads[0].spread.XShift, -12.5f);
  EXPECT_FLOAT_EQ(r.spreads[0].geos[1].Elev, 99.5f);
  EXPECT_FLOAT_EQ(r.spreads[0].geos[0].Elev, d->spreads.GeoElev(1, 1));

  // zelmo's input tables show every change.
  const std::string dir = pc->DriveCRoot();
  pc->WriteHostFile("session.dat", written.text);
  std::string answers = "session.dat\nC\nP\nsession.prt\n";
  for (int i = 0; i < 200; ++i) answers += "\n";
  pc->WriteHostFile("answers", answers);
  const std::string command = "cd '" + dir + "' && '" ZEL_BINARY_DIR "/zelmo' < answers > log 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << pc->ReadHostFile("log");
  const std::string report = pc->ReadHostFile("session.prt");
  for (const std::string& shown : {
           std::string(" TITLE: Q") + title,
           std::string("   1      0      2       1  "),  // 1 spread, exit 0, 2 layers, 1 override
           std::string("    1    1250.  1300."),
           std::string("X-Shift =   -12.5, X-True = 0"),
           std::string("   2    99.5     10.0       .0     15.0 1"),
       })
    EXPECT_NE(report.find(shown), std::string::npos) << shown;
}

// The SP count of flat2 lowered and raised past what it held (3 -> 2 -> 4):
// the writer refuses the SP without an X-Loc and writes nothing; given a
// symbol and an X-Loc on the SP screen, the file is written with SP C whole
// again, and zelmo's reader takes it.
TEST(EditSession, RaisedSpCountWrittenOnceTheNewSpIsGiven) {
  pc::MemoryMachineScope pc;
  auto d = DataSetOf(ExampleText("flat2.dat"));
  d->shared.install.DataExt = "DAT";
  int status = -99;
  TypeKeys({Right, std::string("2"), Right, Left, std::string("4"), Right, Esc});
  EXPECT_TRUE(RunUntilKeysRunOut([&] { EditSpreadControl(*d); }));
  TypeKeys({CtrlEnd, std::string("raised"), Enter, Enter});
  EXPECT_TRUE(RunUntilKeysRunOut([&] { WriteDataFile(*d, status); }));
  EXPECT_EQ(status, kWriteNothing);
  EXPECT_EQ(pc->ReadHostFile("RAISED.DAT"), "");
  // SP 4: symbol D, X-Loc 70; it takes its place between B and C.
  TypeKeys({Down, Down, Down, std::string("D"), Right, Right, std::string("70"), Enter, Esc});
  EXPECT_TRUE(RunUntilKeysRunOut([&] { EditShotpoints(*d); }));
  TypeKeys({CtrlEnd, std::string("raised"), Enter, std::string("N")});
  EXPECT_TRUE(RunUntilKeysRunOut([&] { WriteDataFile(*d, status); }));
  EXPECT_EQ(status, kWriteLeave);
  const datafile::ReadOutcome back = datafile::ReadDataFile(pc->ReadHostFile("RAISED.DAT"));
  ASSERT_TRUE(back.Ok()) << back.Message();
  const datafile::SpreadRecords& f = back.records.spreads[0];
  ASSERT_EQ(f.sps.size(), 4u);
  std::string symbols;
  for (const auto& sp : f.sps) symbols += sp.SpSymbol;
  EXPECT_EQ(symbols, "ABDC");
  EXPECT_FLOAT_EQ(f.sps[2].XLoc, 70);
  EXPECT_FLOAT_EQ(f.sps[3].XLoc, 115);
  EXPECT_EQ(f.sps[3].EndSp, 2);
  EXPECT_FLOAT_EQ(f.geos[0].T[3], 76.0f);  // C's time at geophone 1, kept
  EXPECT_EQ(f.geos[0].L[3], 2);
  EXPECT_FLOAT_EQ(f.geos[0].T[2], 0);      // D has no arrivals yet
}

}  // namespace
}  // namespace zel::editor
