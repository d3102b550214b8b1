/*
 * Seeds a Model with leftovers of an earlier problem, runs InitProblem once and checks both sides
 * of its contract: per-problem arrays and flags are reset, while input geophone arrays, scales and
 * the spread count stay as they were set.
 */
#include <gtest/gtest.h>

#include <memory>

#include "interpretation/run/model.h"

namespace zel {
namespace {

// A problem starts from the same state whatever the previous one left.
TEST(InitProblem, ClearsPerProblemStateAndKeepsCarriedFields) {
  auto m = std::make_unique<Model>();
  m->UnitLabel(2) = ' ';
  m->UnitLabel(3) = 'm';
  m->PauseOn = 't';
  m->SpSourceLayer(3, 2) = 4;
  m->ArrivalTime(5, 3, 2) = 12.5f;
  m->GeoXLoc(5, 2) = 40.0f;  // input geophone arrays carry over
  m->NumSpreads = 3;
  m->TimeScale = 2.0f;
  InitProblem(*m);
  EXPECT_EQ(m->UnitLabel(1), ' ');
  EXPECT_EQ(m->UnitLabel(2), 'f');
  EXPECT_EQ(m->UnitLabel(3), 't');
  EXPECT_EQ(m->PauseOn, ' ');
  // Source layers reset to 1, not 0, so every slot is compared, not just the (3, 2) changed above.
  for (int s = 1; s <= kSpreadLimit; ++s)
    for (int p = 1; p <= kSpLimit; ++p) EXPECT_EQ(m->SpSourceLayer(p, s), 1);
  EXPECT_EQ(m->ArrivalTime(5, 3, 2), 0.0f);
  EXPECT_EQ(m->GeoXLoc(5, 2), 40.0f);
  EXPECT_EQ(m->NumSpreads, 3);
  EXPECT_EQ(m->TimeScale, 2.0f);
  EXPECT_EQ(m->Sentinel, 999999.0f);
  EXPECT_EQ(m->PlotSymbols(6), '*');
  EXPECT_EQ(m->SpPointMark(7, 5, 4, 2), ' ');
  EXPECT_EQ(m->ResumeRayTrace, 'n');
  EXPECT_EQ(m->IterateFlag, 'n');
}

}  // namespace
}  // namespace zel
