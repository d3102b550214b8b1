// The title screen: editing keys at the title's edges and its two pages.
#include "editor/screens/title_screen.h"

#include <gtest/gtest.h>

#include "editor/base/test_screen.h"
#include "editor/screens/test_survey.h"
#include "platform/memory_machine.h"

namespace zel::editor {
namespace {

using namespace pc::keys;

// These tests queue keys on an in-memory machine, run EditTitle over them and check the stored
// title, the cursor and the screen text. A script that ends in Esc lets the editor return, so
// Title can be checked. The other tests use RunUntilKeysRunOut, which gives false while the editor
// still waits for a key, and they look at the screen instead.
const std::string k78(78, 'x');

TEST(TitleScreen, KeyScripts) {
  const struct Case {
    const char* name;
    std::string title;
    std::initializer_list<Typed> keys;
    std::string want;
  } cases[] = {
      {"End on an empty title types at column 2", "", {End, std::string("AB")}, "AB"},
      {"typing at the start of a full title drops its last character", k78, {std::string("Q")},
       "Q" + k78.substr(0, 77)},
      {"Right past the end adds blanks that stay", "AB", {End, Right, Right}, "AB  "},
      {"Right on an empty title stops at 78 characters", "", {}, std::string(78, ' ')},
      {"Del on one character leaves a blank", "A", {Del}, " "},
      {"Backspace at column 2 does nothing", "AB", {Backspace}, "AB"},
      {"Backspace removes left of the cursor", "ABC", {End, Backspace}, "AC"},
      {"overwrite replaces under the cursor", "ABC", {Ins, std::string("xy")}, "xyC"},
      {"overwrite on the last character adds a blank", "AB", {Ins, End, std::string("Z")}, "AZ "},
      {"Del on the last character steps back", "ABC", {End, Del, Del}, "A"},
      {"PgUp brings back the title as read", "LINE 7", {std::string("zz"), PgUp, std::string("!")},
       "!LINE 7"},
      {"Enter, Up, Down and PgDn only peep", "AB", {Enter, Up, Down, PgDn}, "AB"},
      {"help drops the edits in hand", "AB", {std::string("zz?"), Enter, std::string("C")}, "CAB"},
  };
  for (const Case& c : cases) {
    pc::MemoryMachineScope pc;
    auto d = SmallSurvey();
    d->problem.Title = c.title;
    d->problem.TitleAsRead = "LINE 7";
    TypeKeys(c.keys);
    // This case is found by its name, so rewording the name drops its keys. The 100 Rights are
    // more than the 78 places, so the limit is really met.
    if (std::string(c.name).find("stops at 78") != std::string::npos)
      for (int i = 0; i < 100; ++i) pc->Type(Right);
    // Esc has to be queued last, after the extra Rights, because Title is compared once EditTitle
    // has returned.
    pc->Type(Esc);
    EditTitle(*d);
    EXPECT_EQ(d->problem.Title, c.want) << c.name;
    EXPECT_LE(d->problem.Title.size(), 78u) << c.name;
    // The title starts in column 2, so its 78th character stands in column 79.
    EXPECT_LE(pc->video.cursor.column, 79) << c.name;
  }
}

TEST(TitleScreen, CursorNeverLeavesTheTitleRoom) {
  pc::MemoryMachineScope pc;
  auto d = SmallSurvey();
  d->problem.Title = k78;
  // The title is full and the cursor is at its end, so a, b and c land in the 78th place in turn
  // and just the c remains.
  TypeKeys({End, std::string("abc"), Right, Right});
  EXPECT_FALSE(RunUntilKeysRunOut([&] { EditTitle(*d); }));
  EXPECT_EQ(pc->video.cursor.row, 5);
  EXPECT_EQ(pc->video.cursor.column, 79);
  EXPECT_EQ(RowText(5).substr(1, 78), k78.substr(0, 77) + "c");
}

TEST(TitleScreen, PageAndHelpGoldens) {
  pc::MemoryMachineScope pc;
  auto d = SmallSurvey();
  d->problem.Title = "LINE 7, 1988";
  EXPECT_FALSE(RunUntilKeysRunOut([&] { EditTitle(*d); }));
  ExpectScreenGolden("title.txt");
  const ScreenItems& c = d->shared.screen;
  EXPECT_EQ(SpanAttribute(5, 2, 12), 16 * c.ColorBarBack + c.ColorBarFore);  // the bar colours
  TypeKeys({std::string("?")});
  EXPECT_FALSE(RunUntilKeysRunOut([&] { EditTitle(*d); }));
  ExpectScreenGolden("title_help.txt");
}

}  // namespace
}  // namespace zel::editor
