#include "datafile/field_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "datafile/conventional_fields.h"

namespace zel::datafile {
namespace {

TEST(FieldWriter, NumberTextAsTheSuiteShowsNumbers) {
  const struct {
    real v;
    const char* text;
  } cases[] = {
      {0.5f, ".5"},      {20.0f, "20"},       {-0.25f, "-.25"},   {12.25f, "12.25"}, {0.0f, "0"},
      {-0.0f, "0"},      {100.5f, "100.5"},   {-100.0f, "-100"},  {0.1f, ".1"},      {1e-5f, ".00001"},
      {1234567.0f, "1234567"}, {12345678.0f, "12345680"},  // seven significant digits
      {123456.7f, "123456.7"}, {-99999.0f, "-99999"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.v), c.text) << c.v;
}

// Fields as the writers use them: the layout read back, the writer's
// decimals and width.
constexpr FieldLayout kF71{"Elev", kF, 1, 7, 1};
constexpr FieldLayout kF51{"T", kF, 1, 5, 1};
constexpr FieldLayout kF41{"TLim", kF, 1, 4, 1};
constexpr FieldLayout kF40{"ElevScale", kF, 1, 4, 0};
constexpr FieldLayout kF72{"BLim", kF, 1, 7, 2};
constexpr FieldLayout kF60{"Vv", kF, 1, 6, 0};
constexpr FieldLayout kF74{"Slope", kF, 1, 7, 4};

struct WriteCase {
  real v;
  FieldLayout f;
  int decimals, columns;
  const char* text;  // nullptr: the field cannot hold the value
};

// Each written text was worked out by hand from the reading rules; every
// text is read back as well, and must give the value of its number text.
TEST(FieldWriter, ValuesReadBackAsTheNumbersShown) {
  const WriteCase cases[] = {
      {12.3f, kF71, 1, 7, "   12.3"},
      {0.0f, kF71, 1, 7, "    0.0"},
      {-0.0f, kF71, 1, 7, "    0.0"},
      {12345.6f, kF71, 1, 7, "12345.6"},   // X-Loc filling its 7 columns
      {-1234.5f, kF71, 1, 7, "-1234.5"},
      {123456.0f, kF71, 1, 7, "123456."},  // fewer padded zeros
      {123456.7f, kF71, 1, 7, "1234567"},  // the implied decimal holds the .7
      {1234567.0f, kF71, 1, 7, nullptr},   // no 7 columns read 1234567
      {1234.568f, kF71, 1, 7, nullptr},    // seven digits and a point do not fit
      {0.05f, kF71, 1, 7, "    .05"},      // more decimals than the writer's one
      {12.5f, kF51, 2, 5, "12.50"},        // an SP's times with 2 decimals
      {12.25f, kF51, 1, 5, "12.25"},       // a time with more decimals than its SP's
      {123.4f, kF51, 1, 5, "123.4"},       // times of 100 ms and more
      {100.5f, kF51, 2, 5, "100.5"},
      {100.0f, kF51, 2, 5, "100.0"},
      {100.25f, kF51, 2, 5, nullptr},
      {1234.5f, kF51, 1, 5, "12345"},
      {-100.0f, kF51, 1, 5, "-100."},      // a fudge time of -100.0
      {-12.5f, kF51, 1, 5, "-12.5"},
      {-1000.0f, kF51, 1, 5, " -1E4"},     // -1 x 10^(4-1)
      {-1234.0f, kF51, 1, 5, nullptr},
      {10.0f, kF41, 1, 4, "10.0"},         // TLim
      {123.4f, kF41, 1, 4, "1234"},
      {999.9f, kF41, 1, 4, "9999"},
      {1000.0f, kF41, 1, 4, " 1E4"},
      {1500.0f, kF41, 1, 4, "15E3"},
      {1234.0f, kF41, 1, 4, nullptr},
      {10.0f, kF40, 1, 4, "10.0"},         // plot scales
      {100.0f, kF40, 1, 4, "100."},
      {1000.0f, kF40, 1, 4, "1000"},
      {12345.0f, kF40, 1, 4, nullptr},
      {0.5f, kF72, 1, 6, "    .5"},        // BLim in 6 of its 7 columns
      {0.25f, kF72, 1, 6, "   .25"},
      {0.0f, kF72, 1, 6, "   0.0"},
      {-0.12345f, kF72, 1, 6, "-.12345"},  // needs the whole field
      {1500.0f, kF60, 0, 6, "  1500"},     // velocities: whole, no point
      {0.0f, kF60, 0, 6, "     0"},
      {1500.5f, kF60, 0, 6, "1500.5"},
      {123456.0f, kF60, 0, 6, "123456"},
      {1234567.0f, kF60, 0, 6, nullptr},
      {0.0125f, kF74, 1, 7, "  .0125"},    // datum slope
      {-0.00125f, kF74, 1, 7, "-.00125"},
      {1e-9f, kF71, 1, 7, "   1E-8"},
      {std::numeric_limits<real>::quiet_NaN(), kF71, 1, 7, nullptr},
      {std::numeric_limits<real>::infinity(), kF71, 1, 7, nullptr},
  };
  for (const auto& c : cases) {
    const auto text = RealFieldText(c.v, c.f, c.decimals, c.columns);
    SCOPED_TRACE(std::string(c.f.name) + " " + std::to_string(c.v));
    if (!c.text) {
      EXPECT_FALSE(text) << '"' << *text << '"';
      continue;
    }
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, c.text);
    std::size_t pos = 0;
    real back = 0;
    std::string field = *text;
    field.resize(static_cast<std::size_t>(c.f.width), ' ');
    ASSERT_TRUE(ReadRealField(field, pos, c.f.width, c.f.decimals, back));
    EXPECT_EQ(back, std::strtof(NumberText(c.v).c_str(), nullptr));
  }
}

TEST(FieldWriter, IntegersRightAlignedOrRefused) {
  const struct {
    long v;
    int columns;
    const char* text;
  } cases[] = {
      {3, 3, "  3"}, {6, 2, " 6"}, {-6, 2, "-6"}, {10, 2, "10"}, {-10, 2, nullptr}, {0, 1, "0"}, {12, 1, nullptr},
  };
  for (const auto& c : cases) {
    const auto text = IntFieldText(c.v, c.columns);
    if (c.text) EXPECT_EQ(text.value_or("<none>"), c.text) << c.v;
    else EXPECT_FALSE(text) << c.v;
  }
}

}  // namespace
}  // namespace zel::datafile
