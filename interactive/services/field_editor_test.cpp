// The field editor: key scripts typed into the in-memory PC, the result,
// cursor and ending key read back, and the field as the screen shows it.
#include "interactive/services/field_editor.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/cp437.h"
#include "platform/memory_machine.h"

namespace zel {
namespace {

using pc::Key;
namespace keys = pc::keys;

constexpr int kBlock = 0x010C, kLine = 0x0C0D;
constexpr int kRow = 5, kColumn = 10, kAttr = 0x1F;

Key Ch(char c) { return pc::KeyForChar(static_cast<std::uint8_t>(c)); }
constexpr Key kNumPad7{'7', 0x47, 0}, kPadHome{0, 0x47, 0}, kGreyHome{0xE0, 0x47, 0},
    kGreyMinus{'-', 0x4A, 0}, kCtrlA{1, 0x1E, pc::kCtrlHeld}, kCtrlBreak{0, 0, pc::kCtrlHeld};

struct Case {
  const char* what;
  std::string initial;
  int width;
  int cursor;  // on entry
  std::vector<Key> script;
  std::string result;  // expected
  int cursorOut;
  Key ending;
  int beeps = 0;
  bool insert = false;  // the BIOS Insert state at entry
  bool anyExtendedKeyEnds = false, ctrlKeyEnds = false, controlCharsAsText = false;
  char pad = ' ';
  std::string shown = "";  // the field's cells at the end, when the case is about them
};

TEST(FieldEditor, EditsAndEndsAsItsKeyTableSays) {
  const std::string drive = "C:\\" + std::string(21, ' ');
  const std::vector<Case> cases = {
      {"drive prompt: overwrite at 4, Enter cuts the blanks", drive, 24, 4,
       {Ch('D'), keys::Enter}, "C:\\D", 5, keys::Enter},
      {"cursor 0 starts on the first character", "  AB", 6, 0, {Ch('x'), keys::Esc}, "  xB", 4,
       keys::Esc},
      {"cursor 0 on an empty field starts at 1", "", 4, 0, {Ch('q'), keys::Enter}, "q", 2,
       keys::Enter},
      {"Right at the last position beeps and stays", "ABC", 3, 3, {keys::Right, keys::Enter},
       "ABC", 3, keys::Enter, 1},
      {"End on a full field goes one beyond; a key there beeps", "ABC", 3, 1,
       {keys::End, Ch('x'), keys::Enter}, "ABC", 4, keys::Enter, 1},
      {"a full field stays in place with its cursor one past the end", "ABC", 3, 1,
       {keys::End, keys::Backspace, keys::Enter}, "AB", 3, keys::Enter, 0, false, 0, 0, 0, ' ', "AB "},
      {"End goes after the last character", "AB  ", 6, 1, {keys::End, Ch('C'), keys::Enter},
       "ABC", 4, keys::Enter},
      {"End on an empty field leaves the cursor", "", 5, 3, {keys::End, keys::Enter}, "", 3,
       keys::Enter},
      {"Home and Left; Left stops at 1", "ABC", 5, 3,
       {keys::Home, keys::Left, Ch('x'), keys::Enter}, "xBC", 2, keys::Enter},
      {"overwrite replaces, insert shifts right and loses the last", "ABC", 4, 1,
       {Ch('x'), keys::Ins, Ch('y'), Ch('z'), keys::Enter}, "xyzB", 4, keys::Enter},
      {"the BIOS Insert state starts insert mode", "ABC", 4, 1, {Ch('x'), keys::Enter}, "xABC",
       2, keys::Enter, 0, true},
      {"Del pulls the rest left, the last position gets the pad", "ABCD", 4, 2,
       {keys::Del, keys::Enter}, "ACD", 2, keys::Enter},
      {"Del beyond a full field does nothing", "ABCD", 4, 1,
       {keys::End, keys::Del, keys::Backspace, keys::Enter}, "ABC", 4, keys::Enter},
      {"Backspace deletes before the cursor, nothing at 1", "ABC", 5, 3,
       {keys::Backspace, keys::Backspace, keys::Backspace, keys::Enter}, "C", 1, keys::Enter},
      {"Ctrl-End clears from the cursor", "ABCDEF", 8, 3, {keys::CtrlEnd, keys::Enter}, "AB", 3,
       keys::Enter},
      {"Ctrl-Right goes after the next blank, never past the end", "AB CD", 8, 1,
       {keys::CtrlRight, keys::CtrlRight, keys::CtrlRight, Ch('x'), keys::Enter}, "AB CD x", 8,
       keys::Enter},
      {"Ctrl-Right stops at the last position", "ABCDE", 5, 1,
       {keys::CtrlRight, Ch('x'), keys::Enter}, "ABCDx", 6, keys::Enter},
      {"Ctrl-Left goes to the start of the word, then before the blank", "AB CD", 8, 1,
       {keys::End, keys::CtrlLeft, keys::CtrlLeft, keys::CtrlLeft, Ch('x'), keys::Enter},
       "xB CD", 2, keys::Enter},
      {"Right turns a pad into a blank", "AB", 5, 2, {keys::Right, keys::Right, keys::Enter},
       "AB", 4, keys::Enter, 0, false, 0, 0, 0, '_', "AB  _"},
      {"pads are cut from the result, the field shows them", "AB", 5, 3, {Ch('x'), keys::Enter},
       "ABx", 4, keys::Enter, 0, false, 0, 0, 0, '_', "ABx__"},
      // Keys that end the edit.
      {"Up, PgDn and function keys end it", "AB", 4, 1, {keys::F(1)}, "AB", 1, keys::F(1)},
      {"PgDn ends it", "AB", 4, 2, {keys::PgDn}, "AB", 2, keys::PgDn},
      {"with anyExtendedKeyEnds Left ends it", "AB", 4, 2, {keys::Left}, "AB", 2, keys::Left, 0,
       false, 1},
      {"with anyExtendedKeyEnds Right ends it", "AB", 4, 2, {keys::Right}, "AB", 2, keys::Right,
       0, false, 1},
      {"with anyExtendedKeyEnds Home ends it", "AB", 4, 2, {keys::Home}, "AB", 2, keys::Home, 0,
       false, 1},
      {"with anyExtendedKeyEnds End ends it", "AB", 4, 2, {keys::End}, "AB", 2, keys::End, 0,
       false, 1},
      {"with anyExtendedKeyEnds Ins and Del still edit", "ABCD", 6, 1,
       {keys::Del, keys::Ins, Ch('x'), keys::Left}, "xBCD", 2, keys::Left, 0, false, 1},
      // The keypad.
      {"keypad 7 with Num Lock on types 7", "AB", 5, 3, {kNumPad7, keys::Enter}, "AB7", 4,
       keys::Enter},
      {"keypad 7 with Num Lock off is Home", "AB", 5, 3, {kPadHome, Ch('x'), keys::Enter}, "xB",
       2, keys::Enter},
      {"the grey Home key is Home", "AB", 5, 3, {kGreyHome, Ch('x'), keys::Enter}, "xB", 2,
       keys::Enter},
      {"the grey minus types -", "AB", 5, 3, {kGreyMinus, keys::Enter}, "AB-", 4, keys::Enter},
      // Ctrl and control characters.
      {"Ctrl-C only beeps", "AB", 4, 3, {keys::CtrlC, keys::Enter}, "AB", 3, keys::Enter, 1},
      {"Ctrl-Break only beeps", "AB", 4, 3, {kCtrlBreak, keys::Enter}, "AB", 3, keys::Enter, 1},
      {"with ctrlKeyEnds Ctrl-C ends it", "AB", 4, 3, {keys::CtrlC}, "AB", 3, keys::CtrlC, 0,
       false, 0, 1},
      {"with ctrlKeyEnds Ctrl-Left ends it", "AB", 4, 3, {keys::CtrlLeft}, "AB", 3,
       keys::CtrlLeft, 0, false, 0, 1},
      {"control characters are ignored", "AB", 4, 3, {kCtrlA, Ch('\t'), keys::Enter}, "AB", 3,
       keys::Enter},
      {"controlCharsAsText types them", "AB", 4, 3, {kCtrlA, keys::Enter}, "AB\x01", 4,
       keys::Enter, 0, false, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pc::MemoryMachineScope pc;
    if (c.insert) pc->keyboardFlags |= pc::lock::kInsert;
    for (Key k : c.script) pc->Type(k);
    const FieldEdit edit = FieldEditor({.initial = c.initial,
                                        .width = c.width,
                                        .cursor = c.cursor,
                                        .row = kRow,
                                        .column = kColumn,
                                        .attribute = kAttr,
                                        .overwriteCursor = kBlock,
                                        .insertCursor = kLine,
                                        .pad = c.pad,
                                        .anyExtendedKeyEnds = c.anyExtendedKeyEnds,
                                        .ctrlKeyEnds = c.ctrlKeyEnds,
                                        .controlCharsAsText = c.controlCharsAsText});
    EXPECT_EQ(edit.text, c.result);
    EXPECT_EQ(edit.cursor, c.cursorOut);
    EXPECT_EQ((Key{static_cast<std::uint8_t>(edit.charCode), static_cast<std::uint8_t>(edit.scanCode),
                   static_cast<std::uint8_t>(edit.shiftCode)}),
              c.ending);
    EXPECT_EQ(static_cast<int>(pc->Tones().size()), 2 * c.beeps);
    EXPECT_EQ(pc->KeysLeft(), 0u);
    if (!c.shown.empty()) {
      std::string shown = pc->video.RowText(0, kRow).substr(kColumn - 1, c.width);
      EXPECT_EQ(shown, c.shown);
    }
  }
}

TEST(FieldEditor, BadWidthPageOrLengthReturnsAStatusAndTouchesNothing) {
  struct Bad {
    int width, page;
    std::string initial;
    int status;
  };
  const Bad table[] = {
      {0, 0, "", kFieldBadWidth},   {256, 0, "", kFieldBadWidth},
      {10, 4, "", kFieldBadPage},   {3, 0, "ABCD", kFieldTextTooLong},
      {0, 4, "ABCD", kFieldBadWidth},  // width is checked first
  };
  for (const Bad& b : table) {
    pc::MemoryMachineScope pc;
    pc->Type(keys::Enter);
    const FieldEdit edit = FieldEditor({.initial = b.initial,
                                        .width = b.width,
                                        .cursor = 1,
                                        .row = kRow,
                                        .column = kColumn,
                                        .page = b.page,
                                        .attribute = kAttr,
                                        .overwriteCursor = kBlock,
                                        .insertCursor = kLine});
    EXPECT_EQ(edit.cursor, b.status);
    EXPECT_EQ(edit.text, "");
    EXPECT_EQ(edit.charCode, 0);
    EXPECT_EQ(pc->KeysLeft(), 1u) << "no key read";
  }
}

TEST(FieldEditor, RedrawsAcrossTheRowEndAndShowsTheCursorOfTheMode) {
  pc::MemoryMachineScope pc;
  pc->video.PutText(0, 7, 78, "ABCDE", 0x07);  // the caller prints the field first
  for (Key k : {Ch('x'), keys::Ins, Ch('y'), keys::Enter}) pc->Type(k);
  const FieldEdit edit = FieldEditor({.initial = "ABCDE",
                                      .width = 5,
                                      .cursor = 3,
                                      .row = 7,
                                      .column = 78,
                                      .attribute = 0x4E,
                                      .overwriteCursor = kBlock,
                                      .insertCursor = kLine});
  EXPECT_EQ(edit.text, "ABxyD");
  EXPECT_EQ(pc->video.RowText(0, 7).substr(77), "ABx");
  EXPECT_EQ(pc->video.RowText(0, 8).substr(0, 3), "yD ");
  EXPECT_EQ(pc->video.At(0, 8, 1).attr, 0x4E);
  // Shown at each key: block while overwriting, underline after Ins, the
  // position past column 80 in the next row.
  const auto& shown = pc->CursorsShown();
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0].shape, kBlock);
  EXPECT_EQ(shown[0].row, 7);
  EXPECT_EQ(shown[0].column, 80);
  EXPECT_EQ(shown[1].shape, kBlock);
  EXPECT_EQ(shown[1].row, 8);
  EXPECT_EQ(shown[1].column, 1);
  EXPECT_EQ(shown[2].shape, kLine);
  EXPECT_EQ(shown[2].column, 1);
  EXPECT_EQ(shown[3].shape, kLine);
  EXPECT_EQ(shown[3].column, 2);
  EXPECT_EQ(pc->video.cursor.shape, pc::kCursorOff);  // left switched off
}

// A field for paths and names that shows fewer columns than it holds: the
// text scrolls with the cursor, is never cut, and a name typed as the first
// key replaces the one offered.
TEST(FieldEditor, AScrollingFieldHoldsTheWholeText) {
  struct Scroll {
    const char* what;
    std::string initial;
    int cursor;
    bool replace, insert;
    std::vector<Key> script;
    std::string result;
    std::string shown;  // the 8 columns at the end
    int cursorColumn;   // where the hardware cursor stood last
    int beeps = 0;
  };
  const std::string longPath = "C:\\SURVEYS\\LINE2027\\NORTH";  // 25 characters
  const std::vector<Scroll> cases = {
      {"typed past the shown columns, all of it is kept", "", 1, false, false,
       {Ch('A'), Ch('B'), Ch('C'), Ch('D'), Ch('E'), Ch('F'), Ch('G'), Ch('H'), Ch('I'), Ch('J'), keys::Enter},
       "ABCDEFGHIJ", "DEFGHIJ ", kColumn + 7},
      {"End shows the end of a long offered text", longPath, 1, false, false, {keys::End, keys::Enter},
       longPath, "7\\NORTH ", kColumn + 7},
      {"Home scrolls back to the start", longPath, 1, false, false,
       {keys::End, keys::Home, Ch('D'), keys::Enter}, "D" + longPath.substr(1), "D:\\SURVE", kColumn + 1},
      {"the first character typed replaces the offered text", longPath, 1, true, true,
       {Ch('Q'), Ch('1'), keys::Enter}, "Q1", "Q1      ", kColumn + 2},
      {"an edit key first keeps it: Backspace after End", longPath, 1, true, true,
       {keys::End, keys::Backspace, keys::Backspace, keys::Enter}, longPath.substr(0, 23),
       "7\\NOR   ", kColumn + 5},
      {"insert never pushes the last character out", std::string(30, 'x'), 1, false, true,
       {Ch('y'), keys::Enter}, std::string(30, 'x'), "        ", kColumn, 1},  // nothing changed, nothing drawn
  };
  for (const Scroll& c : cases) {
    SCOPED_TRACE(c.what);
    pc::MemoryMachineScope pc;
    if (c.insert) pc->keyboardFlags |= pc::lock::kInsert;
    for (Key k : c.script) pc->Type(k);
    const FieldEdit edit = FieldEditor({.initial = c.initial,
                                        .width = 30,
                                        .cursor = c.cursor,
                                        .row = kRow,
                                        .column = kColumn,
                                        .attribute = kAttr,
                                        .overwriteCursor = kBlock,
                                        .insertCursor = kLine,
                                        .shown = 8,
                                        .replaceOnFirstKey = c.replace});
    EXPECT_EQ(edit.text, c.result);
    EXPECT_EQ(pc->video.RowText(0, kRow).substr(kColumn - 1, 8), c.shown);
    EXPECT_EQ(pc->video.RowText(0, kRow).substr(kColumn + 7, 2), "  ") << "nothing beyond the shown columns";
    ASSERT_FALSE(pc->CursorsShown().empty());
    EXPECT_EQ(pc->CursorsShown().back().column, c.cursorColumn);
    EXPECT_EQ(static_cast<int>(pc->Tones().size()), 2 * c.beeps);
  }
  EXPECT_EQ(FieldWindow("ABCDEFGHIJ", 4), "ABCD");
  EXPECT_EQ(FieldWindow("AB", 4), "AB  ");
}

}  // namespace
}  // namespace zel
