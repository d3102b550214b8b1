// The whole suite as a field user drives it, each program the real one in
// a real terminal (tmux, 80 x 25, the plot in braille cells): a survey of
// three spreads built in zelnu from pick files of a planar earth, with the
// layers assigned on the plot; the file opened in zelfix, an SP elevation,
// an X-shift and one arrival's layer changed and written under a new name;
// both files interpreted by zelmo to exit 6. The depth tables must put the
// boundary where the earth has it, and the report of the edited file must
// show the edit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "datafile/record_reader.h"
#include "input/test_input.h"
#include "interactive/testing/test_tmux_session.h"
#include "interpretation/analysis/test_forward_model.h"
#include "interpretation/raytrace/test_depth_table.h"

namespace zel::input {
namespace {

namespace fs = std::filesystem;
using zel::test::TmuxSession;

constexpr int kSpreads = 3, kSps = 3, kGeos = 24;
constexpr double kSpacing = 10, kSurface = 100;
constexpr double kSpreadX0[kSpreads] = {0, 240, 480};
// SPs of each spread, from its first geophone: 10 beyond each end, one in
// the middle between geophones 12 and 13.
constexpr double kSpOffset[kSps] = {-10, 115, 240};
// The boundary's depth makes 60 ft the crossover distance of V1 1 and V2
// 3 ft/ms (2 h cos ic = 40 ms): geophone 6 of each spread has the direct and
// the head wave of SP A at the same time, so either layer is right there.
const double kDepth = 15 * std::sqrt(2.0);
constexpr int kCrossoverGeo = 6;
// The edit: the surface at SP B of spread 2 found 3.5 ft higher, on a
// mound, the shot 3.5 ft down in it (where the times put it); spread 3
// moved 20 ft along the line.
constexpr double kEditedSpElev = 103.5;
constexpr double kEditedXShift = 20;
// Targets of the accuracy suite for a flat earth.
constexpr double kFlatTolerance = 0.05 + 1e-6;  // below each geophone, length units
constexpr double kSpTolerance = 0.02;           // below each SP, fraction of the depth

testing::PlanarEarth Earth() {
  testing::PlanarEarth e;
  e.layers = 2;
  e.velocity[0] = 1.0;
  e.velocity[1] = 3.0;
  e.elevAtZero[1] = kSurface - kDepth;
  return e;
}

double GeoX(int s, int g) { return kSpreadX0[s] + kSpacing * (g - 1); }
double SpX(int s, int k) { return kSpreadX0[s] + kSpOffset[k]; }

// The exact first arrival at geophone g (1..24) of spread s from its SP k.
testing::Arrival ArrivalAt(int s, int k, int g) {
  return testing::FirstArrival(Earth(), SpX(s, k), kSurface, GeoX(s, g), kSurface);
}

// A pick to the hundredth, as the picking program writes it.
std::string Pick(double t) {
  char text[16];
  std::snprintf(text, sizeof text, "%8.2f", t);
  return text;
}

// The pick file of SP k of spread s, as the crew's picking program leaves
// it: header with the shot's X-Loc and units, one line per geophone.
std::string PikFileText(int s, int k) {
  char line[64];
  std::snprintf(line, sizeof line, "SHOT%8.1f ft LINE: E2E     2026-12-27\r\n", SpX(s, k));
  std::string text = line;
  for (int g = 1; g <= kGeos; ++g) {
    std::snprintf(line, sizeof line, "%4d%8.1f %s\r\n", g, GeoX(s, g), Pick(ArrivalAt(s, k, g).time).c_str());
    text += line;
  }
  return text;
}

std::string PikName(int s, int k) { return "S" + std::to_string(s + 1) + std::string(1, "ABC"[k]); }

// The keys that spell a name for tmux, one character a word.
std::string Spelled(const std::string& name) {
  std::string keys;
  for (char c : name) keys += std::string(keys.empty() ? "" : " ") + c;
  return keys;
}

// Braille cells (U+2800..U+28FF) on the terminal: the plot is up.
bool WaitForPlot(const TmuxSession& tmux) {
  for (int i = 0; i < 100; ++i) {
    const std::string screen = tmux.Screen();
    if (screen.find("\xe2\xa0") != std::string::npos || screen.find("\xe2\xa3") != std::string::npos)
      return true;
    zel::test::Shell("sleep 0.1");
  }
  return false;
}

// Sends the keys once the screen shows the text; whether it did.

// The layer digits the user types on a spread's plot: SP A from geophone 1
// to the right, SP C (the earliest at the last geophone) back to the left,
// SP B (the middle one at geophone 1) to the right again.
std::string LayerKeys(const int layers[kSps][kGeos + 1]) {
  std::string keys = "Home";
  for (int g = 1; g <= kGeos; ++g) keys += " " + std::to_string(layers[0][g]) + " Right";
  keys += " PgDn";
  for (int g = kGeos; g >= 1; --g) keys += " " + std::to_string(layers[2][g]) + " Left";
  keys += " Down Home";
  for (int g = 1; g <= kGeos; ++g) keys += " " + std::to_string(layers[1][g]) + " Right";
  return keys;
}

// The report line that begins with the text, or "".
std::string ReportLine(const std::string& report, const std::string& begins) {
  std::stringstream in(report);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(begins, 0) == 0) return line;
  return "";
}

// Every geophone's boundary against the earth (its X-Locs moved by the
// spread's X-shift), and below each SP within a fraction of the depth.
void ExpectDepthsOfEarth(const testing::InterpretationRun& run, int s, double xShift, bool sps,
                         const std::string& what) {
  SCOPED_TRACE(what + ", spread " + std::to_string(s + 1));
  ASSERT_GT(run.depths.size(), static_cast<std::size_t>(s)) << run.printer;
  const testing::SpreadDepths& table = run.depths[static_cast<std::size_t>(s)];
  ASSERT_EQ(table.geophones.size(), static_cast<std::size_t>(kGeos)) << run.printer;
  const double truth = kSurface - kDepth;
  for (int g = 1; g <= kGeos; ++g) {
    const testing::DepthRow& row = table.geophones[static_cast<std::size_t>(g - 1)];
    EXPECT_NEAR(row.x, GeoX(s, g) + xShift, 0.05 + 1e-6) << "geophone " << g;
    EXPECT_NEAR(row.boundary[0], truth, kFlatTolerance) << "geophone " << g;
  }
  if (!sps) return;
  ASSERT_EQ(table.sps.size(), static_cast<std::size_t>(kSps)) << run.printer;
  for (int k = 0; k < kSps; ++k) {
    const testing::DepthRow& row = table.sps[static_cast<std::size_t>(k)];
    EXPECT_EQ(row.label, std::string(1, "ABC"[k]));
    EXPECT_NEAR(row.x, SpX(s, k) + xShift, 0.05 + 1e-6) << "SP " << row.label;
    EXPECT_NEAR(row.boundary[0], truth, kSpTolerance * kDepth) << "SP " << row.label;
  }
}

TEST(SuiteEndToEnd, PickFilesToZelnuToZelfixToZelmo) {
  if (!zel::test::TmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  const fs::path dir = fs::temp_directory_path() / ("zel-suite-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "ZEL.PRM", std::ios::binary) << zel::input::kQuietPrm;
  int layers[kSpreads][kSps][kGeos + 1] = {};
  for (int s = 0; s < kSpreads; ++s)
    for (int k = 0; k < kSps; ++k) {
      std::ofstream(dir / (PikName(s, k) + ".PIK"), std::ios::binary) << PikFileText(s, k);
      for (int g = 1; g <= kGeos; ++g) layers[s][k][g] = ArrivalAt(s, k, g).layer;
    }
  const std::string input = std::string(ZEL_BINARY_DIR) + "/input";
  const std::string editor = std::string(ZEL_BINARY_DIR) + "/editor";
  const std::string path = "PATH=" + input + ":" + editor + ":\\$PATH ZEL_GRAPHICS=cells ";

  // (a) zelnu: title, three spreads, each of three pick files with the
  // geometry they bring, elevations 100, the layers on the plot.
  {
    TmuxSession tmux("zel-suite-zelnu", "cd " + dir.string() + " && " + path + input +
                                            "/zelnu 2> err; echo \\$? > status; sleep 60");
    auto answer = [&](const std::string& text, const std::string& keys) { return Answer(tmux, text, keys); };
    ASSERT_TRUE(answer("Please type the PROBLEM TITLE", "'Three spreads' Enter")) << tmux.Screen();
    ASSERT_TRUE(answer("Please enter number of spreads (1-5):", "3")) << tmux.Screen();
    for (int s = 0; s < kSpreads; ++s) {
      SCOPED_TRACE("spread " + std::to_string(s + 1));
      const std::string symbol(1, "ABC"[s]);
      ASSERT_TRUE(answer("Enter spread symbol", "Enter")) << tmux.Screen();
      ASSERT_TRUE(answer("Do you want to import a `PIK' file? (Y/N):", "y")) << tmux.Screen();
      ASSERT_TRUE(answer("where your `PIK' files are located", "Enter")) << tmux.Screen();
      ASSERT_TRUE(answer("Now enter the DOS path for your `PIK' files:", "Enter")) << tmux.Screen();
      for (int k = 0; k < kSps; ++k) {
        ASSERT_TRUE(answer("S3C.PIK", Spelled(PikName(s, k)) + " Enter")) << tmux.Screen();
        ASSERT_TRUE(tmux.WaitFor("      " + PikName(s, k) + ".PIK")) << tmux.Screen();
        ASSERT_TRUE(answer("Do you want to import another `PIK' file? (Y/N):", k + 1 < kSps ? "y" : "n"))
            << tmux.Screen();
      }
      ASSERT_TRUE(answer("Do you want to use these `PIK' files in your ZELx data file? (Y/N):", "Enter"))
          << tmux.Screen();
      ASSERT_TRUE(answer("Do you want to change SP symbols? (Y/N):", "Enter")) << tmux.Screen();
      ASSERT_TRUE(answer("Do you want to reverse the direction of any `PIK' files above? (Y/N):", "Enter"))
          << tmux.Screen();
      ASSERT_TRUE(answer("Enter number of geophones (6 to 48) for Spread " + symbol + ":  24", "Enter"))
          << tmux.Screen();
      ASSERT_TRUE(answer("Enter geophone spacings (1 to 1000) for Spread " + symbol + ":  10", "Enter"))
          << tmux.Screen();
      ASSERT_TRUE(answer("Enter geo elevations (-1000 to 15000),  Spread " + symbol + ":", "1 0 0 Enter"))
          << tmux.Screen();
      ASSERT_TRUE(answer("Are spread parameters OK so far? (Y/N):", "Enter")) << tmux.Screen();
      ASSERT_TRUE(answer("4. No changes - proceed with shotpoint data entry.", "4")) << tmux.Screen();
      ASSERT_TRUE(answer("additional SP's & arrival times manually? (Y/N):", "Enter")) << tmux.Screen();
      ASSERT_TRUE(answer("Enter EXACT shotpoint location data.", "Escape")) << tmux.Screen();
      ASSERT_TRUE(answer("insert additional geophone(s)? (Y/N):", "Enter")) << tmux.Screen();
      ASSERT_TRUE(tmux.WaitFor("Please review and edit SP and Geophone data above.")) << tmux.Screen();
      const std::string review = tmux.Screen();
      char first[80];
      std::snprintf(first, sizeof first, "║  A  │     ║    100.0 │ %8.1f │", SpX(s, 0));
      EXPECT_NE(review.find(first), std::string::npos) << review;
      tmux.Keys("Escape");
      ASSERT_TRUE(WaitForPlot(tmux)) << tmux.Screen();
      tmux.Keys(LayerKeys(layers[s]) + " Escape");
    }
    ASSERT_TRUE(answer("Unshifted X-Loc", "Escape")) << tmux.Screen();
    ASSERT_TRUE(answer("Do you want to edit PROBLEM CONTROL PARAMETERS below? (Y/N):", "n")) << tmux.Screen();
    ASSERT_TRUE(answer("Do you want to enter VELOCITY OVERRIDE values? (Y/N):", "Enter")) << tmux.Screen();
    ASSERT_TRUE(answer("for slope of surface? (Y/N):", "n")) << tmux.Screen();
    ASSERT_TRUE(answer("before it goes to disk? (Y/N):", "n")) << tmux.Screen();
    ASSERT_TRUE(answer("Enter the name of the file to write to disk:", "t h r e e Enter")) << tmux.Screen();
    ASSERT_TRUE(answer("THREE.ZEL written to disk.", "n")) << tmux.Screen();
    ASSERT_TRUE(tmux.WaitFor("GOOD-BYE ZELNU!")) << tmux.Screen();
    ASSERT_TRUE(zel::test::WaitForFile(dir / "status")) << tmux.Screen();
    EXPECT_EQ(zel::test::ReadFile(dir / "status"), "0\n") << zel::test::ReadFile(dir / "err");
  }
  const std::string three = zel::test::ReadFile(dir / "THREE.ZEL");
  const datafile::ReadOutcome written = datafile::ReadDataFile(three);
  ASSERT_TRUE(written.Ok()) << written.Message() << "\n" << three;
  ASSERT_EQ(written.records.spreads.size(), static_cast<std::size_t>(kSpreads)) << three;
  for (int s = 0; s < kSpreads; ++s) {
    const datafile::SpreadRecords& spread = written.records.spreads[static_cast<std::size_t>(s)];
    ASSERT_EQ(spread.sps.size(), static_cast<std::size_t>(kSps)) << three;
    ASSERT_EQ(spread.geos.size(), static_cast<std::size_t>(kGeos)) << three;
    for (int g = 1; g <= kGeos; ++g)
      for (int k = 0; k < kSps; ++k) {
        const datafile::GeoRecord& geo = spread.geos[static_cast<std::size_t>(g - 1)];
        EXPECT_EQ(geo.L[static_cast<std::size_t>(k)], layers[s][k][g])
            << "spread " << s + 1 << ", geophone " << g << ", SP " << k + 1;
        EXPECT_NEAR(geo.T[static_cast<std::size_t>(k)], ArrivalAt(s, k, g).time, 0.05 + 1e-4);
      }
  }

  // (b) zelfix: SP B of spread 2 on its mound, spread 3 shifted, the layer of SP
  // A's arrival at the crossover geophone of spread 2 changed to the other
  // wave; written as EDITED.ZEL.
  const int flipped = 3 - layers[1][0][kCrossoverGeo];
  {
    TmuxSession tmux("zel-suite-zelfix", "cd " + dir.string() + " && " + path + editor +
                                             "/zelfix 2> err2; echo \\$? > status2; sleep 60");
    auto answer = [&](const std::string& text, const std::string& keys) { return Answer(tmux, text, keys); };
    ASSERT_TRUE(answer("where your ZEL files are located", "Enter")) << tmux.Screen();
    ASSERT_TRUE(answer("Now enter the DOS path for your ZEL files:", "Enter")) << tmux.Screen();
    ASSERT_TRUE(answer("THREE.ZEL", "t h r e e Enter")) << tmux.Screen();
    ASSERT_TRUE(answer("Edit / Action Items:", "5")) << tmux.Screen();
    // Item 5: spread B, the Elev field of SP B.
    ASSERT_TRUE(answer("Use PgDn or PgUp keys to select a different spread.", "PgDn")) << tmux.Screen();
    ASSERT_TRUE(answer(" Spread B   A     100.0     230.0", "Right Down 1 0 3 . 5 Enter")) << tmux.Screen();
    ASSERT_TRUE(answer("            B     103.5     355.0     0.0     0.0", "Right Right 3 . 5 Enter"))
        << tmux.Screen();
    ASSERT_TRUE(answer("            B     103.5     355.0     0.0     3.5", "Escape")) << tmux.Screen();
    // Item 7: spread 3 moved along the line.
    ASSERT_TRUE(answer("Edit / Action Items:", "7")) << tmux.Screen();
    ASSERT_TRUE(answer("Unshifted X-Loc", "Down Down 2 0 Enter")) << tmux.Screen();
    ASSERT_TRUE(answer("│  3    C      20.0 │  480.0    710.0 │  500.0    730.0 │", "Escape"))
        << tmux.Screen();
    // Item 6: spread B, the layer of SP A at the crossover geophone.
    ASSERT_TRUE(answer("Edit / Action Items:", "6")) << tmux.Screen();
    ASSERT_TRUE(answer("GEOPHONE DATA SCREEN for", "PgDn")) << tmux.Screen();
    // Each time with its blank before it; 100 ms and more to the tenth, as
    // the file holds it.
    ASSERT_TRUE(answer(" 1   100.0   240.0   0.0 10.00 1 78.33 2 120.0 2", "Right Right Right Right Down Down Down Down Down " +
                                                    std::to_string(flipped) + " Enter"))
        << tmux.Screen();
    char row[80];
    std::snprintf(row, sizeof row, " 6   100.0   290.0   0.0 60.00 %d", flipped);
    ASSERT_TRUE(answer(row, "Escape")) << tmux.Screen();
    ASSERT_TRUE(answer("Edit / Action Items:", "x")) << tmux.Screen();
    ASSERT_TRUE(answer("Enter the name of the file to write to disk:", "C-End e d i t e d Enter")) << tmux.Screen();
    ASSERT_TRUE(answer("EDITED.ZEL written to disk.", "n")) << tmux.Screen();
    ASSERT_TRUE(answer("Do you really want to EXIT from ZELFIX?", "Enter")) << tmux.Screen();
    ASSERT_TRUE(tmux.WaitFor("GOOD-BYE ZELFIX!")) << tmux.Screen();
    ASSERT_TRUE(zel::test::WaitForFile(dir / "status2")) << tmux.Screen();
    EXPECT_EQ(zel::test::ReadFile(dir / "status2"), "0\n") << zel::test::ReadFile(dir / "err2");
  }
  const std::string edited = zel::test::ReadFile(dir / "EDITED.ZEL");
  ASSERT_FALSE(edited.empty());

  // (c) zelmo at exit 6 on both files.
  const testing::InterpretationRun first = testing::RunZelmoProcess(three, 'C', 6, 1);
  ASSERT_EQ(first.status, 0) << first.transcript;
  ASSERT_EQ(first.depths.size(), static_cast<std::size_t>(kSpreads)) << first.printer;
  for (int s = 0; s < kSpreads; ++s) ExpectDepthsOfEarth(first, s, 0, true, "THREE.ZEL");
  const testing::InterpretationRun second = testing::RunZelmoProcess(edited, 'C', 6, 1);
  ASSERT_EQ(second.status, 0) << second.transcript;
  ASSERT_EQ(second.depths.size(), static_cast<std::size_t>(kSpreads)) << second.printer;
  for (int s = 0; s < kSpreads; ++s)
    ExpectDepthsOfEarth(second, s, s == 2 ? kEditedXShift : 0, true, "EDITED.ZEL");
  // The edit as zelmo reads it: SP B's surface and shot depth, spread 3's
  // X-shift, the layer of SP A at geophone 6 of spread 2; in the first file
  // the values zelnu wrote.
  const std::string spB = "   B   103.5    355.0       .0      3.5       .0       .0     0";
  EXPECT_NE(ReportLine(second.printer, spB), "") << second.printer;
  EXPECT_EQ(ReportLine(first.printer, spB), "") << first.printer;
  EXPECT_NEAR(second.depths[1].sps[1].elev, kEditedSpElev, 1e-6);
  EXPECT_NE(second.printer.find("Spread C, 3 Shotpoints, 24 Geophones, X-Shift =    20.0, X-True = 1"),
            std::string::npos) << second.printer;
  const std::string geo6 = "   6   100.0    290.0       .0     60.0 ";
  auto layerAt6 = [&](const std::string& report) {
    const std::string line = ReportLine(report, geo6);
    return line.size() > geo6.size() ? line.substr(geo6.size(), 1) : "(none)";
  };
  EXPECT_EQ(layerAt6(first.printer), std::to_string(3 - flipped)) << first.printer;
  EXPECT_EQ(layerAt6(second.printer), std::to_string(flipped)) << second.printer;
  // Every other line of the file as zelnu wrote it.
  std::stringstream a(three), b(edited);
  int changed = 0;
  for (std::string x, y; std::getline(a, x) && std::getline(b, y);) changed += x != y;
  EXPECT_EQ(changed, 3) << edited;
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
}  // namespace zel::input
