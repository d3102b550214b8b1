// The exact SP data: the Dist limit, the refusals, the checks on leaving,
// the X-Locs, the default SP elevations and the end SPs.
#include "input/exact_data.h"

#include <gtest/gtest.h>

#include "interactive/testing/test_screen.h"
#include "input/geometry.h"
#include "input/test_input.h"

namespace zel::input {
namespace {

// Spread A of 24 geophones at spacing 20 from X-Loc 0, and SPs placed on
// the ruler at the given positions.
std::unique_ptr<InputData> SpreadWithSps(const std::vector<int>& positions) {
  auto d = ReadyData();
  d->spreads.NumGeos(1) = 24;
  d->spreads.GeoXLoc(1, 1) = 0;
  FillSpread(*d, 20, 100);
  d->spreads.NumSps(1) = static_cast<int16>(positions.size());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const int k = static_cast<int>(i) + 1, p = positions[i];
    d->spreads.SpSymbol(k, 1) = std::string(1, static_cast<char>('A' + i));
    d->work.SpRulerPos(k) = static_cast<int16>(p);
    const int g = std::clamp((p + 3) / 8, 1, 24);
    d->work.SpRefGeo(k) = static_cast<int16>(g);
    d->work.SpSide(k) = p > 8 * g || (g == 24 && p == 192) ? "RIGHT" : "LEFT";
    d->work.SpRuler[p - 1] = d->spreads.SpSymbol(k, 1)[0];
  }
  return d;
}

struct Exact {
  std::unique_ptr<InputData> d;
  bool ended = false;
};

Exact RunExact(pc::MemoryMachine& pc, const std::vector<int>& positions, const std::string& keys,
             int soundMode = -1) {
  Exact e;
  e.d = SpreadWithSps(positions);
  e.d->shared.install.SoundMode = static_cast<int16>(soundMode);
  TypeScript(pc, keys);
  e.ended = interactive::RunUntilKeysRunOut([&] { EnterExactShotpointData(*e.d); });
  return e;
}

TEST(ExactData, ScreenLayout) {
  pc::MemoryMachineScope pc;
  const Exact e = RunExact(*pc, {26}, "");
  ASSERT_FALSE(e.ended);
  ExpectInputScreen("exact_data.txt");
  EXPECT_EQ(interactive::SpanAttribute(15, 21, 20), 0x0F);  // the Dist prompt asked
  EXPECT_EQ(interactive::SpanAttribute(15, 46, 4), 0x70);   // "____" in the bar colours
  EXPECT_EQ(interactive::SpanAttribute(11, 33, 3), 0x0F);   // caret to the SP, right of it
  EXPECT_EQ(interactive::SpanAttribute(9, 32, 2), 0x0F);    // geophone 3's number
}

TEST(ExactData, DistLimitAndFieldRanges) {
  const struct {
    std::vector<int> positions;
    const char* keys;
    bool ended;
    const char* message;  // on row 23 when not ended
  } cases[] = {
      // Right of geophone 3 (between 3 and 4): at most the gap's 20.
      {{26}, "20.5{Enter}", false, " Dist MUST be in the range 0 to 20. Please try again. "},
      {{26}, "20{Esc}", true, ""},
      // Beyond the first geophone: up to 99999.
      {{3}, "99999{Esc}", true, ""},
      {{3}, "100000{Esc}", false, " Dist MUST be in the range 0 to 99999. Please try again. "},
      {{26}, "5{Enter}15001{Enter}", false,
       " Elevation MUST be in the range -1000 to 15000. Please try again. "},
      {{26}, "5{Down}{Down}{Down}-11{Esc}", false,
       " Depth MUST be in the range -10 (air shot) to 1,000. Please try again. "},
      {{26}, "5{Down}{Down}{Down}{Down}1001{Esc}", false,
       " Uphole time MUST be in the range 0-1,000. Please try again. "},
      {{26}, "{Esc}", false, " Sorry, but you can't Esc until you enter Dist at every SP. "},
      // An unset Dist left unset is no error until Esc.
      {{26}, "{Down}{Up}{Esc}", false,
       " Sorry, but you can't Esc until you enter Dist at every SP. "},
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    const Exact e = RunExact(*pc, c.positions, c.keys);
    EXPECT_EQ(e.ended, c.ended) << c.keys;
    if (!e.ended) {
      EXPECT_NE(Row(23).find(c.message), std::string::npos) << c.keys << Row(23);
    }
  }
}

// The Dist field of an SP right of geophone 3: Backspace does nothing on
// an unset Dist; keys of no number, "?" among them, peep; a point after
// the decimal is ignored silently.
TEST(ExactData, DistFieldKeys) {
  const struct {
    const char* keys;
    bool ended;
    real dist;
    int peeps;
  } cases[] = {
      {"{Bksp}{Esc}", false, kNoValue, 1},  // Esc refused: no Dist yet
      {"1a?5{Esc}", true, 15, 2},
      {"1.2.{Bksp}5{Esc}", true, 1.5f, 0},
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    const Exact e = RunExact(*pc, {26}, c.keys, 0);  // every refusal one peep
    EXPECT_EQ(e.ended, c.ended) << c.keys;
    EXPECT_FLOAT_EQ(e.d->work.SpDist(1), c.dist) << c.keys;
    EXPECT_EQ(static_cast<int>(pc->Tones().size()), c.peeps) << c.keys;
  }
}

TEST(ExactData, StoredTextsXLocsAndEndShotpoints) {
  pc::MemoryMachineScope pc;
  // A left of geophone 1, B right of geophone 12, C right of geophone 24.
  const Exact e = RunExact(*pc, {3, 99, 197},
                           "5{Down}12.{Down}{Down}{Down}{Bksp}{Bksp}{Bksp}{Right}{Up}{Up}{Up}{Up}"
                           "7.5{Right}{End}30{Esc}");
  ASSERT_TRUE(e.ended);
  const InputData& d = *e.d;
  EXPECT_FLOAT_EQ(d.spreads.SpXLoc(1, 1), -5);
  EXPECT_FLOAT_EQ(d.spreads.SpXLoc(2, 1), 227.5f);
  EXPECT_FLOAT_EQ(d.spreads.SpXLoc(3, 1), 490);
  EXPECT_FLOAT_EQ(d.spreads.GeoXLoc(24, 1), 460);
  EXPECT_FLOAT_EQ(d.spreads.SpElev(1, 1), 12);       // "12." stores 12
  EXPECT_EQ(d.inputSpreads.SpElevText(1, 1), "    12.0");
  EXPECT_EQ(d.inputSpreads.UpholeTimeText(1, 1), "     0.0");  // emptied by Backspace: kept
  EXPECT_EQ(d.inputSpreads.LeftEndSp(1), 1);
  EXPECT_EQ(d.inputSpreads.RightEndSp(1), 3);
}

TEST(ExactData, OrderCheck) {
  pc::MemoryMachineScope pc;
  // A right of geophone 12 by 15, B left of geophone 13 by 15: B before A.
  const Exact e = RunExact(*pc, {99, 101}, "15{Right}15{Esc}");
  ASSERT_FALSE(e.ended);
  EXPECT_NE(Row(24).find(" Dist of SP A and SP B are NOT consistent with SP positions. "),
            std::string::npos)
      << Row(24);
  EXPECT_NE(Row(25).find("You MUST change the Dist of either SP A or SP B."), std::string::npos);
  EXPECT_FLOAT_EQ(e.d->spreads.SpXLoc(1, 1), 235);  // computed all the same
  EXPECT_FLOAT_EQ(e.d->spreads.SpXLoc(2, 1), 225);
  EXPECT_EQ(e.d->inputSpreads.LeftEndSp(1), 0);
}

TEST(ExactData, DefaultElevations) {
  pc::MemoryMachineScope pc;
  auto d = SpreadWithSps({3, 39, 41, 197});
  for (int g = 1; g <= 24; ++g) d->spreads.GeoElev(g, 1) = 100.0f + g;
  DefaultSpElevations(*d);
  EXPECT_FLOAT_EQ(d->spreads.SpElev(1, 1), 101);    // left of geophone 1
  EXPECT_FLOAT_EQ(d->spreads.SpElev(2, 1), 104.5f);  // left of 5: mean of 4 and 5
  EXPECT_FLOAT_EQ(d->spreads.SpElev(3, 1), 105.5f);  // right of 5: mean of 5 and 6
  EXPECT_FLOAT_EQ(d->spreads.SpElev(4, 1), 124);     // right of the last
  EXPECT_EQ(d->inputSpreads.SpElevText(2, 1), "104.5");
}

TEST(ExactData, EndShotpoints) {
  // Geophones at 0, 20, ..., 460: geophone 2 at 20, geophone 23 at 440.
  const struct { std::vector<float> x; int left, right; } cases[] = {
      {{-10, 230, 470}, 1, 3},
      {{0, 100}, 1, 0},      // on geophone 1; nothing at or beyond 440
      {{10, 15}, 2, 0},      // none at or left of 0: the last at or left of 20
      {{440, 460}, 0, 2},    // none left of geophone 23
      {{230}, 0, 0},
      {{-20, -10, 480}, 2, 3},
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc;
    auto d = SpreadWithSps({});
    d->spreads.NumSps(1) = static_cast<int16>(c.x.size());
    for (int g = 2; g <= 24; ++g) d->spreads.GeoXLoc(g, 1) = 20.0f * (g - 1);
    for (std::size_t k = 0; k < c.x.size(); ++k) d->spreads.SpXLoc(k + 1, 1) = c.x[k];
    MarkEndShotpoints(*d);
    EXPECT_EQ(d->inputSpreads.LeftEndSp(1), c.left) << c.x[0];
    EXPECT_EQ(d->inputSpreads.RightEndSp(1), c.right) << c.x[0];
  }
}

}  // namespace
}  // namespace zel::input
