#include "interactive/pik/pik_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace zel {
namespace {

namespace fs = std::filesystem;

// Text right-aligned in w columns (cut to w when longer).
std::string Right(const std::string& s, std::size_t w) {
  return s.size() >= w ? s.substr(0, w) : std::string(w - s.size(), ' ') + s;
}

// A header line: SpLoc in 5-12, units in 13-15, LineNo from 23, a 10-character tail.
std::string Header(const std::string& spLoc, const std::string& units, const std::string& lineNo) {
  return "SHOT" + Right(spLoc, 8) + units + " LINE: " + lineNo + "2026-12-27";
}

// A geophone line: number in 1-4, GeoLoc in 5-12, PickTime in 14-21.
std::string Geo(int g, const std::string& loc, const std::string& time) {
  return Right(std::to_string(g), 4) + Right(loc, 8) + " " + Right(time, 8);
}

// Lines each ended by eol.
std::string Lines(const std::vector<std::string>& lines, const std::string& eol = "\r\n") {
  std::string out;
  for (const std::string& l : lines) out += l + eol;
  return out;
}

// n geophone lines 10 apart with 1-decimal times.
std::vector<std::string> Spread(int n) {
  std::vector<std::string> lines;
  for (int g = 1; g <= n; ++g)
    lines.push_back(Geo(g, std::to_string(10 * (g - 1)) + ".0", std::to_string(g) + ".5"));
  return lines;
}

std::vector<std::string> WithHeader(std::vector<std::string> geos) {
  geos.insert(geos.begin(), Header("0.0", " m ", "LINE-1  "));
  return geos;
}

class PikFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "pik_file_test.XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& contents) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << contents;
    return path.string();
  }

  fs::path dir_;
};

struct GeoExpect {
  float loc, time;
  int decimals;
};

struct GoodCase {
  const char* what;
  std::string contents;
  int maxGeophones;
  float spLoc;
  std::string units, lineNo;
  int numGeos;
  float spacing;
  int timeDecimals;
  std::vector<GeoExpect> geos;  // every geophone, when given
};

TEST_F(PikFileTest, ReadsGoodFiles) {
  const std::string longLine = Geo(3, "20.0", "3.5") + std::string(255 - 21, '*');
  std::vector<std::string> fifty = WithHeader(Spread(50));
  fifty[3] = longLine;
  const GoodCase cases[] = {
      {"CR LF; the shot's decimals are the largest of its picks, not the last line's",
       Lines({Header("125.0", " ft", "L7      "), Geo(1, "100.0", "25.00"),
              Geo(2, "110.0", "15.25"), Geo(3, "120.0", "5.5"), Geo(4, "130.0", "")}),
       kEditorPikGeophones, 125.0f, " ft", "L7      ", 4, 10.0f, 2,
       {{100, 25, 2}, {110, 15.25f, 2}, {120, 5.5f, 1}, {130, 0, 0}}},
      {"LF alone, doubled CR; blank lines at the end are no geophones; code 26 ends the file",
       Lines({Header("-15.5", " m ", "NORTH 2 "), Geo(1, "0.0", "12.125"),
              Geo(2, "5.0", "13") + "\r\r", Geo(3, "10.0", "14.0"), "", "   ", "\t"},
             "\n") +
           "\x1a" + std::string("\0garbage\n  99  99\n", 18),
       kEditorPikGeophones, -15.5f, " m ", "NORTH 2 ", 3, -10.0f, 3,
       {{0, 12.125f, 3}, {5, 13, 0}, {10, 14, 1}}},
      {"header of 32 characters has an empty LineNo; last line without a line end",
       "SHOT    10.0 ft12345670123456789\r\n" + Geo(1, "3.0", "4.25"), kEditorPikGeophones, 10.0f,
       " ft", "", 1, 0.0f, 2, {{3, 4.25f, 2}}},
      {"unread columns may hold anything; a blank line inside the file is a geophone",
       Lines({"xxxx  12.5abFT #######LN 9  <unread-->", "ABCD    10.0X   12.50 amplitude 0.33",
              "", Geo(3, "30.0", "14.5")}),
       kEditorPikGeophones, 12.5f, "FT ", "LN 9  ", 3, -30.0f, 2,
       {{10, 12.5f, 2}, {0, 0, 0}, {30, 14.5f, 1}}},
      {"numbers inside fields by the number rule; a short line's missing field reads 0",
       Lines({Header("&H10", " ft", "L       "), Geo(1, "1 2 5.5", "\t-3.0E1"),
              Geo(2, "7-8", "1.5D1"), Geo(3, "abc", "--"), "   4    40.0"}),
       kEditorPikGeophones, 16.0f, " ft", "L       ", 4, 40.0f, 1,
       {{125.5f, -30, 1}, {7, 15, 1}, {0, 0, 0}, {40, 0, 0}}},
      {"code 26 right after the last line's text",
       Header("1", " ft", "L       ") + "\r\n" + Geo(1, "2", "3.75") + "\x1a", kEditorPikGeophones,
       1.0f, " ft", "L       ", 1, 0.0f, 2, {{2, 3.75f, 2}}},
      {"as many geophone lines as allowed, trailing blank lines, a line of the longest length",
       Lines(fifty) + "\r\n \r\n", kEditorPikGeophones, 0.0f, " m ", "LINE-1  ", 50, 10.0f, 1, {}},
      {"the data-input program's 48 lines", Lines(WithHeader(Spread(48))), kInputPikGeophones, 0.0f,
       " m ", "LINE-1  ", 48, 10.0f, 1, {}},
  };
  for (const GoodCase& c : cases) {
    SCOPED_TRACE(c.what);
    const PikReadResult r = ReadPikFile(Write("GOOD.PIK", c.contents), c.maxGeophones);
    ASSERT_TRUE(r.Ok) << r.Message;
    EXPECT_EQ(r.Message, "");
    EXPECT_EQ(r.File.SpLoc, c.spLoc);
    EXPECT_EQ(r.File.PikUnits, c.units);
    EXPECT_EQ(r.File.LineNo, c.lineNo);
    EXPECT_EQ(r.File.NumGeos, c.numGeos);
    EXPECT_EQ(r.File.Geophones.size(), static_cast<std::size_t>(c.numGeos));
    EXPECT_EQ(r.File.Spacing, c.spacing);
    EXPECT_EQ(r.File.TimeDecimals, c.timeDecimals);
    if (c.geos.empty()) continue;
    ASSERT_EQ(r.File.Geophones.size(), c.geos.size());
    for (std::size_t g = 0; g < c.geos.size(); ++g) {
      SCOPED_TRACE("geophone " + std::to_string(g + 1));
      EXPECT_EQ(r.File.Geophones[g].GeoLoc, c.geos[g].loc);
      EXPECT_EQ(r.File.Geophones[g].PickTime, c.geos[g].time);
      EXPECT_EQ(r.File.Geophones[g].TimeDecimals, c.geos[g].decimals);
    }
  }
}

void ExpectRefused(const PikReadResult& r, const std::string& message) {
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Message, message);
  // Nothing of the file is handed on.
  EXPECT_EQ(r.File.SpLoc, 0.0f);
  EXPECT_EQ(r.File.PikUnits, "");
  EXPECT_EQ(r.File.LineNo, "");
  EXPECT_TRUE(r.File.Geophones.empty());
  EXPECT_EQ(r.File.NumGeos, 0);
  EXPECT_EQ(r.File.TimeDecimals, 0);
}

struct RefusalCase {
  const char* what;
  std::string contents;
  int maxGeophones;
  std::string message;  // after the file's path
};

TEST_F(PikFileTest, RefusesWhatNoPickFileHolds) {
  const std::string header = Header("125.0", " ft", "L7      ");
  const std::string good = Geo(1, "0.0", "5.0");
  std::string bigFile = Lines({header, good}) + std::string(70000, '\n');
  const RefusalCase cases[] = {
      {"empty file", "", kEditorPikGeophones, ": empty, no header line"},
      {"nothing before code 26", "\x1a" + Lines({header, good}), kEditorPikGeophones,
       ": empty, no header line"},
      {"header of 31 characters", Lines({header.substr(0, 31), good}), kEditorPikGeophones,
       ", line 1: header of 31 characters, a pick file's header has at least 32"},
      {"header alone", Lines({header}), kEditorPikGeophones,
       ", line 2: no geophone lines after the header"},
      {"header and blank lines", Lines({header, "  ", ""}), kEditorPikGeophones,
       ", line 2: no geophone lines after the header"},
      {"SpLoc beyond a real", Lines({Header("1E99", " ft", "L7      "), good}),
       kEditorPikGeophones, ", line 1: SpLoc \"1E99\" (columns 5-12) is beyond the range of a number"},
      {"GeoLoc beyond a real", Lines({header, good, good, Geo(3, "-5E+39", "1.0")}),
       kEditorPikGeophones,
       ", line 4: GeoLoc \"-5E+39\" (columns 5-12) is beyond the range of a number"},
      {"PickTime beyond a real", Lines({header, Geo(1, "0.0", "9D40"), good}), kEditorPikGeophones,
       ", line 2: PickTime \"9D40\" (columns 14-21) is beyond the range of a number"},
      {"SpLoc inf", Lines({Header("inf", " ft", "L7      "), good}), kEditorPikGeophones,
       ", line 1: SpLoc \"inf\" (columns 5-12) is not a number"},
      {"PickTime -NaN", Lines({header, good, Geo(2, "10.0", "-NaN")}), kEditorPikGeophones,
       ", line 3: PickTime \"-NaN\" (columns 14-21) is not a number"},
      {"GeoLoc INFINITY", Lines({header, Geo(1, "INFINITY", "5.0"), good}), kEditorPikGeophones,
       ", line 2: GeoLoc \"INFINITY\" (columns 5-12) is not a number"},
      {"NUL in a geophone line", Lines({header, std::string("   1  \0   0.0", 13)}),
       kEditorPikGeophones, ", line 2: binary content (character code 0 in column 7), not a pick file"},
      {"control character in the header", Lines({"\a" + header, good}), kEditorPikGeophones,
       ", line 1: binary content (character code 7 in column 1), not a pick file"},
      {"binary beyond the geophones a caller takes", Lines(WithHeader(Spread(50))) + "\x01\x02",
       kEditorPikGeophones,
       ", line 52: binary content (character code 1 in column 1), not a pick file"},
      {"carriage return inside a line", Lines({header, "   1 \r  0.0    5.0"}), kEditorPikGeophones,
       ", line 2: carriage return inside the line (column 6)"},
      {"line of 256 characters", Lines({header, good, good + std::string(256 - 21, ' ')}),
       kEditorPikGeophones,
       ", line 3: line of 256 characters, longer than any line of a pick file (255)"},
      {"51 geophone lines for the editor", Lines(WithHeader(Spread(51))), kEditorPikGeophones,
       ", line 52: more than 50 geophone lines"},
      {"49 geophone lines for the data-input program", Lines(WithHeader(Spread(49))) + "\r\n",
       kInputPikGeophones, ", line 50: more than 48 geophone lines"},
      {"larger than any pick file", bigFile, kEditorPikGeophones,
       ": " + std::to_string(bigFile.size()) + " bytes, larger than any pick file (65536)"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = Write("BAD.PIK", c.contents);
    ExpectRefused(ReadPikFile(path, c.maxGeophones), path + c.message);
  }
}

TEST_F(PikFileTest, ReadsRegularFilesOnly) {
  const std::string missing = (dir_ / "NONE.PIK").string();
  ExpectRefused(ReadPikFile(missing, kEditorPikGeophones),
                missing + ": cannot be opened (No such file or directory)");

  const std::string folder = (dir_ / "SHOTS.PIK").string();
  fs::create_directory(folder);
  ExpectRefused(ReadPikFile(folder, kEditorPikGeophones), folder + ": not a regular file");

  // A pipe with no writer must be refused, not waited on.
  const std::string pipe = (dir_ / "PIPE.PIK").string();
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  ExpectRefused(ReadPikFile(pipe, kEditorPikGeophones), pipe + ": not a regular file");

  // A link to a pick file reads the file.
  const std::string target = Write("REAL.PIK", Lines({Header("5", " ft", "L       "),
                                                      Geo(1, "0", "5.0")}));
  const std::string link = (dir_ / "LINK.PIK").string();
  fs::create_symlink(target, link);
  EXPECT_TRUE(ReadPikFile(link, kEditorPikGeophones).Ok);
}

// The bundled pick files hold three shots into the spread of flat2.dat: flat
// ground, V1 = 1000 and V2 = 3000 ft/s, boundary 20 ft down. Each time must be
// the first arrival of that earth, direct wave x/V1 or head wave
// x/V2 + 2 h cos(ic)/V1, to the two decimals written.
TEST(BundledPikFiles, HoldTheFirstArrivalsOfTheFlat2Earth) {
  const double v1 = 1.0, v2 = 3.0, h = 20.0;  // ft/ms, ft
  const double intercept = 2 * h * std::sqrt(1 - (v1 / v2) * (v1 / v2)) / v1;
  const struct {
    const char* name;
    float spLoc;
  } shots[] = {{"flat2d.pik", 25.0f}, {"flat2e.pik", 45.0f}, {"flat2f.pik", 85.0f}};
  for (const auto& shot : shots) {
    SCOPED_TRACE(shot.name);
    const PikReadResult r =
        ReadPikFile(std::string(ZEL_SOURCE_DIR) + "/examples/" + shot.name, kInputPikGeophones);
    ASSERT_TRUE(r.Ok) << r.Message;
    EXPECT_EQ(r.File.SpLoc, shot.spLoc);
    EXPECT_EQ(r.File.PikUnits, " ft");
    EXPECT_EQ(r.File.LineNo, "FLAT2   ");
    ASSERT_EQ(r.File.NumGeos, 12);
    EXPECT_EQ(r.File.Spacing, 10.0f);
    EXPECT_EQ(r.File.TimeDecimals, 2);
    for (int g = 0; g < 12; ++g) {
      const PikGeophone& geo = r.File.Geophones[g];
      EXPECT_EQ(geo.GeoLoc, 10.0f * g);
      const double x = std::fabs(geo.GeoLoc - shot.spLoc);
      const double t = std::min(x / v1, x / v2 + intercept);
      EXPECT_NEAR(geo.PickTime, t, 0.005 + 1e-5) << "geophone " << g + 1;
      EXPECT_EQ(geo.TimeDecimals, 2);
    }
  }
}

}  // namespace
}  // namespace zel
