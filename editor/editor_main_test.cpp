// The main menu: its page, its keys, the items not built yet, the questions
// that end a run, and one whole run from the start-up to the good-bye.
#include "editor/editor_main.h"

#include <gtest/gtest.h>

#include "datafile/record_reader.h"
#include "datafile/record_writer.h"
#include "editor/test_editor_screen.h"
#include "interactive/testing/test_survey.h"

namespace zel::editor {
namespace {

namespace keys = pc::keys;
using pc::Key;

// Rows and columns of the menu page as listed for it: headings, the ten
// items from row 4 at column 40, the choice field at row 15, column 40.
const char* const kMenuScreen[25] = {
    R"()",
    R"(          Waveform file: C:\FLAT2.ZEL       MAIN MENU)",
    R"()",
    R"(                  Edit / Action Items:  1 = Edit Problem Title)",
    R"(                                        2 = Edit Problem Control Data)",
    R"(                                        3 = Edit Velocity Override Data)",
    R"(                                        4 = Edit Spread Control Data)",
    R"(                                        5 = Edit SP Data & Import `PIK' files)",
    R"(                                        6 = Edit Geophone Data)",
    R"(                                        7 = Edit X-Shifts (Spread Positions))",
    R"(                                        8 = Display T-D Plot (Assign Layers))",
    R"(                                        9 = Review data)",
    R"(                                        X = Write data file to disk)",
    R"()",
    R"(        Type the NUMBER of your choice: 1)",
    R"()",
    R"(                      - OR -)",
    R"()",
    R"(        Use ↓ ↑ arrow keys to select option, then press Enter.)",
    R"()",
    R"()",
    R"()",
    R"()",
    R"(        Press Esc to EXIT from ZELFIX or to EDIT a different file.)",
    R"()",
};

constexpr int kBar = 0x70;    // ColorBarFore 0 on ColorBarBack 7 (monochrome)
constexpr int kPlain = 0x07;  // ColorText 7 on ColorBack 0
constexpr int kCleared = 0x00;  // ColorBack on ColorBack
constexpr int kPrompt = 0x0F;   // ColorPrompt 15 on ColorBack 0

TEST(MainMenu, PageAndBarAsDrawn) {
  EditorScreen screen;
  screen.d().DataFileName = "C:\\FLAT2.ZEL";
  // The page as the menu waits for its first key.
  EXPECT_FALSE(screen.Run([&] { RunMainMenu(screen.d()); }));
  ExpectScreen(screen, kMenuScreen);
  EXPECT_EQ(screen.d().shared.MenuChoice, 1);  // 0 at start is taken as 1
  // The bar covers exactly the item's text.
  EXPECT_EQ(screen.AttributeAt(4, 39), kCleared);
  for (int c = 40; c <= 63; ++c) EXPECT_EQ(screen.AttributeAt(4, c), kBar) << c;
  EXPECT_EQ(screen.AttributeAt(4, 64), kCleared);
  EXPECT_EQ(screen.AttributeAt(5, 40), kPlain);
  EXPECT_EQ(screen.AttributeAt(15, 41), kBar);  // the offered choice
  // A name whose folders would run into "MAIN MENU" keeps the last that fit.
  screen.d().DataFileName = "C:\\SURVEYS\\2026\\LINE1.ZEL";
  DrawMainMenu(screen.d());
  EXPECT_EQ(screen.Row(2), "          Waveform file: ...\\2026\\LINE1.ZEL MAIN MENU");
}

TEST(MainMenu, KeysMoveTheBarRunItemsAndPeep) {
  const Key down = keys::Down, up = keys::Up, enter = keys::Enter;
  auto ch = [](char c) { return pc::KeyForChar(static_cast<std::uint8_t>(c)); };
  struct Case {
    const char* what;
    std::vector<Key> script;  // Esc is typed after it
    int choice;               // MenuChoice at the end
    int peeps;
    std::string row21;        // what the status row says at the end
  };
  const std::vector<Case> cases = {
      {"Down stops at X", std::vector<Key>(12, down), 10, 0, ""},
      {"Up stops at 1", {down, down, up, up, up, up}, 1, 0, ""},
      {"0 and letters but X peep, the choice stays", {down, ch('0'), ch('a'), ch('Q')}, 2, 3, ""},
      {"Backspace and blank peep", {keys::Backspace, ch(' ')}, 1, 2, ""},
      {"a digit runs its item at once; Esc there comes back", {ch('1'), keys::Esc}, 1, 0, ""},
      {"Enter runs the item under the bar; Esc there comes back",
       {down, down, down, down, down, down, enter, keys::Esc}, 7, 0, ""},
      {"x runs the writer; Esc there comes back", {ch('x'), keys::Esc}, 10, 0, ""},
      {"F1 peeps", {keys::F(1)}, 1, 1, ""},
  };
  // The menu is reached only with a data set loaded.
  auto loaded = [](EditorScreen& screen) {
    screen.d() = *DataSetOf(ExampleText("flat2.dat"));
    FillMenuItems(screen.d());
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditorScreen screen;
    loaded(screen);
    screen.Type(c.script);
    screen.Type({keys::Esc});
    NextStage next = NextStage::kMenu;
    EXPECT_TRUE(screen.Run([&] { next = RunMainMenu(screen.d()); }));
    EXPECT_EQ(next, NextStage::kEditAnother);
    EXPECT_EQ(screen.d().shared.MenuChoice, c.choice);
    EXPECT_EQ(screen.Tones(), c.peeps);
    // Esc clears the screen for its question; the status row is read just
    // before that.
    EditorScreen again;
    loaded(again);
    again.Type(c.script);
    again.Run([&] { RunMainMenu(again.d()); });
    EXPECT_EQ(again.Row(21), c.row21);
  }
}

TEST(MainMenu, QuestionsThatEndARun) {
  auto ch = [](char c) { return pc::KeyForChar(static_cast<std::uint8_t>(c)); };
  struct Case {
    const char* what;
    int brief, stage;
    std::vector<Key> script;
    NextStage exit;     // after the exit question
    NextStage another;  // after the edit-another question, same script
    const char* shown;  // the answer in the field at column 63
  };
  const std::vector<Case> cases = {
      {"Enter takes the offered Y", 0, 1, {keys::Enter}, NextStage::kGoodbye, NextStage::kLoad, "Y"},
      {"Esc takes the offered Y", 0, 1, {keys::Esc}, NextStage::kGoodbye, NextStage::kLoad, "Y"},
      {"N after a file was read: back to the menu", 0, 1, {ch('n')}, NextStage::kMenu,
       NextStage::kExitQuestion, "N"},
      {"any other letter counts as No", 0, 1, {ch('q')}, NextStage::kMenu, NextStage::kExitQuestion,
       "Q"},
      {"N before any file was read: load again", 0, 0, {ch('N')}, NextStage::kLoad,
       NextStage::kExitQuestion, "N"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditorScreen screen;
    screen.d().shared.install.BriefMode = static_cast<int16>(c.brief);
    screen.d().shared.SessionStage = static_cast<int16>(c.stage);
    screen.Type(c.script);
    NextStage next{};
    EXPECT_TRUE(screen.Run([&] { next = ConfirmExit(screen.d()); }));
    EXPECT_EQ(next, c.exit);
    EXPECT_EQ(screen.Row(12), std::string("               Do you really want to EXIT from ZELFIX? (Y/N): ") + c.shown);
    screen.Type(c.script);
    EXPECT_TRUE(screen.Run([&] { next = AskEditAnother(screen.d()); }));
    EXPECT_EQ(next, c.another);
    EXPECT_EQ(screen.Row(10), std::string("               Do you want to edit another `ZEL' file? (Y/N): ") + c.shown);
    // Not Y: the question stays, in ColorText, above the exit question.
    EXPECT_EQ(screen.AttributeAt(10, 16), c.another == NextStage::kLoad ? kPrompt : kPlain);
  }
  EditorScreen brief;
  brief.d().shared.install.BriefMode = 1;
  EXPECT_TRUE(brief.Run([&] { EXPECT_EQ(ConfirmExit(brief.d()), NextStage::kGoodbye); }));
}

TEST(MainMenu, ItemEightWithoutGraphicsSaysWhyThereIsNoPlot) {
  // No graphics adapter (ScreenMode 0): the reason on row 22, centred
  // ((80 - 63) div 2 + 1 = column 9), until a key; then the menu again.
  EditorScreen screen;
  screen.d() = *DataSetOf(ExampleText("flat2.dat"));
  FillMenuItems(screen.d());
  screen.d().shared.install.ScreenMode = 0;
  screen.Type({pc::KeyForChar('8')});
  EXPECT_FALSE(screen.Run([&] { RunMainMenu(screen.d()); }));
  EXPECT_EQ(screen.Row(22), "        Sorry, ZELFIX can't do screen plots without a graphics adapter.");
  EXPECT_EQ(screen.Row(24), "                           Press any key to continue.");
  EXPECT_GE(screen.Tones(), 1);
  EditorScreen after;
  after.d() = screen.d();
  after.Type({pc::KeyForChar('8'), pc::KeyForChar(' ')});
  EXPECT_FALSE(after.Run([&] { RunMainMenu(after.d()); }));
  EXPECT_EQ(after.Row(22), "");
  EXPECT_EQ(after.Row(24), kMenuScreen[23]);
}

// The exit question names edits that no file holds: a title changed and
// not written; none after a write, none without a change, none when the
// change was undone.
TEST(EditorRun, ExitQuestionSaysUnwrittenChangesWillBeLost) {
  auto ch = [](char c) { return pc::KeyForChar(static_cast<std::uint8_t>(c)); };
  const std::vector<Key> retitle = {ch('1'), keys::Home, ch('Q'), keys::Esc};
  const std::vector<Key> undo = {ch('1'), keys::Home, keys::Del, keys::Esc};
  const std::vector<Key> leave = {keys::Esc, ch('n')};  // Esc, then No to another file
  std::vector<Key> write = {ch('x'), keys::CtrlEnd, ch('n'), ch('e'), ch('w'), keys::Enter, ch('n')};
  struct Case {
    const char* what;
    std::vector<std::vector<Key>> steps;
    bool told;
  };
  const std::vector<Case> cases = {
      {"a changed title", {retitle, leave}, true},
      {"nothing changed", {leave}, false},
      {"the change written", {retitle, write}, false},
      {"the change undone", {retitle, undo, leave}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pc::MemoryMachineOptions options;
    options.display = "mono";
    EditorScreen screen(options);
    screen.PutFile("flat2.zel", ExampleFile("flat2.dat"));
    screen.Type({keys::PgDn, ch(' '), keys::Enter, keys::Enter});  // a key after the no-plot warning
    screen.TypeText("flat2");
    screen.Type({keys::Enter});
    for (const auto& step : c.steps) screen.Type(step);
    EXPECT_FALSE(screen.Run([&] { EditorMain(); }));  // waits at the exit question
    EXPECT_EQ(screen.Row(12), "               Do you really want to EXIT from ZELFIX? (Y/N): Y");
    EXPECT_EQ(screen.Row(14), c.told ? "               Your changes to FLAT2.ZEL are not written to disk;" : "");
    EXPECT_EQ(screen.Row(15), c.told ? "               they will be lost if you exit now." : "");
  }
  // The question that would read another file names them too.
  pc::MemoryMachineOptions options;
  options.display = "mono";
  EditorScreen screen(options);
  screen.PutFile("flat2.zel", ExampleFile("flat2.dat"));
  screen.Type({keys::PgDn, ch(' '), keys::Enter, keys::Enter});
  screen.TypeText("flat2");
  screen.Type({keys::Enter});
  screen.Type(retitle);
  screen.Type({keys::Esc});
  EXPECT_FALSE(screen.Run([&] { EditorMain(); }));  // waits at the edit-another question
  EXPECT_EQ(screen.Row(10), "               Do you want to edit another `ZEL' file? (Y/N): Y");
  EXPECT_EQ(screen.Row(12), "               Your changes to FLAT2.ZEL are not written to disk;");
  EXPECT_EQ(screen.Row(13), "               they will be lost if you edit another file.");
}

// A whole run: start-up without ZEL.PRM (the parameter screen, PgDn, a key
// after the warning that there is no plot), the picker (drive and path by
// Enter, the name typed), the menu, X, a new name, No to another file, Yes
// to leave, the good-bye page.
TEST(EditorRun, PickWriteUnderANewNameAndLeave) {
  pc::MemoryMachineOptions options;
  options.display = "mono";
  EditorScreen screen(options);
  screen.PutFile("flat2.zel", ExampleFile("flat2.dat"));
  auto ch = [](char c) { return pc::KeyForChar(static_cast<std::uint8_t>(c)); };
  screen.Type({keys::PgDn, ch(' '), keys::Enter, keys::Enter});  // a key after the no-plot warning
  screen.TypeText("flat2");
  screen.Type({keys::Enter, ch('x'), keys::CtrlEnd});  // Ctrl-End empties the offered name
  screen.TypeText("new");
  screen.Type({keys::Enter, ch('n'), keys::Enter});
  int code = -1;
  EXPECT_TRUE(screen.Run([&] { code = EditorMain(); }));
  EXPECT_EQ(code, 0);
  EXPECT_EQ(screen.pc().KeysLeft(), 0u);
  EXPECT_EQ(screen.Row(2), "                                GOOD-BYE ZELFIX!");
  EXPECT_EQ(screen.Row(15), "              RETURNED TO DOS * Note: Graphics screen mode was 0");
  const std::string written = screen.pc().ReadHostFile("NEW.ZEL");
  datafile::ReadOutcome original = datafile::ReadDataFile(ExampleFile("flat2.dat"));
  ASSERT_TRUE(original.Ok());
  // The limits read as 0 are held (and written) as what they mean.
  original.records.control.BLim = 0.5f;
  original.records.control.TLim = 10.0f;
  EXPECT_EQ(written, datafile::WriteDataFile(original.records).text);
  EXPECT_NE(screen.pc().ReadHostFile("ZEL.PRM"), "");
}

}  // namespace
}  // namespace zel::editor
