// The number text, the fixed-decimal field texts and the number rule.
#include "interactive/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace zel {
namespace {

struct NumberCase {
  const char* text;
  float value;
  bool fits;
  int decimals;
};

TEST(NumberText, ReadsByTheNumberRule) {
  const NumberCase cases[] = {
      // plain numbers and signs
      {"125", 125.0f, true, 0},
      {"  -12.25  ", -12.25f, true, 2},
      {"+.5", 0.5f, true, 1},
      {"12.", 12.0f, true, 0},
      {"12.50", 12.5f, true, 2},
      // blanks, tabs, line feeds and carriage returns are skipped anywhere
      {"1 2 5.\t5", 125.5f, true, 1},
      {"- 3\r\n", -3.0f, true, 0},
      // the number ends at the first character that cannot continue it
      {"12.5ms", 12.5f, true, 1},
      {"1.2.3", 1.2f, true, 1},
      {"7-8", 7.0f, true, 0},
      {"12abc", 12.0f, true, 0},
      {".5.", 0.5f, true, 1},
      {"1E", 1.0f, true, 0},
      {"1E+", 1.0f, true, 0},
      {"2.5Ex", 2.5f, true, 1},
      // exponents, E or D in either case
      {"-3.0E1", -30.0f, true, 1},
      {"1.5d1", 15.0f, true, 1},
      {"25e-1", 2.5f, true, 0},
      {"1.5d+1", 15.0f, true, 1},
      {"1 E 2", 100.0f, true, 0},
      // no number reads 0
      {"", 0.0f, true, 0},
      {"   ", 0.0f, true, 0},
      {"abc", 0.0f, true, 0},
      {"-", 0.0f, true, 0},
      {".", 0.0f, true, 0},
      {"--1", 0.0f, true, 0},
      {"E5", 0.0f, true, 0},
      // zero stays zero whatever its sign or exponent
      {"-0.00", 0.0f, true, 2},
      {"0E99999", 0.0f, true, 0},
      // hexadecimal and octal whole numbers
      {"&H1F", 31.0f, true, 0},
      {"&hff ", 255.0f, true, 0},
      {"&O17", 15.0f, true, 0},
      {"&H", 0.0f, true, 0},
      {"&X12", 0.0f, true, 0},
      // an ampersand before neither H nor O starts no number
      {"&777", 0.0f, true, 0},
      {"&5", 0.0f, true, 0},
      // beyond the 32-bit range: too small reads 0, too large does not fit
      {"1E-99", 0.0f, true, 0},
      {"0.0001E-50", 0.0f, true, 4},
      {"3.4E38", 3.4e38f, true, 1},
      {"1E39", 0.0f, false, 0},
      {"-9D40", 0.0f, false, 0},
      {"0.001E41", 1e38f, true, 3},
      {"0.01E41", 0.0f, false, 2},
      {"1E99999999999", 0.0f, false, 0},
      {"&HFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", 0.0f, false, 0},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.text);
    const TextNumber n = ReadTextNumber(c.text);
    EXPECT_EQ(n.Value, c.value);
    if (n.Value == 0) {
      EXPECT_FALSE(std::signbit(n.Value)) << "a negative zero";
    }
    EXPECT_EQ(n.Fits, c.fits);
    EXPECT_EQ(n.Decimals, c.decimals);
  }
}

// A decimal text reads as the nearest 32-bit real, as a typed value must.
TEST(NumberText, RoundsToTheNearestReal) {
  EXPECT_EQ(ReadTextNumber("0.1").Value, 0.1f);
  EXPECT_EQ(ReadTextNumber("16777217").Value, 16777216.0f);
  EXPECT_EQ(ReadTextNumber("1234.567").Value, 1234.567f);
  EXPECT_EQ(ReadTextNumber("3.4028235E38").Value, FLT_MAX);
}

}  // namespace
}  // namespace zel

namespace zel::interactive {
namespace {

TEST(NumberText, SevenDigitsNoLeadingZeroNoTrailingZeros) {
  const struct { double value; const char* text; } cases[] = {
      {0.5, ".5"},        {20, "20"},           {-0.5, "-.5"},         {12.345f, "12.345"},
      {0.1f, ".1"},       {-99999, "-99999"},   {1234567.8, "1234568"}, {123456789, "123456800"},
      {1.0 / 3, ".3333333"}, {2.0 / 3, ".6666667"}, {1e-8, ".00000001"}, {-0.0, "0"},
      {0, "0"},           {-12.345f, "-12.345"}, {100.25, "100.25"},    {9.9999999, "10"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
  EXPECT_EQ(SignedNumberText(5), " 5");
  EXPECT_EQ(SignedNumberText(0), " 0");
  EXPECT_EQ(SignedNumberText(-2.5), "-2.5");
}

TEST(NumberText, FixDecimalsCutsNeverRounds) {
  const struct { int d; const char* in; const char* out; } cases[] = {
      {2, "3", "3.00"},     {1, "3.25", "3.2"}, {0, "3.25", "3."}, {1, "", ""},
      {3, "7", "7.000"},    {4, "7", "7"},      {0, "7", "7"},     {3, "1.5", "1.500"},
      {1, "-.99", "-.9"},   {2, "12.", "12.00"},
  };
  for (const auto& c : cases) {
    std::string t = c.in;
    EXPECT_EQ(FixDecimals(c.d, t), c.out) << c.d << " " << c.in;
    EXPECT_EQ(t, c.out) << "written back";
  }
}

TEST(NumberText, FormatNumberAlignsCutsAndTrails) {
  const struct { int w, trail, d; const char* in; const char* out; } cases[] = {
      {6, 0, 1, "-12.345", " -12.3"},
      {4, 0, 1, "12345", "1234"},
      {8, 1, 1, "0", "     0.0 "},
      {5, 0, 1, "  7 ", "  7.0"},
      {7, 0, 1, "", "       "},
      {3, 2, 0, "12.5", "12.  "},
  };
  for (const auto& c : cases) {
    std::string t = c.in;
    EXPECT_EQ(FormatNumberThenTrail(c.w, c.trail, c.d, t), c.out) << c.in;
    EXPECT_EQ(t, c.out);
  }
  std::string t = "12.345";
  EXPECT_EQ(FormatNumberTrailWithin(7, 1, 1, t), "  12.3 ");  // the trail counts within the width
  EXPECT_EQ(t, "  12.3 ");
  t = "123456789";
  EXPECT_EQ(FormatNumberTrailWithin(8, 0, 1, t), "12345678");  // cut, not rounded
  t = "  a b ";
  EXPECT_EQ(TrimText(t), "a b");
}

TEST(NumberText, ReadNumberIsTheRuleWithZeroBeyondRange) {
  const struct { const char* text; float value; } cases[] = {
      {"  1 2.5", 12.5f}, {"&H1F", 31.0f}, {"&777", 0.0f}, {"1E39", 0.0f}, {"-", 0.0f},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadNumber(c.text), c.value) << c.text;
  EXPECT_EQ(RoundToInteger(2.5), 2);
  EXPECT_EQ(RoundToInteger(3.5), 4);
  EXPECT_EQ(RoundToInteger(-1.5), -2);
}

}  // namespace
}  // namespace zel::interactive
