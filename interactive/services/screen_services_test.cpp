// Block letters, boxes and scrolls drawn on the in-memory PC and read back
// as cells; the adapter probe on every emulated card; the lock states.
#include "interactive/services/screen_services.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/cp437.h"
#include "platform/memory_machine.h"

namespace zel {
namespace {

// A row as it looks, '.' for a blank cell, in code page 437.
std::string Cells(const std::string& look) {
  std::string cells = pc::Cp437FromUtf8(look);
  for (char& c : cells)
    if (c == '.') c = ' ';
  return cells;
}

std::string Row(int row, int from = 1, int count = 80) {
  return pc::Current().video.RowText(0, row).substr(from - 1, count);
}

TEST(PrintBlockLetters, TheWelcomeLineInTheCapitalsOfTheTable) {
  pc::MemoryMachineScope pc;
  int column = 6;
  PrintBlockLetters(0, 2, column, 0x1E, "WELCOME  TO  ZELFIX");
  // Assembled from the table of capitals: each glyph, then its spacing column.
  const std::string expected[5] = {
      Cells(".....╦..╦.╔══.╦...╔══.╔═╗.╔╗╔╗.╔══.......═╦═.╔═╗.......══╗.╔══.╦...╔══.╦.╦.╦...."),
      Cells(".....║..║.╠═..║...║...║.║.║╚╝║.╠═.........║..║.║........╔╝.╠═..║...╠═..║.╚╦╝...."),
      Cells(".....║╔╗║.║...║...║...║.║.║..║.║..........║..║.║.......╔╝..║...║...║...║.╔╩╗...."),
      Cells(".....╚╝╚╝.╚══.╩══.╚══.╚═╝.╩..╩.╚══........╩..╚═╝.......╚══.╚══.╩══.╩...╩.╩.╩...."),
      std::string(80, ' '),
  };
  for (int r = 0; r < 5; ++r) EXPECT_EQ(Row(2 + r), expected[r]) << "row " << 2 + r;
  EXPECT_EQ(pc->video.At(0, 3, 6).attr, 0x1E);    // blank cells of a glyph take the attribute
  EXPECT_EQ(pc->video.At(0, 3, 5).attr, 0x07);    // left of the text: untouched
  EXPECT_EQ(pc->video.At(0, 2, 78).attr, 0x07);   // right of X's spacing column: untouched
  // After X the column passed 77: it went back to 1 (and five rows down).
  EXPECT_EQ(column, 0);
}

TEST(PrintBlockLetters, ColumnsAndWidthsOfEveryGlyph) {
  // Widths: 0 for &; 1 for ! ' ( ) , . 1 : ; I i l; 2 for blank " < > j; 4 for * / M V W.
  const std::map<int, std::string> byWidth = {
      {0, "&"}, {1, "!'(),.1:;Iil"}, {2, " \"<>j"}, {4, "*/MVW"}};
  const std::string lowerParts = "gjpq!,;";
  const std::string allowed = pc::Cp437FromUtf8("═║╔╗╚╝╠╣╦╩╬╡▄°² ");
  for (int c = ' '; c <= 'z'; ++c) {
    if (c > 'Z' && c < 'a') continue;
    pc::MemoryMachineScope pc;
    int width = 3;
    for (const auto& [w, chars] : byWidth)
      if (chars.find(static_cast<char>(c)) != std::string::npos) width = w;
    int column = 10;
    PrintBlockLetters(0, 3, column, 0x07, std::string(1, static_cast<char>(c)));
    EXPECT_EQ(column, 10 + width) << "'" << static_cast<char>(c) << "'";
    bool drawn = false, rowFive = false;
    for (int r = 3; r <= 7; ++r) {
      for (int col = 10; col <= 10 + width; ++col) {
        char cell = static_cast<char>(pc->video.At(0, r, col).ch);
        EXPECT_NE(allowed.find(cell), std::string::npos) << "'" << static_cast<char>(c) << "'";
        if (cell != ' ') drawn = true;
        if (cell != ' ' && r == 7) rowFive = true;
        if (col == 10 + width) {
          EXPECT_EQ(cell, ' ') << "spacing column of " << static_cast<char>(c);
        }
      }
    }
    EXPECT_EQ(drawn, width > 0 && c != ' ') << "'" << static_cast<char>(c) << "'";
    EXPECT_EQ(rowFive, lowerParts.find(static_cast<char>(c)) != std::string::npos)
        << "'" << static_cast<char>(c) << "'";
  }
}

TEST(PrintBlockLetters, EmptyTextOtherCharactersAndTheWrap) {
  pc::MemoryMachineScope pc;
  int column = 12;
  PrintBlockLetters(0, 1, column, 0x07, "");
  EXPECT_EQ(column, 11);
  column = 12;
  PrintBlockLetters(0, 1, column, 0x70, "[");
  EXPECT_EQ(column, 12);
  EXPECT_EQ(pc->video.PageText(0), pc::MemoryMachine().video.PageText(0));  // nothing drawn
  // A at 75..77 with its spacing at 78 passes 77: B starts at column 1 five rows down.
  column = 75;
  PrintBlockLetters(0, 1, column, 0x07, "AB");
  EXPECT_EQ(Row(1, 75, 4), Cells("╔═╗."));
  EXPECT_EQ(Row(6, 1, 4), Cells("╦═╗."));
  EXPECT_EQ(column, 4);
}

TEST(DrawFrame, BoxesInEachStyle) {
  struct Case {
    int fill, style, top, left, bottom, right;
    std::vector<std::string> rows;  // rows 2.. from column 3, 6 columns
  };
  const std::vector<Case> table = {
      {0x1F, kFrameSingle, 2, 3, 5, 8, {"┌────┐", "│    │", "│    │", "└────┘"}},
      {0x1F, kFrameSingle, 5, 8, 2, 3, {"┌────┐", "│    │", "│    │", "└────┘"}},  // swapped
      {0x1F, kFrameDouble, 2, 3, 4, 8, {"╔════╗", "║    ║", "╚════╝"}},
      {0x1F, kFrameDoubleTop, 2, 3, 3, 8, {"╒════╕", "╘════╛"}},
      {0x1F, kFrameDoubleSide, 2, 3, 3, 8, {"╓────╖", "╙────╜"}},
      {0x1F, 219, 2, 3, 4, 8, {"██████", "█    █", "██████"}},
      {0, kFrameSingle, 2, 3, 4, 8, {"┌────┐", "│####│", "└────┘"}},  // fill 0 keeps the inside
      {0x1F, kFrameDouble, 2, 3, 4, 3, {"╔#####", "║#####", "╚#####"}},  // one column wide
      {0x1F, kFrameDouble, 2, 3, 2, 8, {"╔════╗", "######"}},             // one row high
  };
  for (const Case& c : table) {
    pc::MemoryMachineScope pc;
    pc->video.Fill(0, 1, 1, 25, 80, pc::Cell{'#', 0x07});
    DrawFrame(c.fill, c.style, 0x1E, 0, c.top, c.left, c.bottom, c.right);
    for (std::size_t i = 0; i < c.rows.size(); ++i)
      EXPECT_EQ(Row(2 + static_cast<int>(i), 3, 6), pc::Cp437FromUtf8(c.rows[i]))
          << "style " << c.style << " row " << 2 + i;
    EXPECT_EQ(pc->video.At(0, 2, 3).attr, 0x1E);
    if (c.fill && c.bottom - c.top > 1 && c.right - c.left > 1) {
      EXPECT_EQ(pc->video.At(0, 3, 4).attr, c.fill);
    }
  }
}

TEST(ScrollRegion, MovesTheBlockAndBlanksWhatItLeaves) {
  // Every cell shows its row as a letter (A = row 1) and its column's last digit.
  auto fill = [](pc::MemoryMachine& m) {
    for (int r = 1; r <= 25; ++r)
      for (int c = 1; c <= 80; ++c)
        m.video.Put(0, r, c, pc::Cell{static_cast<std::uint8_t>(c >= 10 && c <= 14 ? '0' + c % 10 : 'A' + r - 1), 0x07});
  };
  {
    pc::MemoryMachineScope pc;
    fill(*pc);
    ScrollRegion(0, 7, 1, 80, 12, 1, 1, ' ', 0x17);  // up by 1, rows 7..18
    EXPECT_EQ(Row(5, 1, 3), "EEE");                  // above the move: untouched
    EXPECT_EQ(Row(6, 1, 3), "GGG");                  // overwritten by row 7
    EXPECT_EQ(Row(17, 1, 3), "RRR");                 // row 18 moved up
    EXPECT_EQ(Row(18), std::string(80, ' '));        // left behind: blank
    EXPECT_EQ(pc->video.At(0, 18, 1).attr, 0x17);
    EXPECT_EQ(Row(19, 1, 3), "SSS");
  }
  {
    pc::MemoryMachineScope pc;
    fill(*pc);
    ScrollRegion(0, 3, 2, 4, 5, 2, 2, '.', 0x07);  // down by 2: rows 3..7, columns 2..5
    EXPECT_EQ(Row(3, 1, 6), "C....C");
    EXPECT_EQ(Row(4, 1, 6), "D....D");
    EXPECT_EQ(Row(5, 1, 6), "ECCCCE");
    EXPECT_EQ(Row(9, 1, 6), "IGGGGI");
    EXPECT_EQ(Row(10, 1, 6), "JJJJJJ");
  }
  {
    pc::MemoryMachineScope pc;
    fill(*pc);
    ScrollRegion(0, 2, 10, 5, 1, 3, 2, '-', 0x07);  // right by 2: columns 10..14 of row 2
    EXPECT_EQ(Row(2, 9, 9), "B--01234B");
    ScrollRegion(0, 3, 10, 5, 1, 4, 1, '-', 0x07);  // left by 1
    EXPECT_EQ(Row(3, 8, 8), "C01234-C");
    ScrollRegion(0, 4, 10, 5, 1, 7, 1, '-', 0x07);  // any other direction: up
    EXPECT_EQ(Row(3, 10, 5), "01234");
    EXPECT_EQ(Row(4, 10, 5), "-----");
  }
}

TEST(DetectVideoAdapter, AnswersForEveryEmulatedCard) {
  struct Case {
    const char* display;
    int adapters, egaMemory, mode;
  };
  constexpr int kUntouched = -7;
  const Case table[] = {
      {"vga", 0x80 + 0x10, 256, 3},      {"vga-mono", 0x20, 256, 7},
      {"ega", 0x80 + 0x04, 256, 3},      {"ega-64k", 0x80 + 0x04, 64, 3},
      {"ega-mono", 0x08, 256, 7},        {"cga", 0x80 + 0x01, kUntouched, 3},
      {"hercules", 0x40 + 0x02, kUntouched, 7}, {"hercules-nodriver", 0x40 + 0x02, kUntouched, 7},
      {"mono", 0x02, kUntouched, 7},
  };
  for (const Case& c : table) {
    pc::MemoryMachineScope pc(pc::MemoryMachineOptions{c.display, {}});
    int mode = -1, columns = -1, rows = -1, egaMemory = kUntouched, adapters = -1;
    DetectVideoAdapter(mode, columns, rows, egaMemory, adapters);
    EXPECT_EQ(adapters, c.adapters) << c.display;
    EXPECT_EQ(egaMemory, c.egaMemory) << c.display;
    EXPECT_EQ(mode, c.mode) << c.display;
    EXPECT_EQ(columns, 80) << c.display;
    EXPECT_EQ(rows, 25) << c.display;
  }
  // In a graphics mode without an EGA or VGA the text rows are 0.
  pc::MemoryMachineScope cga(pc::MemoryMachineOptions{"cga", {}});
  ASSERT_TRUE(pc::Current().SetGraphicsMode(2));
  int mode = -1, columns = -1, rows = -1, egaMemory = 0, adapters = -1;
  DetectVideoAdapter(mode, columns, rows, egaMemory, adapters);
  EXPECT_EQ(mode, 6);
  EXPECT_EQ(rows, 0);
}

TEST(SetKeyboardLocks, OffOnToggleOrLeaveEachState) {
  pc::MemoryMachineScope pc;
  pc->keyboardFlags = pc::lock::kCapsLock | pc::lock::kNumLock | pc::lock::kScrollLock;
  SetKeyboardLocks(1, 2, 0, 7);
  EXPECT_EQ(pc->keyboardFlags, pc::lock::kInsert | pc::lock::kScrollLock);
  SetKeyboardLocks(2, 2, 1, 0);
  EXPECT_EQ(pc->keyboardFlags, pc::lock::kCapsLock | pc::lock::kNumLock);
}

TEST(ErrorBeep, TwoTonesHighThenLow) {
  pc::MemoryMachineScope pc;
  ErrorBeep();
  ASSERT_EQ(pc->Tones().size(), 2u);
  EXPECT_EQ(pc->Tones()[0].hz, 896);  // timer divisor 533h
  EXPECT_EQ(pc->Tones()[1].hz, 752);  // timer divisor 633h
}

TEST(WriteCells, GoesOnInTheNextRowAndStopsAtAZero) {
  pc::MemoryMachineScope pc;
  WriteCells(0, 3, 79, 0x2F, std::string("ABC\0DE", 6));
  EXPECT_EQ(Row(3, 79, 2), "AB");
  EXPECT_EQ(Row(4, 1, 3), "C  ");
  EXPECT_EQ(pc->video.At(0, 4, 1).attr, 0x2F);
}

}  // namespace
}  // namespace zel
