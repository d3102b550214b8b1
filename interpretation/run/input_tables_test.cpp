/*
 * Feeds survey records and scripted console answers through a complete read and compares the
 * report text that comes out, for the printer file and for the screen. One hand-written printer
 * listing serves three tests that differ only in what the screen is told to show, so it also
 * proves that the printer copy does not depend on the screen. The override table is printed
 * straight from a model filled by hand, and the paging test builds its own survey large enough to
 * force a pause.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "interpretation/run/input_tables.h"
#include "interpretation/run/test_reader_run.h"

namespace zel {
namespace {

// Must stay an array: the listing takes the title's length as sizeof less the final NUL. It must
// not exceed 79 characters, or the unsigned padding count 79 - length wraps round. At 66
// characters it gets 13 blanks.
const char kFlat2Title[] = " Flat two-layer survey: V1 1000, V2 3000 ft/s, boundary 20 ft down";

// The input tables of flat2.dat in the printer file, composed by hand from
// the table layouts and the survey's values (run date from the test clock,
// 7 March 1991 at 9:05).
std::vector<std::string> Flat2PrinterTables() {
  // The times follow from the title's survey. A direct arrival takes 1 ms per foot; one refracted
  // at the boundary takes distance / 3 + 37.7 ms, as 2 * 20 ft * cos(asin(1/3)) at 1 ft/ms is
  // 37.7. From SP A, geophone 6 is 55 ft away and direct wins (55.0 against 56.0); geophone 7 at
  // 65 ft is refracted, 21.7 + 37.7 = 59.4, so its layer turns to 2.
  return {
      "                       ZELMO V-3.2  ---  SEISMIC REFRACTION INTERPRETATION PROGRAM  ---  QUENNICK",
      "",
      "",
      " DATA FILE: FLAT2.DAT" + std::string(23, ' ') + " PRINT FILE: FLAT2.PRT" + std::string(23, ' ') +
          "  RUN DATE AND TIME:  3-07-1991 at  9:05",
      "",
      " TITLE: " + std::string(kFlat2Title) + std::string(79 - (sizeof kFlat2Title - 1), ' '),
      "",
      " PROBLEM CONTROL DATA          Printer Plot  Scales     D a t u m    O v e r r i d e    V a l u e s"
      "     Special Control Parameters",
      "                               Elev    Horiz   Time     P o i n t  1    P o i n t  2     Equation"
      "                     Trace Off  L",
      " Sprds  Exit  Layers  V-Over  ft/col  ft/row  ms/col    Elev   X-Loc    Elev   X-Loc   Slope  Intcpt"
      "   BLim    TLim   Print  SP Dip",
      " -----  ----  ------  ------  ------  ------  ------  ------  ------  ------  ------  ------  ------"
      "  ------  ------  ----- --- ---",
      "   1      6      2       0        .0      .0      .0      .0      .0      .0      .0   .0000     .0"
      "     .50    10.0     0    0   0",
      "",
      "",
      " SHOTPOINT AND GEOPHONE INPUT DATA",
      "",
      "  Spread F, 3 Shotpoints, 12 Geophones, X-Shift = 0.0, X-True = 1",
      "",
      "  SP   Elev     X-Loc    Y-Loc    Depth Uphole T  Fudge T  End SP",
      "  -- ------- -------- -------- -------- -------- -------- --------",
      "   A   100.0     -5.0       .0       .0       .0       .0     1",
      "   B   100.0     55.0       .0       .0       .0       .0     0",
      "   C   100.0    115.0       .0       .0       .0       .0     2",
      "",
      "            Arrival Times + Fudge T and Layers represented",
      "",
      "  Geo  Elev     X-Loc    Y-Loc      SP A     SP B     SP C",
      "  --- ------ -------- --------    --T---L  --T---L  --T---L",
      "   1   100.0       .0       .0      5.0 1   55.0 1   76.0 2",
      "   2   100.0     10.0       .0     15.0 1   45.0 1   72.7 2",
      "   3   100.0     20.0       .0     25.0 1   35.0 1   69.4 2",
      "   4   100.0     30.0       .0     35.0 1   25.0 1   66.0 2",
      "   5   100.0     40.0       .0     45.0 1   15.0 1   62.7 2",
      "   6   100.0     50.0       .0     55.0 1    5.0 1   59.4 2",
      "   7   100.0     60.0       .0     59.4 2    5.0 1   55.0 1",
      "   8   100.0     70.0       .0     62.7 2   15.0 1   45.0 1",
      "   9   100.0     80.0       .0     66.0 2   25.0 1   35.0 1",
      "  10   100.0     90.0       .0     69.4 2   35.0 1   25.0 1",
      "  11   100.0    100.0       .0     72.7 2   45.0 1   15.0 1",
      "  12   100.0    110.0       .0     76.0 2   55.0 1    5.0 1",
  };
}

// The first Enter takes the default exit 6, seen in the Exit column, and the second accepts the
// tables on the screen. The whole file is compared, so a stray blank line fails too.
TEST(InputTables, Flat2PrinterTablesAsLaidOut) {
  ReaderRun r(ReadExampleFile("flat2.dat"), 'c', "\n\n");
  r.Load();
  EXPECT_EQ(r.Printer(), JoinLines(Flat2PrinterTables()));
}

// The screen copy: 80 columns, the first composed character not shown.
TEST(InputTables, Flat2ScreenLines) {
  // The newline opening each expected string ties it to the start of a screen line. Times lose
  // their decimal here: 72.7 ms on the printer shows as 73.
  ReaderRun r(ReadExampleFile("flat2.dat"), 'c', "\n\n");
  r.Load();
  const std::string screen = r.Screen();
  for (const char* line : {
           "\ns . s r  ft/c ft/row ms/c   Elev    X-Loc  Slope Intcp  BLim  TLim  e P p\n",
           "\n1 6 2 0    .0    .0    .0      .0      .0  .0000    .0  .50   10.0  0 0 0\n",
           "\n                               .0      .0\n",
           "\nTable of SP & Geophone data? (Press Enter to Display, S to Suppress): \n",
           "\n G  Elev      X   Y     SP A   SP B   SP C\n",
           "\n - ------ ------ ---  --T--L --T--L --T--L\n",
           "\n 2   100.    10.  0.   15. 1  45. 1  73. 2\n",
           "\n12   100.   110.  0.   76. 2  55. 1   5. 1\n",
       })
    EXPECT_NE(screen.find(line), std::string::npos) << line << "\n" << screen;
}

// The control table still reaches the screen because it is written before the question is asked.
TEST(InputTables, AnswerOtherThanEnterKeepsTablesOffTheScreen) {
  ReaderRun r(ReadExampleFile("flat2.dat"), 'c', "\nS\n");
  r.Load();
  EXPECT_NE(r.Screen().find("PROBLEM CONTROL DATA:"), std::string::npos);
  EXPECT_EQ(r.Screen().find("SHOTPOINT AND GEOPHONE"), std::string::npos);
  EXPECT_EQ(r.Printer(), JoinLines(Flat2PrinterTables()));
}

// One answer is enough, since the table question is not asked with the screen off.
TEST(InputTables, PrinterOnlyShowsJustTheExitPrompt) {
  ReaderRun r(ReadExampleFile("flat2.dat"), 'c', "\n", /*printer=*/true, /*screen=*/false);
  r.Load();
  EXPECT_EQ(r.Screen(), "\n\nEnter EXIT POINT for ZELMO (+6 to -6)  Default= 6: \n");
  EXPECT_EQ(r.Printer(), JoinLines(Flat2PrinterTables()));
}

// A zero shift prints as a bare 0.0, so the wider field of a nonzero shift needs its own case. The
// line ends on both sides make the match cover the entire line.
TEST(InputTables, SpreadHeadingWithXShift) {
  std::string data = WithLine(ReadExampleFile("flat2.dat"), 3, "F  3 12      150.0 0");
  ReaderRun r(data, 'c', "\n\n");
  r.Load();
  EXPECT_NE(r.Printer().find("\r\n  Spread F, 3 Shotpoints, 12 Geophones, X-Shift =   150.0, X-True = 0\r\n"),
            std::string::npos);
}

// Load is not called, so the file's records play no part. Spread 2 is left unset and must print as
// 0.
TEST(InputTables, OverrideHeadingsForTwoSpreads) {
  ReaderRun r(ReadExampleFile("sloped3.dat"), 'c', "\n\n");
  Model& m = r.m();
  m.NumSpreads = 2;
  m.Layer = 2;
  m.Vv(1, 2) = 1500;
  m.Vh(1, 2) = 1800;
  PrintOverrideHeadings(m);
  PrintOverrideLine(m);
  EXPECT_EQ(r.Printer(),
            JoinLines({"", " VELOCITY OVERRIDES", "", "            Spread 1      Spread 2",
                           "  Layer     Vv     Vh     Vv     Vh ", "  ----- ------ ------ ------ ------",
                           "    2    1500.  1800.     0.     0."}));
  EXPECT_EQ(r.Screen(),
            "VELOCITY OVERRIDES\n\n     Spread 1      Spread 2\nL    Vv     Vh     Vv     Vh \n"
            "-  ----   ----   ----   ---- \n2  1500.  1800.     0.     0.\n");
}

// A spread of 5 SPs and 24 geophones with pausing on: 6 for the heading,
// 1 per SP (11), 5 for the arrival heading (16), 1 per geophone: the first
// pause comes right after the 7th geophone line (23), and none after it.
TEST(InputTables, FirstPauseAfterTheSeventhGeophoneLine) {
  std::vector<std::string> lines = {" Pause test", "1 6 2 0", "P  5 24        0.0 1"};
  char buf[128];
  for (int p = 1; p <= 5; ++p) {
    // The SPs run from 0 to 230 ft, the span of the 24 geophones.
    std::snprintf(buf, sizeof buf, "P  %c%7.1f%7.1f%7.1f%5.1f%5.1f%5.1f  ", 'A' + p - 1, 100.0, 57.5 * (p - 1),
                  0.0, 0.0, 0.0, 0.0);
    lines.push_back(buf);
  }
  for (int g = 1; g <= 24; ++g) {
    std::snprintf(buf, sizeof buf, "P %2d%7.1f%7.1f%7.1f", g, 100.0, 10.0 * (g - 1), 0.0);
    std::string line = buf;
    for (int p = 1; p <= 5; ++p) line += " 10.0 1";
    lines.push_back(line);
  }
  // The third answer goes to the pause, which must accept any text.
  ReaderRun r(JoinLines(lines), 'c', "\n\nignored text\n", true, true, /*pause=*/true);
  r.Load();
  ASSERT_FALSE(r.m().run.ReadFailed);
  const std::string screen = r.Screen();
  const std::string pause = "\n\n" + std::string(28, ' ') + "Press Enter to continue.ignored text\n";
  const std::size_t at = screen.find(pause);
  ASSERT_NE(at, std::string::npos) << screen;
  EXPECT_EQ(screen.find("Press Enter", at + pause.size()), std::string::npos);
  // The match begins at the newline ending the last line before the pause, so the search starts
  // one character earlier to find that line's beginning.
  const std::size_t lineStart = screen.rfind('\n', at - 1) + 1;
  EXPECT_EQ(screen.compare(lineStart, 3, " 7 "), 0) << screen.substr(lineStart, at - lineStart);
  EXPECT_EQ(screen.compare(at + pause.size(), 3, " 8 "), 0);
  // The pause sets the count back to 0; geophones 8 to 24 add 17 and the closing count 3. The
  // resulting 20 is too low for another pause.
  EXPECT_EQ(r.m().LineCount, 17 + 3);
}

}  // namespace
}  // namespace zel
