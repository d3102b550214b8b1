// One edit session over the example survey: a change on each screen, the
// data set written as the writer writes it and read back by the data-file
// module's reading (zelmo's rules), every change found in the file.
#include <gtest/gtest.h>

#include "datafile/record_reader.h"
#include "datafile/record_writer.h"
#include "editor/base/data_set_to_file.h"
#include "editor/base/test_screen.h"
#include "editor/base/test_survey.h"
#include "editor/screens/control_screen.h"
#include "editor/screens/geophone_screen.h"
#include "editor/screens/override_screen.h"
#include "editor/screens/review_screen.h"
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
      {EditControlData, {Down, std::string("-5"), Enter, Enter, Enter, Esc}},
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
  EXPECT_EQ(r.control.ExitNumber, -5);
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
}

}  // namespace
}  // namespace zel::editor
