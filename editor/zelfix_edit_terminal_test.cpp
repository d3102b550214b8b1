// The real zelfix in a real terminal, edited as a user edits: the title,
// a problem control value and an X-shift changed and written under a new
// name; a pick file imported into flat2 and written. zelmo reads each
// written file, and its printer report shows the changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "editor/test_zelfix_terminal.h"

namespace zel::editor::terminal {
namespace {

// The lines of a data file, without their CR LF.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string Columns(const std::string& line, int first, int width) {
  return line.size() < static_cast<std::size_t>(first - 1) ? "" : line.substr(first - 1, width);
}

std::string RightTrimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The report's line that begins with the text, or "".
std::string ReportLine(const std::string& report, const std::string& begins) {
  std::stringstream in(report);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(begins, 0) == 0) return line;
  return "";
}

TEST(ZelfixEditsInTerminal, TitleControlAndXShiftWrittenAndReadByZelmo) {
  if (Shell("command -v tmux").empty()) GTEST_SKIP() << "tmux is not installed";
  ZelfixSession t("edit");
  std::string why;
  ASSERT_TRUE(t.OpenFlat2(why)) << why;
  // Item 1: "Edited " typed after the title's leading blank, Esc keeps it.
  t.Keys("1");
  ASSERT_TRUE(t.WaitFor("PROBLEM TITLE SCREEN for")) << t.Screen();
  t.Keys("Home Right E d i t e d Space");
  ASSERT_TRUE(t.WaitFor("  Edited Flat two-layer")) << t.Screen();
  t.Keys("Escape");
  // Item 2: BLim (field 12) from .5 to 1.5.
  ASSERT_TRUE(t.WaitFor("Edit / Action Items:")) << t.Screen();
  t.Keys("2");
  ASSERT_TRUE(t.WaitFor("PROBLEM CONTROL PARAMETERS for")) << t.Screen();
  t.Keys("Down Down Down Down Down Down Down Down Down Down Down 1 . 5 Enter");
  ASSERT_TRUE(t.WaitFor(" BLim                    1.5")) << t.Screen();
  t.Keys("Escape");
  // Item 7: the one spread shifted by 25.5.
  ASSERT_TRUE(t.WaitFor("Edit / Action Items:")) << t.Screen();
  t.Keys("7");
  ASSERT_TRUE(t.WaitFor("X-Shift is not required for 1-spread problems.")) << t.Screen();
  t.Keys("2 5 . 5 Enter");
  ASSERT_TRUE(t.WaitFor("│  1    F      25.5 │    0.0    110.0 │   25.5    135.5 │")) << t.Screen();
  t.Keys("Escape");
  ASSERT_TRUE(t.WriteAndLeave("edited", why)) << why;

  // The file: the three fields changed at their columns, every other line
  // as in flat2.
  const std::vector<std::string> original = Lines(ReadFile(t.Dir() / "flat2.zel"));
  const std::vector<std::string> written = Lines(ReadFile(t.Dir() / "EDITED.ZEL"));
  ASSERT_EQ(written.size(), original.size());
  EXPECT_EQ(RightTrimmed(Columns(written[0], 1, 79)),
            " Edited Flat two-layer survey: V1 1000, V2 3000 ft/s, boundary 20 ft down");
  EXPECT_EQ(Columns(written[1], 66, 7), "   1.5 ");  // BLim, columns 66-72
  EXPECT_EQ(written[1].substr(0, 65), original[1].substr(0, 65));
  // A TLim read as 0 stands for 10.0 and is written so; the flags stay.
  EXPECT_EQ(Columns(original[1], 73, 8), " 0.0 000");
  EXPECT_EQ(Columns(written[1], 73, 8), "10.0 000");
  EXPECT_EQ(Columns(written[2], 8, 11), "       25.5");  // XShift, columns 8-18
  EXPECT_EQ(Columns(written[2], 1, 7), Columns(original[2], 1, 7));
  EXPECT_EQ(Columns(written[2], 19, 2), Columns(original[2], 19, 2));
  for (std::size_t i = 3; i < written.size(); ++i)
    EXPECT_EQ(RightTrimmed(written[i]), RightTrimmed(original[i])) << "line " << i + 1;

  // zelmo reads it and shows the three changes in its input tables.
  const std::string report = ZelmoReport(t.Dir(), "EDITED.ZEL");
  EXPECT_EQ(report.find("Data file line"), std::string::npos) << report;
  EXPECT_NE(report.find(" TITLE:  Edited Flat two-layer survey:"), std::string::npos) << report;
  EXPECT_NE(ReportLine(report, "   1      6      2       0 ").find("   1.50    10.0 "), std::string::npos)
      << report;
  EXPECT_NE(report.find("Spread F, 3 Shotpoints, 12 Geophones, X-Shift =    25.5"), std::string::npos) << report;
}

// flat2's earth: V1 1 ft/ms over V2 3 ft/ms, the boundary 20 ft down. The
// first arrival (ms) at a distance x (ft): the direct wave or the head wave.
double FirstArrival(double x) {
  const double v1 = 1.0, v2 = 3.0, h = 20.0;
  return std::min(x / v1, x / v2 + 2.0 * h * std::sqrt(1.0 - (v1 / v2) * (v1 / v2)) / v1);
}

TEST(ZelfixEditsInTerminal, PickFileImportedWrittenAndInZelmosArrivalTable) {
  if (Shell("command -v tmux").empty()) GTEST_SKIP() << "tmux is not installed";
  ZelfixSession t("pik");
  std::string why;
  ASSERT_TRUE(t.OpenFlat2(why)) << why;
  t.Keys("5");
  ASSERT_TRUE(t.WaitFor("SHOTPOINT DATA SCREEN for")) << t.Screen();
  t.Keys("IC");
  ASSERT_TRUE(t.WaitFor("Enter the LETTER of the drive where your `PIK' files are located")) << t.Screen();
  t.Keys("Enter");
  ASSERT_TRUE(t.WaitFor("Now enter the DOS path for your `PIK' files:")) << t.Screen();
  t.Keys("Enter");
  ASSERT_TRUE(t.WaitFor("FLAT2D.PIK     FLAT2E.PIK     FLAT2F.PIK")) << t.Screen();
  t.Keys("f l a t 2 d Enter");
  ASSERT_TRUE(t.WaitFor("Do you want to import another `PIK' file? (Y/N):")) << t.Screen();
  t.Keys("n");
  ASSERT_TRUE(t.WaitFor("FLAT2D.PIK     D        25.0    FLAT2            12            10.0 ft"))
      << t.Screen();
  EXPECT_EQ(t.Screen().find("WARNING"), std::string::npos) << t.Screen();
  t.Keys("Enter");
  ASSERT_TRUE(t.WaitFor("Do you want to change SP symbols? (Y/N): N")) << t.Screen();
  t.Keys("Enter");
  ASSERT_TRUE(t.WaitFor("Do you want to reverse the direction of any `PIK' files above? (Y/N): N"))
      << t.Screen();
  t.Keys("Enter");
  // The new SP D stands between A and B, ordered by X-Loc, on the ground.
  ASSERT_TRUE(t.WaitFor("   A     100.0      -5.0     0.0     0.0     0.0     0.0    1\n"
                        "            D     100.0      25.0     0.0     0.0     0.0     0.0\n"
                        "            B     100.0      55.0"))
      << t.Screen();
  t.Keys("Escape");
  ASSERT_TRUE(t.WriteAndLeave("piked", why)) << why;

  const std::vector<std::string> written = Lines(ReadFile(t.Dir() / "PIKED.ZEL"));
  ASSERT_GE(written.size(), 20u);
  EXPECT_EQ(written[2], "F  4 12        0.0 1");
  EXPECT_EQ(RightTrimmed(written[4]), "F  D  100.0   25.0    0.0  0.0  0.0  0.0");
  const std::string report = ZelmoReport(t.Dir(), "PIKED.ZEL");
  EXPECT_EQ(report.find("Data file line"), std::string::npos) << report;
  ASSERT_NE(report.find("  Geo  Elev     X-Loc    Y-Loc      SP A     SP D     SP B     SP C"), std::string::npos)
      << report;
  // Each geophone's row: number, Elev, X-Loc, Y-Loc, then time and layer
  // of SPs A, D, B and C. D's times are the picks, not yet given a layer.
  for (int g = 1; g <= 12; ++g) {
    SCOPED_TRACE("geophone " + std::to_string(g));
    const std::string number = std::to_string(g);
    std::istringstream row(ReportLine(report, std::string(4 - number.size(), ' ') + number + "   100.0 "));
    int geo = 0, layerA = 0, layerD = -1;
    double elev = 0, x = 0, y = 0, timeA = 0, timeD = 0;
    ASSERT_TRUE(row >> geo >> elev >> x >> y >> timeA >> layerA >> timeD >> layerD) << report;
    EXPECT_EQ(x, 10.0 * (g - 1));
    // The pick file holds the time to a hundredth, the report to a tenth.
    const double pick = std::round(FirstArrival(std::abs(x - 25.0)) * 100.0) / 100.0;
    EXPECT_NEAR(timeD, pick, 0.0501);
    EXPECT_EQ(layerD, 0);
  }
}

}  // namespace
}  // namespace zel::editor::terminal
