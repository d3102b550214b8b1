#include "interpretation/run/report_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace zel {
namespace {

struct RealCase {
  double value;
  int w, d;
  const char* expected;
};

// Fw.d fields of the report: rounding half away from zero on the exact
// value, no leading zero, the point always written, asterisks on overflow.
TEST(FormatReal, FieldTable) {
  const RealCase cases[] = {
      {0.5, 3, 1, " .5"},
      {-0.25, 4, 2, "-.25"},
      {0.0, 3, 1, " .0"},
      {1500.0, 5, 0, "1500."},
      {1500.0, 7, 1, " 1500.0"},
      {0.4, 3, 0, " 0."},
      {0.0, 2, 0, "0."},
      {0.5, 3, 0, " 1."},        // exact half goes away from zero
      {2.5, 3, 0, " 3."},        // not to the even neighbour
      {-2.5, 3, 0, "-3."},
      {0.25, 3, 1, " .3"},
      {0.35f, 3, 1, " .3"},      // 0.3499999940... as a 32-bit real
      {1.005, 5, 2, " 1.00"},    // 1.00499999999999989...
      {0.995, 4, 2, " .99"},
      {0.9951, 4, 2, "1.00"},
      {0.96, 4, 1, " 1.0"},
      {-0.04, 4, 1, "  .0"},     // rounds to zero: no minus sign
      {-0.0, 3, 1, " .0"},
      {-0.4, 3, 0, " 0."},
      {-1234.5, 7, 1, "-1234.5"},
      {-1234.56, 7, 1, "-1234.6"},
      {-12345.6, 7, 1, "*******"},
      {100000.0, 7, 1, "*******"},
      {99999.95, 7, 1, "99999.9"},   // 99999.94999... as a 64-bit real
      {99999.95f, 7, 1, "*******"},  // 99999.953125 rounds to 100000.0
      {9.0, 2, 0, "9."},
      {9.0, 1, 0, "*"},
      {0.5, 1, 1, "*"},
      {0.04, 2, 1, ".0"},
      {FLT_MAX, 12, 1, "************"},
      {std::numeric_limits<double>::infinity(), 4, 1, "****"},
      {std::numeric_limits<double>::quiet_NaN(), 4, 1, "****"},
      {1.0e-30, 5, 3, " .000"},
      {123.456789, 10, 4, "  123.4568"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatReal(c.value, c.w, c.d), c.expected)
        << c.value << " in F" << c.w << "." << c.d;
}

// Parsing what FormatReal wrote gives the value back within half a unit of
// the last digit, and a magnitude below 1 has no zero before the point.
TEST(FormatReal, ReadsBackWithinHalfALastDigit) {
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return seed;
  };
  for (int i = 0; i < 400; ++i) {
    const int d = static_cast<int>(next() % 5);
    const double scale = std::pow(10.0, static_cast<int>(next() % 8) - 3);
    const double fraction = (next() % 2000001) / 1000000.0 - 1.0;
    const float value = static_cast<float>(fraction * scale);
    const std::string text = FormatReal(value, 24, d);
    ASSERT_EQ(text.size(), 24u);
    const double back = std::strtod(text.c_str(), nullptr);
    const double half = 0.5 * std::pow(10.0, -d);
    EXPECT_LE(std::fabs(back - value), half * (1 + 1e-12)) << value << " -> " << text;
    if (d > 0 && std::fabs(back) < 1) {
      EXPECT_EQ(text.find("0."), std::string::npos) << text;
    }
  }
}

// 32-bit reals of every size: the digits are those of the C library's
// correctly rounded conversion, except at an exact half, which goes away
// from zero (the library goes to the even neighbour).
TEST(FormatReal, MatchesTheCLibraryOnRealsButAtHalves) {
  std::uint32_t seed = 2024;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return seed;
  };
  for (int i = 0; i < 4000; ++i) {
    const int d = static_cast<int>(next() % 6);
    const float value = std::ldexp(static_cast<float>(next() % 0x1000000) - 0x800000,
                                   static_cast<int>(next() % 60) - 40);
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.*f", d, static_cast<double>(value));
    std::string text = expected;
    const double scaled = std::fabs(static_cast<double>(value)) * std::pow(10.0, d);
    if (scaled - std::floor(scaled) == 0.5) {
      // An exact half: the library's even neighbour or the one above.
      char away[64];
      std::snprintf(away, sizeof away, "%.*f", d,
                    std::copysign((std::floor(scaled) + 1) / std::pow(10.0, d), value));
      text = away;
    }
    if (text.rfind("-", 0) == 0 && text.find_first_of("123456789") == std::string::npos)
      text.erase(0, 1);  // no minus sign on a value that rounds to zero
    if (text.rfind("0.", 0) == 0 && d > 0) text.erase(0, 1);
    if (text.rfind("-0.", 0) == 0 && d > 0) text.erase(1, 1);
    if (d == 0) text += '.';
    EXPECT_EQ(FormatReal(value, 40, d), Blanks(40 - static_cast<int>(text.size())) + text)
        << value << " with " << d << " decimals";
  }
}

struct IntCase {
  long long value;
  int w, minDigits;
  const char* expected;
};

TEST(FormatInt, FieldTable) {
  const IntCase cases[] = {
      {0, 3, 0, "  0"},
      {42, 5, 0, "   42"},
      {-42, 3, 0, "-42"},
      {-42, 2, 0, "**"},
      {7, 1, 0, "7"},
      {-7, 1, 0, "*"},
      {10, 1, 0, "*"},
      {5, 2, 2, "05"},      // day and minute of the run date
      {5, 4, 2, "  05"},
      {-5, 4, 2, " -05"},
      {1991, 4, 2, "1991"},
      {LLONG_MIN, 20, 0, "-9223372036854775808"},
      {LLONG_MAX, 5, 0, "*****"},
      {-5, 3, 3, "***"},    // the sign needs a column of its own
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatInt(c.value, c.w, c.minDigits), c.expected) << c.value << " in I" << c.w;
}

// Fields wider than any number's text are padded the same way.
TEST(FormatFields, WideFields) {
  EXPECT_EQ(FormatInt(-42, 60, 50), Blanks(9) + "-" + std::string(48, '0') + "42");
  EXPECT_EQ(FormatReal(-2.5, 60, 1), Blanks(56) + "-2.5");
  const std::string huge = FormatReal(1e300, 320, 1);  // 301 digits, the point, one decimal
  EXPECT_EQ(huge.substr(0, 19), Blanks(17) + "10");
  EXPECT_EQ(huge.substr(318), ".0");
}

// A composed line holds the very fields the Format forms return, one
// after the other, and starts afresh after Clear with its storage kept.
TEST(ReportLine, ComposesFieldsInOrder) {
  ReportLine line;
  line += "ab";
  AppendInt(line, -5, 4, 2);
  AppendReal(line, 0.25, 4, 1);
  AppendReal(line, 1.0 / 0.0, 2, 1);
  AppendText(line, "xyz", 2);
  AppendBlanks(line, 2);
  AppendInt(line, 123, 2);
  line += 'c';
  AppendReal(line, 1.5, 0, 1);  // no columns: nothing
  EXPECT_EQ(line.Text(), "ab -05  .3**xy  **c");
  line.Clear();
  EXPECT_EQ(line.Text(), "");
  // Longer than any line so far: the storage grows, the text stays whole.
  for (int i = 0; i < 100; ++i) AppendInt(line, i % 10, 1);
  std::string expected;
  for (int i = 0; i < 100; ++i) expected += static_cast<char>('0' + i % 10);
  EXPECT_EQ(line.Text(), expected);
}

// A 32-bit real added to a line gives the very field its 64-bit value
// gives, at every size, decimals and width (halves, overflow and the
// wide route included).
TEST(ReportLine, RealFieldOfA32BitRealIsTheSameField) {
  std::uint32_t seed = 99;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return seed;
  };
  ReportLine line;
  for (int i = 0; i < 20000; ++i) {
    const int d = static_cast<int>(next() % 7);
    const int w = 1 + static_cast<int>(next() % 20);
    const float value = std::ldexp(static_cast<float>(next() % 0x1000000) - 0x800000,
                                   static_cast<int>(next() % 70) - 50);
    line.Clear();
    AppendReal(line, value, w, d);
    ASSERT_EQ(line.Text(), FormatReal(static_cast<double>(value), w, d))
        << value << " in F" << w << "." << d;
  }
  for (const float special : {0.5f, -0.5f, 2.5f, -0.0f, FLT_MAX, -FLT_MAX,
                              std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::quiet_NaN()}) {
    line.Clear();
    AppendReal(line, special, 6, 0);
    EXPECT_EQ(line.Text(), FormatReal(static_cast<double>(special), 6, 0)) << special;
  }
}

TEST(FormatText, CutsOrPads) {
  EXPECT_EQ(FormatText("abc", 5), "abc  ");
  EXPECT_EQ(FormatText("abcdef", 3), "abc");
  EXPECT_EQ(FormatText("abc", 0), "");
  EXPECT_EQ(Blanks(3), "   ");
  EXPECT_EQ(Blanks(-1), "");
}

}  // namespace
}  // namespace zel
