// The key texts against the keys the PC layer delivers, and the shared texts.
#include "interactive/startup/text_constants.h"

#include <gtest/gtest.h>

#include "interactive/screen_io.h"
#include "platform/keys.h"

namespace zel::interactive {
namespace {

namespace keys = pc::keys;

TEST(TextConstants, KeyTextsAreWhatTheKeysRead) {
  SharedItems d;
  BuildTextConstants(d);
  const KeyTexts& k = d.keys;
  const struct { pc::Key key; const std::string& text; } cases[] = {
      {keys::Enter, k.KeyEnter}, {keys::Esc, k.KeyEsc},     {keys::Backspace, k.KeyBksp},
      {keys::Up, k.KeyUp},       {keys::Down, k.KeyDown},   {keys::Left, k.KeyLeft},
      {keys::Right, k.KeyRight}, {keys::Home, k.KeyHome},   {keys::End, k.KeyEnd},
      {keys::PgUp, k.KeyPgUp},   {keys::PgDn, k.KeyPgDn},   {keys::Ins, k.KeyIns},
      {keys::Del, k.KeyDel},     {keys::CtrlIns, k.KeyCtrlIns},
      {pc::KeyForChar('?'), k.KeyHelp},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyText(c.key), c.text) << int(c.key.scan);
  EXPECT_EQ(k.KeyCtrlIns, std::string("\0\x92", 2));
  EXPECT_EQ(k.KeyPgDn, std::string("\0Q", 2));
  // A field edit ended by a character gives that character; by an extended
  // key (character code 0), the same text as reading the key.
  EXPECT_EQ(EndingKey(13, 28), k.KeyEnter);
  EXPECT_EQ(EndingKey(27, 1), k.KeyEsc);
  EXPECT_EQ(EndingKey(0, keys::PgUp.scan), k.KeyPgUp);
  EXPECT_EQ(EndingKey(0, keys::Down.scan), k.KeyDown);
}

TEST(TextConstants, SharedTextsAndGeophoneLabels) {
  SharedItems d;
  BuildTextConstants(d);
  const TextConstants& t = d.text;
  EXPECT_EQ(d.GeoNumberText(1), " 1");
  EXPECT_EQ(d.GeoNumberText(9), " 9");
  EXPECT_EQ(d.GeoNumberText(10), "10");
  EXPECT_EQ(d.GeoNumberText(50), "50");
  EXPECT_EQ(t.HintMoveKeys,
            "Use \x18 \x19 \x1a \x1b arrow keys or Home, End, PgUp, PgDn to move cursor.");
  EXPECT_EQ(t.MetricMark, "\xfe");
  EXPECT_EQ(t.NulText, std::string(1, '\0'));
  EXPECT_EQ(t.BoxChar(1), "\xb3");
  EXPECT_EQ(t.BoxChar(9), "\xda");
}

}  // namespace
}  // namespace zel::interactive
