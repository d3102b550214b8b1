// ZEL.PRM written and read back, and files that cannot be read as 17 fields.
#include "interactive/startup/prm_file.h"

#include <gtest/gtest.h>

namespace zel::interactive {
namespace {

const char kDefaultFile[] =
    " 0  1  0  1  0  1  0  24 -20  20  20  0 \r\nF\r\n        \r\nDAT\r\nZEL\r\nCOM1\r\n\x1a\r\n";

TEST(PrmFile, WrittenAsTheInstallationExpects) {
  EXPECT_EQ(PrmFileText(InstallParams{}), kDefaultFile);
  InstallParams p;
  p.MonitorType = -1;
  p.SoundMode = -1;
  p.ScreenMode = -9;
  p.PrmReal1 = -20.5f;
  p.DefaultGeoSpacing = 2.5f;
  p.PrmReal4 = 0.25f;
  p.DataExt = "DAT";
  EXPECT_EQ(PrmFileText(p),
            " 0  1  0 -1  0 -1 -9  24 -20.5  20  2.5  .25 \r\nF\r\n        \r\nDAT\r\nDAT\r\n"
            "COM1\r\n\x1a\r\n");
}

TEST(PrmFile, ReadBackGivesEveryField) {
  InstallParams p;
  p.BriefMode = 1;
  p.PrmInt2 = 7;
  p.PrmInt3 = -3;
  p.MonitorType = 0;
  p.MetricUnits = 1;
  p.SoundMode = 0;
  p.ScreenMode = 12;
  p.DefaultGeoCount = 48;
  p.PrmReal1 = -12.75f;
  p.PrmReal2 = 1234567;
  p.DefaultGeoSpacing = 5;
  p.PrmReal4 = -0.5f;
  p.PrmText1 = "M";
  p.PrmText2 = "A TEXT";
  p.PrmText3 = "PIK";
  p.DataExt = "SRV";
  p.PrmText5 = "LPT2";
  const PrmReading r = ParsePrmText(PrmFileText(p));
  ASSERT_TRUE(r.complete) << r.problem;
  const InstallParams& q = r.params;
  EXPECT_EQ(PrmFileText(q), PrmFileText(p));
  EXPECT_EQ(q.PrmInt3, -3);
  EXPECT_EQ(q.PrmReal1, -12.75f);
  EXPECT_EQ(q.PrmText2, "A TEXT");
  // An all-blank text reads back as the empty text.
  EXPECT_EQ(ParsePrmText(kDefaultFile).params.PrmText2, "");
  EXPECT_TRUE(ParsePrmText(kDefaultFile).complete);
}

TEST(PrmFile, OtherSpellingsThatStillReadAsSeventeenFields) {
  // Commas between fields, numbers across lines, LF line ends, a quoted text
  // holding a comma, halves rounded to even, no line 7.
  const PrmReading r =
      ParsePrmText("1,2.5,3.5\n 0 1 -1 11 30\n-1 2 3 4\nX\n\"A,B\"\n  DAT  \nEXT,COM2\n");
  ASSERT_TRUE(r.complete) << r.problem;
  EXPECT_EQ(r.params.BriefMode, 1);
  EXPECT_EQ(r.params.PrmInt2, 2);
  EXPECT_EQ(r.params.PrmInt3, 4);
  EXPECT_EQ(r.params.ScreenMode, 11);
  EXPECT_EQ(r.params.MonitorType, 0);
  EXPECT_EQ(r.params.MetricUnits, 1);
  EXPECT_EQ(r.params.SoundMode, -1);
  EXPECT_EQ(r.params.DefaultGeoCount, 30);
  EXPECT_EQ(r.params.PrmReal1, -1.0f);
  EXPECT_EQ(r.params.PrmReal2, 2.0f);
  EXPECT_EQ(r.params.DefaultGeoSpacing, 3.0f);
  EXPECT_EQ(r.params.PrmReal4, 4.0f);
  EXPECT_EQ(r.params.PrmText2, "A,B");
  EXPECT_EQ(r.params.PrmText3, "DAT  ");  // from its first non-blank, its own blanks kept
  EXPECT_EQ(r.params.DataExt, "EXT");
  EXPECT_EQ(r.params.PrmText5, "COM2");
}

TEST(PrmFile, ATextHoldingACommaSurvivesTheRewrite) {
  // Written back as it stands, "F, G" would end at its comma and push the
  // data extension one field on.
  const PrmReading r = ParsePrmText(
      " 0  1  0  1  0  1  0  24 -20  20  20  0 \r\n\"F, G\"\r\n\r\nDAT\r\nZEL\r\nCOM1\r\n");
  ASSERT_TRUE(r.complete) << r.problem;
  const PrmReading again = ParsePrmText(PrmFileText(r.params));
  ASSERT_TRUE(again.complete) << again.problem;
  EXPECT_EQ(again.params.PrmText1, "F, G");
  EXPECT_EQ(again.params.DataExt, "ZEL");
  EXPECT_EQ(again.params.PrmText5, "COM1");
}

TEST(PrmFile, CarriedTextsGoBackAsRead) {
  // Read from their first non-blank to the line end, blanks after the words
  // included; an extension never holds a blank.
  const std::string file =
      " 0  1  0  1  0  1  12  24 -20  20  20  0 \r\n  AB CD  \r\n        \r\nDAT \r\nZEL  \r\nCOM1 \r\n\x1a\r\n";
  const PrmReading r = ParsePrmText(file);
  ASSERT_TRUE(r.complete) << r.problem;
  EXPECT_EQ(r.params.PrmText1, "AB CD  ");
  EXPECT_EQ(r.params.PrmText2, "");
  EXPECT_EQ(r.params.PrmText3, "DAT ");
  EXPECT_EQ(r.params.DataExt, "ZEL");
  EXPECT_EQ(r.params.PrmText5, "COM1 ");
  // Rewritten, the file reads back to the same texts, and a second rewrite
  // writes the same bytes.
  const std::string once = PrmFileText(r.params);
  EXPECT_NE(once.find("\r\nAB CD  \r\n"), std::string::npos) << once;
  const PrmReading again = ParsePrmText(once);
  ASSERT_TRUE(again.complete) << again.problem;
  EXPECT_EQ(PrmFileText(again.params), once);
}

TEST(PrmFile, ValuesTheScreensWouldRefuseAreOutOfRange) {
  // Each number as the parameter screen and zelnu's spread parameters take
  // it; the field at fault keeps its default and brings up the screen.
  const struct {
    int field;
    const char* line1;
  } cases[] = {
      {4, " 0  1  0  5  0  1  12  24 -20  20  20  0 "},
      {5, " 0  1  0  1  7  1  12  24 -20  20  20  0 "},
      {6, " 0  1  0  1  0  9  12  24 -20  20  20  0 "},
      {8, " 0  1  0  1  0  1  12 -5 -20  20  20  0 "},
      {8, " 0  1  0  1  0  1  12  5 -20  20  20  0 "},
      {8, " 0  1  0  1  0  1  12  49 -20  20  20  0 "},
      {11, " 0  1  0  1  0  1  12  24 -20  20 -20  0 "},
      {11, " 0  1  0  1  0  1  12  24 -20  20  .9  0 "},
      {11, " 0  1  0  1  0  1  12  24 -20  20  1001  0 "},
  };
  const InstallParams defaults;
  for (const auto& c : cases) {
    const PrmReading r = ParsePrmText(std::string(c.line1) + "\r\nF\r\n\r\nDAT\r\nZEL\r\nCOM1\r\n");
    EXPECT_FALSE(r.complete) << c.line1;
    EXPECT_EQ(r.badField, c.field) << c.line1;
    EXPECT_EQ(r.problem, "out of range") << c.line1;
    EXPECT_EQ(r.params.MonitorType, defaults.MonitorType) << c.line1;
    EXPECT_EQ(r.params.MetricUnits, defaults.MetricUnits) << c.line1;
    EXPECT_EQ(r.params.SoundMode, c.field == 6 ? defaults.SoundMode : 1) << c.line1;
    EXPECT_EQ(r.params.DefaultGeoCount, 24) << c.line1;
    EXPECT_EQ(r.params.DefaultGeoSpacing, 20.0f) << c.line1;
  }
  // The ends of each range are taken.
  EXPECT_TRUE(ParsePrmText(" 0 1 0 -1 1 -1 12 6 -20 20 1 0\r\nF\r\n\r\nDAT\r\nZEL\r\nCOM1\r\n").complete);
  EXPECT_TRUE(ParsePrmText(" 0 1 0 1 0 1 12 48 -20 20 1000 0\r\nF\r\n\r\nDAT\r\nZEL\r\nCOM1\r\n").complete);
}

TEST(PrmFile, UnreadableFieldsKeepTheirDefaultsAndAreNamed) {
  const struct {
    std::string text;
    int field, line;
    const char* problem;
  } cases[] = {
      {"", 1, 1, "missing"},
      {" 0  1  0  0  1 -1  12  30 -20  20  15  0 \r\nF\r\n\r\nDAT\r\nABC\r\n", 17, 6, "missing"},
      {" 0  1  0  0  1 -1  x  30 -20  20  15  0 \r\nF\r\n\r\nDAT\r\nABC\r\nCOM1\r\n", 7, 1,
       "not a number"},
      {" 0  1  0  0  1 -1  12  99999 -20  20  15  0 \r\nF\r\n\r\nDAT\r\nABC\r\nCOM1\r\n", 8, 1,
       "out of range"},
      {" 0  1  0  0  1 -1  12  30 -20  20  15  0 \r\nF\r\n\r\nDAT\r\n*.*\r\nCOM1\r\n", 16, 5,
       "bad extension"},
      {" 0  1  0  0  1 -1  12  30 -20  20  15  0 \r\nF\r\n" + std::string(300, 'Q') + "\r\n", 14,
       3, "line too long"},
  };
  for (const auto& c : cases) {
    const PrmReading r = ParsePrmText(c.text);
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(r.badField, c.field) << c.text;
    EXPECT_EQ(r.badLine, c.line) << c.text;
    EXPECT_EQ(r.problem, c.problem) << c.text;
    const InstallParams defaults;
    if (c.field == 16) {
      EXPECT_EQ(r.params.DataExt, defaults.DataExt);
    }
    if (c.field == 7) {
      EXPECT_EQ(r.params.ScreenMode, defaults.ScreenMode);
    }
    if (c.field == 8) {
      EXPECT_EQ(r.params.DefaultGeoCount, defaults.DefaultGeoCount);
    }
    if (c.field == 17) {
      EXPECT_EQ(r.params.PrmText5, defaults.PrmText5);
    }
    if (c.field > 1) {
      EXPECT_EQ(r.params.SoundMode, -1) << "fields before the fault are kept";
    }
    EXPECT_LE(PrmProblemMessage(r).size(), 78u) << PrmProblemMessage(r);
  }
  // Blank lines before a number still count as lines.
  const PrmReading late = ParsePrmText("1\r\n\r\n\r\nx 0 0 0 0 0 0 0 0 0 0\r\nF\r\n\r\nDAT\r\nZEL\r\nCOM1\r\n");
  EXPECT_EQ(late.badField, 2);
  EXPECT_EQ(late.badLine, 4);
  EXPECT_EQ(PrmProblemMessage(ParsePrmText(" 0  1  x")),
            "ZEL.PRM line 1, field 3: not a number - defaults shown; PgDn rewrites it.");
}

TEST(PrmFile, DataExtensions) {
  for (const char* good : {"ZEL", "DAT", "A", "1_2", "A-B", "#$%"})
    EXPECT_TRUE(DataExtAcceptable(good)) << good;
  for (const char* bad : {"", "ABCD", "*", "A?", "A.B", "A B", "A\\B", "A/B", "C:", "A,B", "\"A",
                          "\x80"})
    EXPECT_FALSE(DataExtAcceptable(bad)) << bad;
}

}  // namespace
}  // namespace zel::interactive
