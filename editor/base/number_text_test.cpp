// The number text, the fixed-decimal field texts and the number rule.
#include "editor/base/number_text.h"

#include <gtest/gtest.h>

namespace zel::editor {
namespace {

TEST(NumberText, SevenDigitsNoLeadingZeroNoTrailingZeros) {
  const struct { double value; const char* text; } cases[] = {
      {0.5, ".5"},        {20, "20"},           {-0.5, "-.5"},         {12.345f, "12.345"},
      {0.1f, ".1"},       {-99999, "-99999"},   {1234567.8, "1234568"}, {123456789, "123456800"},
      {1.0 / 3, ".3333333"}, {2.0 / 3, ".6666667"}, {1e-8, ".00000001"}, {-0.0, "0"},
      {0, "0"},           {-12.345f, "-12.345"}, {100.25, "100.25"},    {9.9999999, "10"},
  };
  // The table pins both ends of the seven-digit rule: 1234567.8 is rounded to "1234568", while
  // 123456789 keeps its length with zeros, "123456800", and gets no exponent. Rounding can also
  // carry through all digits, as 9.9999999 to "10".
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
  // Cutting and rounding part at "-.99" with one decimal: the cut gives "-.9", rounding would give
  // -1. With 4 decimals, "7" stays as it is, because a point is added for 1 to 3 decimals only.
  for (const auto& c : cases) {
    std::string t = c.in;
    EXPECT_EQ(FixDecimals(c.d, t), c.out) << c.d << " " << c.in;
    // The returned reference was compared above; this checks that the caller's own string has
    // changed too.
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
  // For "-12.345" in width 6 the cut to one decimal leaves the five characters "-12.3", so one
  // blank goes in front. "12.5" without decimals keeps its point, "12.", and gets two trailing
  // blanks.
  for (const auto& c : cases) {
    std::string t = c.in;
    EXPECT_EQ(FormatNumber(c.w, c.trail, c.d, t), c.out) << c.in;
    EXPECT_EQ(t, c.out);
  }
  std::string t = "  a b ";
  // Outer blanks go and the inner one stays.
  EXPECT_EQ(TrimText(t), "a b");
}

TEST(NumberText, NumberRule) {
  const struct { const char* text; double value; } cases[] = {
      {"", 0},          {"-", 0},         {"abc", 0},      {"  1 2.5", 12.5},
      {"12abc", 12},    {"1.5E2", 150},   {"1.5d+1", 15},  {"&H1F", 31},
      {"&O17", 15},     {".5.", .5},      {"1e", 1},       {"- 3", -3},
      {"\t4\r\n", 4},   {"+.25", .25},    {"1-2", 1},
  };
  // Reading ends without an error at the first character that does not fit: "1-2" gives 1 and
  // ".5." gives .5, while a blank inside "- 3" is skipped.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ReadNumber(c.text), c.value) << c.text;
  // 2.5 going down and 3.5 going up tells halves-to-even from plain rounding up, which would give
  // 3 for the first.
  EXPECT_EQ(RoundToInteger(2.5), 2);
  EXPECT_EQ(RoundToInteger(3.5), 4);
  EXPECT_EQ(RoundToInteger(-1.5), -2);
}

}  // namespace
}  // namespace zel::editor
