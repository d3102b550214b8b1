// A whole zelnu session on the in-memory PC, from the title to the written
// data file, with the exact times of a planar earth typed into the time
// table and the layers assigned on the plot; then the interpretation of
// that file to exit 6 finds the boundary where the earth has it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "datafile/record_reader.h"
#include "interactive/testing/test_screen.h"
#include "input/input_main.h"
#include "input/test_input.h"
#include "interpretation/analysis/test_forward_model.h"
#include "interpretation/raytrace/test_depth_table.h"

namespace zel::input {
namespace {

constexpr int kGeos = 24;
constexpr double kSpacing = 20, kSurface = 100, kBoundary = 70;
constexpr double kSpX[2] = {-5, kSpacing * (kGeos - 1) + 5};

std::string Tenth(double t) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", std::round(t * 10) / 10);
  return text;
}

TEST(ZelnuSession, TitleToWrittenFileThatZelmoInterprets) {
  testing::PlanarEarth earth;
  earth.layers = 2;
  earth.velocity[0] = 0.5;  // ft/ms
  earth.velocity[1] = 2.0;
  earth.elevAtZero[1] = kBoundary;
  testing::Arrival a[kGeos + 1][2];
  for (int g = 1; g <= kGeos; ++g)
    for (int k = 0; k < 2; ++k)
      a[g][k] = testing::FirstArrival(earth, kSpX[k], kSurface, kSpacing * (g - 1), kSurface);

  std::string keys =
      "Planar line{Enter}{Enter}"                          // title, one spread
      "{Enter}n{Enter}{Enter}100{Enter}{Enter}4"           // symbol A, no import, 24 geophones at 20, Elev 100
      "a{End}c{Esc}5{End}5{Esc}";                          // SPs A and C 5 ft beyond the ends
  // The time table: SP A down the geophones, SP C back up them.
  for (int g = 1; g <= kGeos; ++g) keys += Tenth(a[g][0].time) + (g < kGeos ? "{Enter}" : "{Right}");
  for (int g = kGeos; g >= 1; --g) keys += Tenth(a[g][1].time) + (g > 1 ? "{Up}" : "{Esc}");
  keys += "N{Esc}";  // no extra end geophones; the review as it stands
  // The plot: SP A from geophone 1 to the right, then SP C from the last geophone back.
  keys += "{Home}";
  for (int g = 1; g <= kGeos; ++g) keys += std::to_string(a[g][0].layer) + "{Right}";
  keys += "{PgDn}{End}";
  for (int g = kGeos; g >= 1; --g) keys += std::to_string(a[g][1].layer) + "{Left}";
  keys += "{Esc}";
  keys += "{Esc}NNN" "N" "planar{Enter}" "N";  // no X-shift, defaults, no overrides, X-Locs horizontal;
                                               // written; no more

  pc::MemoryMachineScope pc;
  pc->WriteHostFile("ZEL.PRM", kQuietPrm);
  pc->WriteHostFile("EGA80.FON", "font");
  TypeScript(*pc, keys);
  auto d = std::make_unique<InputData>();
  interactive::RunUntilKeysRunOut([&] { InputMain(*d); });
  const std::string file = pc->ReadHostFile("PLANAR.ZEL");
  ASSERT_FALSE(file.empty()) << pc->video.PageText(0);
  // Every time and layer as typed, read by the interpretation's rules.
  const datafile::ReadOutcome back = datafile::ReadDataFile(file);
  ASSERT_TRUE(back.Ok()) << back.Message() << "\n" << file;
  ASSERT_EQ(back.records.spreads.size(), 1u);
  const datafile::SpreadRecords& spread = back.records.spreads[0];
  ASSERT_EQ(spread.geos.size(), static_cast<std::size_t>(kGeos));
  EXPECT_EQ(spread.sps[0].EndSp, 1);
  EXPECT_EQ(spread.sps[1].EndSp, 2);
  for (int g = 1; g <= kGeos; ++g)
    for (int k = 0; k < 2; ++k) {
      const auto& geo = spread.geos[static_cast<std::size_t>(g - 1)];
      EXPECT_EQ(geo.L[static_cast<std::size_t>(k)], a[g][k].layer) << "geophone " << g << ", SP " << k + 1;
      EXPECT_NEAR(geo.T[static_cast<std::size_t>(k)], a[g][k].time, 0.05 + 1e-4) << "geophone " << g;
    }

  const testing::InterpretationRun run = testing::InterpretSurvey(file, 6, 1);
  ASSERT_EQ(run.status, 0) << run.transcript;
  ASSERT_EQ(run.depths.size(), 1u) << run.printer;
  ASSERT_EQ(run.depths[0].geophones.size(), static_cast<std::size_t>(kGeos)) << run.printer;
  for (const testing::DepthRow& row : run.depths[0].geophones)
    EXPECT_NEAR(row.boundary[0], kBoundary, 0.05) << "geophone " << row.label << " at " << row.x;
}

}  // namespace
}  // namespace zel::input
