// The field editor: key scripts typed into the in-memory PC, the result,
// cursor and ending key read back.
#include "editor/base/field_editor.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/memory_machine.h"

namespace zel {
namespace {

using pc::Key;
namespace keys = pc::keys;

constexpr int kBlock = 0x010C, kLine = 0x0C0D;

struct Case {
  const char* what;
  std::string initial;
  int width;
  int cursor;                 // on entry
  bool insert = false;        // the BIOS Insert state at entry
  int anyExtendedKeyEnds = 0;
  int ctrlKeyEnds = 0;
  std::vector<Key> script;
  std::string result;         // expected
  int cursorOut;              // expected
  Key ending;                 // expected ending key
  int beeps = 0;              // expected error beeps
};

Key Ch(char c) { return pc::KeyForChar(static_cast<std::uint8_t>(c)); }

TEST(FieldEditor, EditsAndEndsAsItsKeyTableSays) {
  const std::vector<Case> cases = {
      {"drive prompt: overwrite at 4, Enter cuts the blanks", "C:\\" + std::string(21, ' '), 24, 4,
       false, 0, 0, {Ch('D'), keys::Enter}, "C:\\D", 5, keys::Enter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pc::MemoryMachineScope pc;
    if (c.insert) pc->keyboardFlags |= pc::lock::kInsert;
    for (Key k : c.script) pc->Type(k);
    std::string result(c.width, ' ');
    int cursor = c.cursor, shift = -1, scan = -1, ch = -1;
    FieldEditor(c.initial, 0x1F, kBlock, kLine, ' ', 5, 10, 0, c.anyExtendedKeyEnds,
                c.ctrlKeyEnds, 0, shift, scan, ch, result, cursor);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(cursor, c.cursorOut);
    EXPECT_EQ((Key{static_cast<std::uint8_t>(ch), static_cast<std::uint8_t>(scan),
                   static_cast<std::uint8_t>(shift)}),
              c.ending);
    EXPECT_EQ(static_cast<int>(pc->Tones().size()), 2 * c.beeps);
    EXPECT_EQ(pc->KeysLeft(), 0u);
  }
}

}  // namespace
}  // namespace zel
