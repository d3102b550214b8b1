#include "datafile/record_layout.h"

#include <gtest/gtest.h>

#include <span>

namespace zel::datafile {
namespace {

// The last column of a record whose fields follow one another from
// column 1 without gap or overlap; 0 when they do not.
int LastColumn(std::span<const FieldLayout> fields) {
  int next = 1;
  for (const auto& f : fields) {
    if (f.column != next) return 0;
    next += f.width;
  }
  return next - 1;
}

// Every table runs from column 1 to the record's stated width: control 80,
// spread 20, SP 42; an override record 1 + 12 per spread (61 for 5); a
// geophone record 25 + 7 per SP (74 for 7).
TEST(RecordLayout, FieldsTileEachRecord) {
  EXPECT_EQ(LastColumn(kControlRecord), 80);
  EXPECT_EQ(LastColumn(kSpreadRecord), 20);
  EXPECT_EQ(LastColumn(kSpRecord), 42);
  EXPECT_EQ(LastColumn(std::span(kGeoRecord).first(5)), 25);
  EXPECT_EQ(LastColumn(std::span(kOverrideRecord).first(1)), 1);
  const auto vv = OverrideField::Vv, vh = OverrideField::Vh;
  EXPECT_EQ(Layout(vv, 1).column, 2);
  EXPECT_EQ(Layout(vv, 5).column, 50);
  EXPECT_EQ(Layout(vh, 5).column + Layout(vh, 5).width - 1, 61);
  for (int s = 1; s < kSpreadLimit; ++s)  // each pair follows the one before
    EXPECT_EQ(Layout(vh, s).column + Layout(vh, s).width, Layout(vv, s + 1).column) << s;
  const auto t = GeoField::T, blank = GeoField::BlankT, l = GeoField::L;
  EXPECT_EQ(Layout(l, 7).column, 74);
  for (int k = 1; k <= kSpLimit; ++k) {
    EXPECT_EQ(Layout(t, k).column, 7 * k + 19) << k;
    EXPECT_EQ(Layout(l, k).column, 7 * k + 25) << k;
    EXPECT_EQ(Layout(blank, k).column, Layout(t, k).column + Layout(t, k).width) << k;
  }
}

TEST(RecordLayout, ImpliedDecimalsAndFreeFieldItems) {
  const struct {
    FieldLayout f;
    int column, width, decimals;
  } fields[] = {
      {Layout(ControlField::ElevScale), 9, 4, 0},  {Layout(ControlField::Datum2XLoc), 45, 7, 1},
      {Layout(ControlField::Slope), 52, 7, 4},     {Layout(ControlField::Intcpt), 59, 7, 1},
      {Layout(ControlField::BLim), 66, 7, 2},      {Layout(ControlField::TLim), 73, 4, 1},
      {Layout(SpreadField::XShift), 8, 11, 1},     {Layout(SpField::FudgeT), 36, 5, 1},
      {Layout(OverrideField::Vh, 2), 20, 6, 0},    {Layout(GeoField::T, 3), 40, 5, 1},
  };
  for (const auto& c : fields) {
    EXPECT_EQ(c.f.column, c.column) << c.f.name;
    EXPECT_EQ(c.f.width, c.width) << c.f.name;
    EXPECT_EQ(c.f.decimals, c.decimals) << c.f.name;
  }
  // The Free-Field form carries the spread record's symbol, not the spread
  // letter of SP and geophone lines, and no blank columns.
  EXPECT_TRUE(Layout(SpreadField::SpreadSymbol).InFreeField());
  EXPECT_FALSE(Layout(SpField::SpreadSymbol).InFreeField());
  EXPECT_FALSE(Layout(GeoField::SpreadSymbol).InFreeField());
  EXPECT_FALSE(Layout(SpField::Blank41).InFreeField());
  EXPECT_TRUE(Layout(SpField::SpSymbol).InFreeField());
}

}  // namespace
}  // namespace zel::datafile
