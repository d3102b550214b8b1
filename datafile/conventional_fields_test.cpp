#include "datafile/conventional_fields.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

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

// Every real field reads as the C library's correctly rounded conversion
// of the same decimal value: fields of every length of digits, with and
// without a point, with exponents, near 2^24 and at the powers of ten
// where the quick exact route stops.
TEST(ConventionalFields, RealFieldsRoundAsTheCLibraryDoes) {
  std::uint32_t seed = 77;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
  };
  std::vector<std::string> fields = {"16777216", "16777217", "16777218", "167772165", "1677721.7",
                                     "33554431", ".0000000001", "1E10", "1E11", "9999999999",
                                     "1.000000000", "-0.0", "-0", "0.3E-10", "7E-11"};
  for (int i = 0; i < 20000; ++i) {
    std::string field = next() % 4 == 0 ? "-" : "";
    const int digits = 1 + static_cast<int>(next() % 10);
    std::string run;
    for (int k = 0; k < digits; ++k) run += static_cast<char>('0' + next() % 10);
    if (next() % 3 != 0) run.insert(next() % (run.size() + 1), ".");
    field += run;
    if (next() % 5 == 0) field += "E" + std::to_string(static_cast<int>(next() % 25) - 12);
    fields.push_back(field);
  }
  for (const std::string& field : fields) {
    for (int d = 0; d <= 3; ++d) {
      // The decimal value the field stands for, as the C library reads it.
      std::string decimal = field;
      if (decimal.find('.') == std::string::npos) {
        const std::size_t e = decimal.find('E');
        const long exponent = e == std::string::npos ? 0 : std::stol(decimal.substr(e + 1));
        decimal = decimal.substr(0, e) + "e" + std::to_string(exponent - d);
      }
      const float expected = std::strtof(decimal.c_str(), nullptr);
      std::size_t pos = 0;
      real v = 0;
      ASSERT_TRUE(ReadRealField(field, pos, static_cast<int>(field.size()), d, v)) << field;
      EXPECT_EQ(std::bit_cast<std::uint32_t>(v), std::bit_cast<std::uint32_t>(expected))
          << '"' << field << "\" with " << d << " implied decimals: " << v << " against " << expected;
    }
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
