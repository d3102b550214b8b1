// The title screen: editing keys at the title's edges and its two pages.
#include "editor/screens/title_screen.h"

#include <gtest/gtest.h>

#include "interactive/testing/test_screen.h"
#include "editor/screens/test_survey.h"
#include "platform/memory_machine.h"

namespace zel::editor {
namespace {

using namespace pc::keys;

// A title as long as the title line the interpretation reads: 79 columns.
const std::string k79 = "LINE 4, VALLEY FLOOR, SHOTS 1-7, GEOPHONES 5 M APART, 2027-01-03, CREW B, FILE9";

TEST(TitleScreen, KeyScripts) {
  const struct Case {
    const char* name;
    std::string title;
    std::initializer_list<Typed> keys;
    std::string want;
    bool metric = false;  // a metric survey: the mark takes the 79th column
  } cases[] = {
      {"a 79-column title is kept whole", k79, {}, k79},
      {"End and Right on a 79-column title keep its last character", k79, {End, Right}, k79},
      {"typing at the start of a full title drops its last character", k79, {std::string("Q")},
       "Q" + k79.substr(0, 78)},
      {"a metric title keeps room for its mark", k79.substr(0, 78), {std::string("Q")},
       "Q" + k79.substr(0, 77), true},
      {"End on an empty title types at column 2", "", {End, std::string("AB")}, "AB"},
      {"Right past the end adds blanks that stay", "AB", {End, Right, Right}, "AB  "},
      {"Right on an empty title stops at the title's room", "", {}, std::string(79, ' ')},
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
  ASSERT_EQ(k79.size(), 79u);
  for (const Case& c : cases) {
    pc::MemoryMachineScope pc;
    auto d = SmallSurvey();
    d->shared.UnitLabel = c.metric ? " m " : " ft";
    d->problem.Title = c.title;
    d->problem.TitleAsRead = "LINE 7";
    TypeKeys(c.keys);
    if (std::string(c.name).find("stops at") != std::string::npos)
      for (int i = 0; i < 100; ++i) pc->Type(Right);
    pc->Type(Esc);
    EditTitle(*d);
    EXPECT_EQ(d->problem.Title, c.want) << c.name;
    const std::size_t room = c.metric ? 78 : 79;
    EXPECT_LE(d->problem.Title.size(), room) << c.name;
    EXPECT_LE(pc->video.cursor.column, static_cast<int>(room) + 1) << c.name;
  }
}

TEST(TitleScreen, CursorNeverLeavesTheTitleRoom) {
  pc::MemoryMachineScope pc;
  auto d = SmallSurvey();
  d->problem.Title = k79;
  TypeKeys({End, std::string("abc"), Right, Right});
  EXPECT_FALSE(RunUntilKeysRunOut([&] { EditTitle(*d); }));
  EXPECT_EQ(pc->video.cursor.row, 5);
  EXPECT_EQ(pc->video.cursor.column, 80);
  EXPECT_EQ(RowText(5).substr(1, 79), k79.substr(0, 78) + "c");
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
