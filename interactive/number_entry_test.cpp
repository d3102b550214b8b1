// The keys of a typed number: width, decimals, signs, points, Backspace and
// the keys that end the field, typed into the in-memory PC.
#include "interactive/number_entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "interactive/startup/text_constants.h"
#include "interactive/testing/test_screen.h"
#include "platform/memory_machine.h"

namespace zel::interactive {
namespace {

using pc::Key;
namespace keys = pc::keys;

std::vector<Key> Typed(const std::string& text, Key last = keys::Enter) {
  std::vector<Key> script;
  for (char c : text) script.push_back(pc::KeyForChar(static_cast<std::uint8_t>(c)));
  script.push_back(last);
  return script;
}

TEST(EnterNumber, KeysTakenRefusedAndEnding) {
  using D = DecimalsLimit;
  const struct {
    const char* what;
    int width, decimals;
    D limit;
    Signs signs;
    SecondPoint second;
    bool peeps, takesOffer;
    std::optional<std::string> offered;
    std::vector<Key> script;
    std::string text;
    bool typed;
    int peepsOut;
  } cases[] = {
      {"a full field ignores further keys without a sound", 3, 1, D::kAfterPoint, Signs::kFirstOnly,
       SecondPoint::kTaken, true, false, "9", Typed("1234"), "123", true, 0},
      {"Enter alone keeps the offer", 6, 1, D::kAfterPoint, Signs::kFirstOnly, SecondPoint::kTaken, true,
       false, "12.5", Typed(""), "", false, 0},
      {"Backspace takes up the offered text", 6, 1, D::kAfterPoint, Signs::kFirstOnly,
       SecondPoint::kTaken, true, false, "12.5", Typed("\b3"), "12.3", true, 0},
      {"Backspace at column 0 leaves an empty entry", 6, 1, D::kAfterPoint, Signs::kFirstOnly,
       SecondPoint::kTaken, true, false, "7", Typed("\b\b\b"), "", true, 0},
      {"without an offer Backspace before typing does nothing", 6, 1, D::kAfterPoint,
       Signs::kFirstOnly, SecondPoint::kTaken, true, false, std::nullopt, Typed("\b"), "", false, 0},
      {"one decimal after the point", 6, 1, D::kAfterPoint, Signs::kFirstOnly, SecondPoint::kTaken,
       true, false, "", Typed("1.23"), "1.2", true, 0},
      {"two decimals after the point", 7, 2, D::kAfterPoint, Signs::kFirstOnly, SecondPoint::kTaken,
       true, false, "", Typed("-.259"), "-.25", true, 0},
      {"digits only are held to the decimals", 6, 1, D::kDigitsAfterPoint, Signs::kAnywhere,
       SecondPoint::kTaken, true, false, "", Typed("1.2.3-"), "1.2.-", true, 0},
      {"the point counted from the end", 6, 1, D::kPointFromEnd, Signs::kFirstOnly, SecondPoint::kTaken,
       true, false, "1.234", Typed("\b5"), "1.235", true, 0},
      {"the point counted from the end holds a typed entry", 6, 1, D::kPointFromEnd, Signs::kFirstOnly,
       SecondPoint::kTaken, true, false, "", Typed("1.23"), "1.2", true, 0},
      {"a sign only first, a late one peeps", 6, 1, D::kAfterPoint, Signs::kFirstOnly,
       SecondPoint::kTaken, true, false, "", Typed("-1+"), "-1", true, 1},
      {"no signs at all", 6, 1, D::kAfterPoint, Signs::kNever, SecondPoint::kTaken, true, false, "4",
       Typed("-+"), "", false, 2},
      {"a refused first sign takes the offer away", 6, 1, D::kAfterPoint, Signs::kNever,
       SecondPoint::kTaken, true, true, "4", Typed("+"), "", true, 1},
      {"a second point ignored", 6, 3, D::kAfterPoint, Signs::kFirstOnly, SecondPoint::kIgnored, true,
       false, "", Typed("1.."), "1.", true, 0},
      {"a second point refused", 6, 3, D::kAfterPoint, Signs::kFirstOnly, SecondPoint::kRefused, true,
       false, "", Typed("1.."), "1.", true, 1},
      {"letters and other keys peep; Esc does not end this field", 6, 1, D::kAfterPoint,
       Signs::kFirstOnly, SecondPoint::kTaken, true, false, "", {keys::Esc, keys::Home, pc::KeyForChar('a'), pc::KeyForChar('5'), keys::Up}, "5", true, 3},
      {"or are ignored without a sound", 6, 1, D::kAfterPoint, Signs::kFirstOnly, SecondPoint::kTaken,
       false, false, "", Typed("a-1-"), "-1", true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    pc::MemoryMachineScope pc;
    for (const Key& k : c.script) pc->Type(k);
    SharedItems d;
    BuildTextConstants(d);
    d.install.SoundMode = 0;  // every refusal is one peep
    std::vector<std::string> shown;
    NumberEntry e;
    ASSERT_TRUE(RunUntilKeysRunOut([&] {
      e = EnterNumber(d, {.width = c.width,
                          .decimals = c.decimals,
                          .decimalsLimit = c.limit,
                          .signs = c.signs,
                          .secondPoint = c.second,
                          .peepOnRefused = c.peeps,
                          .refusedKeyTakesOffer = c.takesOffer,
                          .offered = c.offered,
                          .ends = [&](const std::string& k) { return k == d.keys.KeyEnter || k == d.keys.KeyUp; },
                          .show = [&](const std::string& entry, EntryChange) { shown.push_back(entry); },
                          .offerTaken = [&] { shown.push_back(""); }});
    }));
    EXPECT_EQ(e.text, c.text);
    EXPECT_EQ(e.typed, c.typed);
    EXPECT_EQ(e.key, c.script.back().ch == 13 ? d.keys.KeyEnter : d.keys.KeyUp);
    const auto tones = pc->Tones();
    EXPECT_EQ(static_cast<int>(std::count(tones.begin(), tones.end(), pc::Tone{900, 55})), c.peepsOut);
    if (c.typed) {
      ASSERT_FALSE(shown.empty()) << "every change is shown";
      EXPECT_EQ(shown.back(), c.text);
    }
  }
}

}  // namespace
}  // namespace zel::interactive
