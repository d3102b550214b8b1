// Code page 437 shown as Unicode: every code, 0-31 included.
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace zel::pc {
namespace {

// Checks the code page tables and the text conversions built on them. A hand-written table pins
// glyphs in both directions, a sweep over the codes shows that glyphs are distinct and map back,
// and short texts exercise the UTF-8 encoder and decoder, including a character the code page
// lacks.
TEST(Cp437, ShowsTheCharactersTheScreensUse) {
  struct Glyph {
    int code;
    char32_t shown;
  };
  const Glyph table[] = {
      {1, U'☺'},  {3, U'♥'},  {7, U'•'},  {15, U'☼'},  {16, U'►'}, {17, U'◄'}, {18, U'↕'},
      {24, U'↑'}, {25, U'↓'}, {26, U'→'}, {27, U'←'},  {30, U'▲'}, {31, U'▼'}, {65, U'A'},
      {127, U'⌂'}, {128, U'Ç'}, {156, U'£'}, {176, U'░'}, {179, U'│'}, {181, U'╡'},
      {186, U'║'}, {187, U'╗'}, {188, U'╝'}, {196, U'─'}, {200, U'╚'}, {201, U'╔'},
      {205, U'═'}, {206, U'╬'}, {217, U'┘'}, {218, U'┌'}, {219, U'█'}, {220, U'▄'},
      {223, U'▀'}, {224, U'α'}, {227, U'π'}, {241, U'±'}, {242, U'≥'}, {243, U'≤'},
      {248, U'°'}, {253, U'²'}, {254, U'■'},
  };
  for (const Glyph& g : table) {
    EXPECT_EQ(Cp437ToUnicode(static_cast<std::uint8_t>(g.code)), g.shown) << g.code;
    EXPECT_EQ(UnicodeToCp437(g.shown), g.code) << g.code;
  }
}

TEST(Cp437, EveryCodeHasItsOwnGlyphAndComesBack) {
  std::set<char32_t> seen;
  // Code 0 is checked apart below because it shares the blank with code 32 and so cannot map back
  // to itself.
  for (int code = 1; code <= 254; ++code) {
    char32_t u = Cp437ToUnicode(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(seen.insert(u).second) << "code " << code << " shares its glyph";
    EXPECT_EQ(UnicodeToCp437(u), code);
    // No code shows as a terminal control character.
    EXPECT_FALSE(u < 0x20 || (u >= 0x7F && u < 0xA0)) << code;
  }
  EXPECT_EQ(Cp437ToUnicode(0), U' ');
  EXPECT_EQ(UnicodeToCp437(U' '), 32);
  EXPECT_EQ(UnicodeToCp437(U'€'), -1);
}

TEST(Cp437, ConvertsTextsBothWays) {
  // The expected text is split after \xF1 because a hex escape takes in every hex digit that
  // follows, so the 5 would become part of it.
  EXPECT_EQ(Cp437FromUtf8("╔═╗ ±5 ≤ x"), "\xC9\xCD\xBB \xF1" "5 \xF3 x");
  EXPECT_EQ(Cp437ToUtf8("\x11\xC4\xD9"), "◄─┘");
  EXPECT_EQ(Cp437FromUtf8("a€b"), "a?b");
}

}  // namespace
}  // namespace zel::pc
