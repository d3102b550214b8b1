#include "datafile/conventional_fields.h"

#include <gtest/gtest.h>

#include <string>

namespace zel::datafile {
namespace {

struct RealCase {
  const char* field;
  int w, d;
  bool ok;
  real value;
};

// Fw.d fields as they stand in data-file columns.
TEST(ConventionalFields, RealFieldsReadAsTheFilesWereWritten) {
  const RealCase cases[] = {
      {"12   ", 5, 1, true, 1.2f},        // digits then blanks: implied decimal
      {"  125", 5, 1, true, 12.5f},
      {"12.25", 5, 1, true, 12.25f},      // a point overrides d
      {" 12.25", 6, 1, true, 12.25f},
      {"  1500", 6, 0, true, 1500.0f},
      {"     ", 5, 1, true, 0.0f},        // all blank
      {"", 7, 1, true, 0.0f},             // beyond the end of a short line
      {"-12.5", 5, 1, true, -12.5f},
      {"+ 1 5", 5, 1, true, 1.5f},        // blanks inside are ignored
      {"\t 125", 5, 1, true, 12.5f},      // so are tabs
      {"1.5E2", 5, 1, true, 150.0f},
      {"1.5d2", 5, 1, true, 150.0f},
      {" 15E1", 5, 1, true, 15.0f},       // implied decimal, then exponent
      {"15E-1", 5, 0, true, 1.5f},
      {"   -.", 5, 1, true, 0.0f},        // sign and point without digits
      {"  .25", 5, 2, true, 0.25f},
      {"   5", 4, 0, true, 5.0f},
      {"0.1", 3, 0, true, 0.1f},          // correctly rounded to 32 bits
      {"1.2.3", 5, 1, false, 0},          // second point
      {"--1.0", 5, 1, false, 0},          // second sign
      {" 12a ", 5, 1, false, 0},          // a letter
      {"1.5E ", 5, 1, false, 0},          // exponent without digits
      {"   E5", 5, 1, false, 0},          // exponent without a number
      {"9E99 ", 5, 1, false, 0},          // beyond the 32-bit range
  };
  for (const auto& c : cases) {
    std::size_t pos = 0;
    real v = -777.0f;
    EXPECT_EQ(ReadRealField(c.field, pos, c.w, c.d, v), c.ok) << '"' << c.field << '"';
    if (c.ok) EXPECT_EQ(v, c.value) << '"' << c.field << '"';
    else EXPECT_EQ(v, -777.0f) << '"' << c.field << '"';
    EXPECT_EQ(pos, static_cast<std::size_t>(c.w)) << '"' << c.field << '"';
  }
}

struct IntCase {
  const char* field;
  int w;
  bool ok;
  long value;
};

TEST(ConventionalFields, IntegerFields) {
  const IntCase cases[] = {
      {"  3", 3, true, 3},   {" 1 2", 4, true, 12}, {"", 1, true, 0},     {" ", 1, true, 0},
      {"-6", 2, true, -6},   {"+3", 2, true, 3},    {"-", 1, true, 0},    {"\t12", 3, true, 12},
      {"1.0", 3, false, 0},  {"1a", 2, false, 0},   {"1-", 2, false, 0},  {"E1", 2, false, 0},
  };
  for (const auto& c : cases) {
    std::size_t pos = 0;
    long v = -777;
    EXPECT_EQ(ReadIntField(c.field, pos, c.w, v), c.ok) << '"' << c.field << '"';
    EXPECT_EQ(v, c.ok ? c.value : -777) << '"' << c.field << '"';
  }
}

// A comma ends a field early and the next field starts right after it;
// in a text field it is a character like any other.
TEST(ConventionalFields, CommaEndsANumericFieldEarly) {
  ConventionalLine line("12,3,  7.5,A,B");
  EXPECT_EQ(line.Int(3), 12);
  EXPECT_EQ(line.Int(3), 3);
  EXPECT_EQ(line.Real(7, 1), 7.5f);
  EXPECT_EQ(line.Text(3), "A,B");
  EXPECT_EQ(line.Int(5), 0);  // past the end of the line
}

TEST(ConventionalFields, TextFieldsKeepBlanksAndPadShortLines) {
  ConventionalLine line("F  A 100");
  EXPECT_EQ(line.Char(), 'F');
  line.Skip(2);
  EXPECT_EQ(line.Char(), 'A');
  EXPECT_EQ(line.NextColumn(), 5u);
  EXPECT_EQ(line.Text(6), " 100  ");
  EXPECT_EQ(line.Char(), ' ');
}

TEST(ConventionalFields, MalformedFieldThrowsWithWhatWasFound) {
  ConventionalLine line("F  A  100.0   -5.x");
  line.Skip(4);
  EXPECT_EQ(line.Real(7, 1), 100.0f);
  try {
    line.Real(7, 1);
    FAIL() << "no FieldError";
  } catch (const FieldError& e) {
    EXPECT_NE(std::string(e.what()).find("   -5.x"), std::string::npos) << e.what();
  }
  ConventionalLine big("99999");
  EXPECT_THROW(big.Int(5), FieldError);  // beyond a 16-bit count
}

}  // namespace
}  // namespace zel::datafile
