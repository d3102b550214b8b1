// Spread slots: copies that leave nothing of the slot copied over, counts
// lowered and raised again, deletion of spread 1 and its velocities.
#include "editor/screens/spread_slots.h"

#include "interactive/shots/sp_slots.h"

#include <gtest/gtest.h>

#include "editor/screens/test_survey.h"

namespace zel::editor {
namespace {

TEST(SpreadSlots, CopyTakesEverySpGeophoneAndLayerPlace) {
  auto d = SmallSurvey();
  SpreadItems& s = d->spreads;
  // Slot 1 holds data in SP 2 and geophone 6 places that spread B lacks.
  CopySpread(*d, 1, 2);
  EXPECT_EQ(s.NumSps(1), 1);
  EXPECT_EQ(s.SpSymbol(2, 1), " ");
  EXPECT_FLOAT_EQ(s.ArrivalTime(3, 2, 1), 0);
  EXPECT_EQ(s.LayerNo(3, 2, 1), 0);
  EXPECT_FLOAT_EQ(s.GeoXLoc(1, 1), 60);
  EXPECT_EQ(d->display.GeoLines(51), d->display.GeoLines(101));
  EXPECT_FLOAT_EQ(d->problem.Vv(1, 2), 1000);  // spread B's own velocity
  EXPECT_EQ(d->problem.Vh(1, 2), kNoValue);
}

// A lowered count keeps the dropped places until the data set is written:
// raised again, the count brings them back; DropPlacesBeyondCounts (the
// writer's) empties them, and a count raised after it brings empty places.
TEST(SpreadSlots, DroppedPlacesKeptUntilWritten) {
  auto d = SmallSurvey();
  SpreadItems& s = d->spreads;
  SetSpreadCounts(*d, 1, 1, 4);
  EXPECT_EQ(d->display.GeoLines(55), " 5" + std::string(85, ' '));
  SetSpreadCounts(*d, 1, 2, 6);
  EXPECT_EQ(s.SpSymbol(2, 1), "2");
  EXPECT_FLOAT_EQ(s.ArrivalTime(5, 2, 1), 12.25f);
  EXPECT_FLOAT_EQ(s.GeoXLoc(5, 1), 40);
  EXPECT_EQ(d->display.GeoLines(55).substr(24, 16), "  50.0 1 12.25 2");
  SetSpreadCounts(*d, 1, 1, 4);
  DropPlacesBeyondCounts(*d);
  SetSpreadCounts(*d, 1, 2, 6);
  EXPECT_EQ(s.SpSymbol(2, 1), " ");
  EXPECT_EQ(s.EndSp(2, 1), " ");
  EXPECT_EQ(s.SpXLoc(2, 1), kNoValue);
  for (int g = 1; g <= 6; ++g) EXPECT_FLOAT_EQ(s.ArrivalTime(g, 2, 1), 0) << g;
  EXPECT_FLOAT_EQ(s.ArrivalTime(5, 1, 1), 0);
  EXPECT_EQ(s.GeoXLoc(5, 1), kNoValue);
  EXPECT_FLOAT_EQ(s.ArrivalTime(4, 1, 1), 40);
  // The display line: no X-Loc as blanks, the empty SP's cell.
  EXPECT_EQ(d->display.GeoLines(55).substr(0, 40), " 5     0.0           0.0   0.0 0   0.0 0");
}

TEST(SpreadSlots, DeletingSpread1KeepsWhatZelmoUsedForTheSpreadLeft) {
  const struct {
    const char* name;
    real vv2, vh2;     // spread 2's own velocities of layer 2
    real wantVv, wantVh;
  } cases[] = {
      {"own velocities stay", 1000, kNoValue, 1000, kNoValue},
      {"none of its own: spread 1's", kNoValue, kNoValue, 900, 950},
      {"own Vh only: Vv from spread 1", 0, 990, 900, 990},
  };
  for (const auto& c : cases) {
    auto d = SmallSurvey();
    d->problem.Vv(2, 2) = c.vv2;
    d->problem.Vh(2, 2) = c.vh2;
    d->SpreadIndex = 2;
    DeleteSpreadSlot(*d, 1);
    EXPECT_EQ(d->problem.NumSpreads, 1) << c.name;
    EXPECT_EQ(d->SpreadIndex, 1) << c.name;
    EXPECT_EQ(d->spreads.SpreadSymbol(1), "B") << c.name;
    EXPECT_EQ(d->spreads.SpreadSymbol(2), " ") << c.name;
    EXPECT_EQ(d->spreads.NumGeos(2), 0) << c.name;
    EXPECT_FLOAT_EQ(d->problem.Vv(1, 2), c.wantVv) << c.name;
    EXPECT_FLOAT_EQ(d->problem.Vh(1, 2), c.wantVh) << c.name;
    EXPECT_EQ(d->problem.Vv(2, 2), kNoValue) << c.name;
  }
}

TEST(SpreadSlots, InsertionShiftsTheSpreadsUp) {
  auto d = SmallSurvey();
  InsertSpreadSlot(*d, 1, "C");
  const SpreadItems& s = d->spreads;
  EXPECT_EQ(d->problem.NumSpreads, 3);
  EXPECT_EQ(s.SpreadSymbol(1) + s.SpreadSymbol(2) + s.SpreadSymbol(3), "CAB");
  EXPECT_EQ(s.NumSps(1), 0);
  EXPECT_FLOAT_EQ(s.ArrivalTime(1, 2, 2), 52.25f);
  EXPECT_FLOAT_EQ(d->problem.Vv(1, 2), 900);  // spread 1 keeps the layer's marker
  EXPECT_FLOAT_EQ(d->problem.Vv(2, 2), 900);
  EXPECT_FLOAT_EQ(d->problem.Vv(3, 2), 1000);
}

}  // namespace
}  // namespace zel::editor
