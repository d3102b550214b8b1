// The order of the arrival curves at each geophone: earliest first, holes
// where a curve has no arrival, estimated times for ranking the holes.
#include "interactive/plot/curve_order.h"

#include <gtest/gtest.h>

#include <vector>

namespace zel::interactive {
namespace {

struct OrderCase {
  const char* what;
  std::vector<real> geoX, spX, fudge;
  std::vector<std::vector<real>> time;      // [geophone][SP], 0 = no arrival
  std::vector<std::vector<int>> expected;   // [geophone][place]
};

SpreadTimes Times(const OrderCase& c) {
  SpreadTimes t;
  t.numGeos = static_cast<int>(c.geoX.size());
  t.numSps = static_cast<int>(c.spX.size());
  for (int g = 1; g <= t.numGeos; ++g) t.geoX[g] = c.geoX[g - 1];
  for (int k = 1; k <= t.numSps; ++k) {
    t.spX[k] = c.spX[k - 1];
    t.fudge[k] = c.fudge[k - 1];
    for (int g = 1; g <= t.numGeos; ++g) t.time[g][k] = c.time[g - 1][k - 1];
  }
  return t;
}

TEST(CurveOrder, PlacesCountFromTheEarliestCurveWithHoles) {
  const std::vector<OrderCase> cases = {
      {"every arrival present: by time at each geophone",
       {0, 10, 20}, {-5, 25}, {0, 0},
       {{5, 30}, {15, 20}, {30, 6}},
       {{1, 2}, {1, 2}, {2, 1}}},
      {"equal times: the lower-numbered SP first",
       {0, 10}, {-5, 15}, {0, 0},
       {{8, 8}, {12, 4}},
       {{1, 2}, {2, 1}}},
      {"fudge is added before the times are compared",
       {0, 10}, {-5, -5}, {5, 0},
       {{10, 12}, {20, 18}},
       {{2, 1}, {2, 1}}},
      {"a hole ranked by the line through the arrivals on either side",
       {0, 10, 20, 30}, {-5, -10}, {0, 0},
       {{5, 8}, {10, 0}, {15, 20}, {20, 25}},  // SP 2 at geophone 2: 20 - 12 / 2 = 14
       {{1, 2}, {1, 0}, {1, 2}, {1, 2}}},
      {"a hole ranked earlier than the arrival present",
       {0, 10, 20, 30}, {-5, -10}, {0, 0},
       {{5, 2}, {10, 0}, {15, 6}, {20, 7}},    // estimate 4, before SP 1's 10
       {{2, 1}, {0, 1}, {2, 1}, {2, 1}}},
      {"at geophone 1 the two nearest above give the estimate",
       {0, 10, 20, 30}, {-5, -10}, {0, 0},
       {{5, 0}, {10, 8}, {15, 14}, {20, 30}},  // 14 - 6 * 20 / 10 = 2: before SP 1's 5
       {{0, 1}, {2, 1}, {2, 1}, {1, 2}}},
      {"the upward search stops short of the last geophone: the two below extrapolate",
       {0, 10, 20, 30}, {-5, -10}, {0, 0},
       {{10, 1}, {10, 6}, {10, 0}, {10, 7}},  // 1 + 5 * 2 = 11, not 6.5
       {{2, 1}, {2, 1}, {1, 0}, {2, 1}}},
      {"one arrival is too few to estimate: the hole is the last place",
       {0, 10}, {-5, -10}, {0, 0},
       {{5, 1}, {10, 0}},
       {{2, 1}, {1, 0}}},
      {"two arrivals at one X-Loc give no line: the last place",
       {0, 0, 10}, {-5, -10}, {0, 0},
       {{5, 1}, {6, 2}, {10, 0}},
       {{2, 1}, {2, 1}, {1, 0}}},
      {"an SP at the geophone without an arrival there counts as time 0",
       {0, 10, 20}, {-5, 10}, {0, 0},
       {{5, 4}, {10, 0}, {15, 4}},
       {{2, 1}, {0, 1}, {2, 1}}},
  };
  for (const OrderCase& c : cases) {
    const SpreadTimes t = Times(c);
    const CurveOrderTable order = BuildCurveOrder(t);
    for (int g = 1; g <= t.numGeos; ++g) {
      std::vector<int> got;
      for (int place = 1; place <= t.numSps; ++place) got.push_back(order(g, place));
      EXPECT_EQ(got, c.expected[g - 1]) << c.what << ", geophone " << g;
    }
  }
}

}  // namespace
}  // namespace zel::interactive
