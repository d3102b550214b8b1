// The start-up in the in-memory PC: the parameter screen on a colour and a
// monochrome adapter, the Hercules-driver, no-graphics and font messages,
// and ZEL.PRM written by PgDn and read back.
#include "interactive/startup/startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "interactive/startup/goodbye.h"
#include "interactive/services/screen_services.h"
#include "interactive/testing/test_screen.h"
#include "interactive/startup/text_constants.h"
#include "platform/memory_machine.h"

namespace zel::interactive {
namespace {

namespace keys = pc::keys;

const char kDefaultPrm[] =
    " 0  1  0  1  0  1  0  24 -20  20  20  0 \r\nF\r\n        \r\nDAT\r\nZEL\r\nCOM1\r\n\x1a\r\n";

struct Startup {
  SharedItems d;
  SetupStatus status = SetupStatus::kDone;
  bool ended = false;  // false: it was waiting for a key when the script ran out
};

// Runs the start-up of zelfix on the machine installed, with its key script.
Startup RunZelfixStartup() {
  Startup s;
  s.ended = RunUntilKeysRunOut([&] { RunStartup(s.d, ProgramTexts{}, s.status); });
  return s;
}

// Rows 2-6 of page 0 are the welcome in block letters from column 6.
void ExpectWelcomeLetters(int attribute) {
  int column = 6;
  pc::Current().video.ClearPage(1, 0x07);
  PrintBlockLetters(1, 2, column, attribute, "WELCOME  TO  ZELFIX");
  for (int row = 2; row <= 6; ++row)
    for (int c = 1; c <= 80; ++c) {
      const pc::Cell drawn = pc::Current().video.At(1, row, c);
      if (drawn.ch == ' ') continue;
      EXPECT_EQ(pc::Current().video.At(0, row, c), drawn) << "row " << row << ", column " << c;
    }
}

int CountTones(int hz) {
  const auto tones = static_cast<pc::MemoryMachine&>(pc::Current()).Tones();
  return static_cast<int>(std::count_if(tones.begin(), tones.end(),
                                        [hz](const pc::Tone& t) { return t.hz == hz; }));
}

TEST(Startup, ParameterScreenOnAColourAdapter) {
  pc::MemoryMachineScope pc;  // VGA colour, no ZEL.PRM
  const Startup s = RunZelfixStartup();
  ASSERT_FALSE(s.ended);
  ExpectScreen("install_screen_colour.txt");
  ExpectWelcomeLetters(0x1E);
  EXPECT_EQ(s.d.install.ScreenMode, 12);
  EXPECT_EQ(s.d.install.MonitorType, 0);
  // Colour scheme: back 1, bar 14 on 5, text 11, heading 10, hint 13, prompt 14.
  const struct { int row, column, length, attribute; } spans[] = {
      {10, 18, 48, 0x1A},  // heading
      {11, 11, 62, 0x1E},  // frame in PromptAttribute
      {12, 13, 1, 0x1E},   // the plasma note's star
      {12, 15, 52, 0x5E},  // item 1's label under the bar
      {12, 67, 3, 0x5E},   // its answer field
      {13, 15, 52, 0x1B},  // the other labels in ColorText
      {15, 15, 53, 0x1B},
      {13, 67, 3, 0x1E},   // values in ColorPrompt
      {15, 68, 3, 0x1E},
      {18, 13, 1, 0x1E},
      {18, 14, 29, 0x1A},
      {18, 43, 1, 0x1E},
      {18, 44, 23, 0x1A},
      {20, 5, 74, 0x1E},
      {22, 13, 57, 0x1D},
      {24, 13, 57, 0x1A},
  };
  for (const auto& span : spans)
    EXPECT_EQ(SpanAttribute(span.row, span.column, span.length), span.attribute)
        << "row " << span.row << ", column " << span.column;
  const pc::CursorState& cursor = pc::Current().video.cursor;
  EXPECT_EQ(cursor.row, 12);
  EXPECT_EQ(cursor.column, 67);
  EXPECT_EQ(cursor.shape, 0x0E0F);  // the line cursor of mode 12
  // The start-up tune began: its first note is G of octave 3.
  EXPECT_EQ(pc->Tones().at(0), (pc::Tone{784, 94}));
}

TEST(Startup, ParameterScreenOnAMonochromeAdapter) {
  pc::MemoryMachineScope pc({.display = "vga-mono", .environment = {}});
  const Startup s = RunZelfixStartup();
  ASSERT_FALSE(s.ended);
  ExpectScreen("install_screen_mono.txt");
  ExpectWelcomeLetters(0x0F);
  EXPECT_EQ(s.d.install.ScreenMode, 11);
  EXPECT_EQ(s.d.install.MonitorType, 1);
  const struct { int row, column, length, attribute; } spans[] = {
      {10, 18, 48, 0x07}, {11, 11, 62, 0x0F}, {12, 15, 52, 0x70}, {12, 67, 3, 0x70},
      {13, 15, 52, 0x07}, {13, 67, 3, 0x0F},  {20, 5, 74, 0x0F},  {22, 13, 57, 0x07},
      {24, 13, 57, 0x07},
  };
  for (const auto& span : spans)
    EXPECT_EQ(SpanAttribute(span.row, span.column, span.length), span.attribute)
        << "row " << span.row << ", column " << span.column;
}

TEST(Startup, ProbeFindsTheFirstModeTheCardOffers) {
  // Monitor type from ZEL.PRM in, the probed mode, monitor type and cursor
  // shapes out (block and line: 256 x first + last scan line).
  const struct {
    const char* display;
    int monitorIn, mode, monitorOut, block, line;
  } cases[] = {
      {"vga", -1, 12, -1, 0x010E, 0x0E0F},      {"vga-mono", -1, 11, -1, 0x010E, 0x0E0F},
      {"vga-mono", 0, 11, 1, 0x010E, 0x0E0F},   {"ega", 1, 9, 0, 0x010C, 0x0C0D},
      {"ega-64k", 0, -9, 0, 0x010C, 0x0C0D},    {"ega-mono", 0, 10, 1, 0x010C, 0x0C0D},
      {"cga", -1, 2, -1, 0x0007, 0x0707},       {"hercules", -1, 3, 1, 0x010C, 0x0C0D},
      {"hercules-nodriver", 0, 3, 1, 0x010C, 0x0C0D}, {"mono", -1, 0, -1, 0x0007, 0x0707},
      {"mono", 0, 0, 1, 0x010C, 0x0C0D},
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc({.display = c.display, .environment = {}});
    SharedItems d;
    StartupState st;
    d.install.MonitorType = static_cast<int16>(c.monitorIn);
    ProbeDisplay(d, st);
    SetColours(d);
    EXPECT_EQ(d.install.ScreenMode, c.mode) << c.display;
    EXPECT_EQ(d.install.MonitorType, c.monitorOut) << c.display << " " << c.monitorIn;
    EXPECT_EQ(d.screen.BlockCursor, c.block) << c.display << " " << c.monitorIn;
    EXPECT_EQ(d.screen.LineCursor, c.line) << c.display << " " << c.monitorIn;
    EXPECT_EQ(pc::Current().GraphicsMode(), 0) << "back in the text mode";
  }
}

TEST(Startup, FatalFailuresShowTheirMessageAboveTheReturnLine) {
  const struct {
    const char* display;
    bool fontPresent;
    const char* golden;
    int screenMode;
  } cases[] = {
      {"hercules-nodriver", true, "hercules_driver.txt", 3},
      {"vga", false, "font_missing.txt", 12},
  };
  for (const auto& c : cases) {
    pc::MemoryMachineScope pc({.display = c.display, .environment = {}});
    pc->WriteHostFile("ZEL.PRM", kDefaultPrm);
    if (c.fontPresent) pc->WriteHostFile("HERCULES.FON", "font");
    Startup s = RunZelfixStartup();
    ASSERT_TRUE(s.ended) << c.display;
    EXPECT_EQ(s.status, SetupStatus::kFatal) << c.display;
    EXPECT_EQ(s.d.install.ScreenMode, c.screenMode);
    EXPECT_EQ(ReturnToDos(s.d, s.status), 0);
    ExpectScreen(c.golden);
  }
}

// The missing font's lines with a start folder longer than their rows: the
// folder goes on to the next row at a blank, "and then run ZELFIX again."
// one row lower, and a folder longer than a row loses its start.
TEST(Startup, FontMissingInALongFolder) {
  const std::string line4 = "TMP/FIELDGEO/SURVEYS/2027/LINE4";
  const std::string deep = line4 + "/SOME_VERY_LONG_FOLDER_NAME_FOR_TESTING/ANOTHER_LONG_FOLDER_NAME/DEEP";
  const struct {
    std::string folder;
    std::string row4, row11;
  } cases[] = {
      {line4, " C:\\TMP\\FIELDGEO\\SURVEYS\\2027\\LINE4.",
       "             C:\\TMP\\FIELDGEO\\SURVEYS\\2027\\LINE4,"},
      {deep, " ...\\LINE4\\SOME_VERY_LONG_FOLDER_NAME_FOR_TESTING\\ANOTHER_LONG_FOLDER_NAME\\DEEP.",
       "             ...\\ANOTHER_LONG_FOLDER_NAME\\DEEP,"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    pc::MemoryMachineScope pc({.display = "vga", .environment = {}});
    pc->WriteHostFile(c.folder + "/ZEL.PRM", kDefaultPrm);
    std::string dos = c.folder;
    std::replace(dos.begin(), dos.end(), '/', '\\');
    ASSERT_EQ(pc::Current().files().ChangeDirectory("C:\\" + dos), 0);
    Startup s = RunZelfixStartup();
    ASSERT_TRUE(s.ended);
    EXPECT_EQ(s.status, SetupStatus::kFatal);
    const auto row = [](int r) {
      std::string text = pc::Current().video.RowText(0, r);
      return text.substr(0, text.find_last_not_of(' ') + 1);
    };
    EXPECT_EQ(row(3), " Alas, ZELFIX can't find font file EGA80.FON in directory");
    EXPECT_EQ(row(4), c.row4);
    EXPECT_EQ(row(7), " ZELFIX needs this file to display text on T-D plots coming up.");
    EXPECT_EQ(row(10), " Please copy font file EGA80.FON from your ZELFIX program disk to");
    EXPECT_EQ(row(11), c.row11);
    EXPECT_EQ(row(12), "             and then run ZELFIX again.");
  }
}

TEST(Startup, FontFoundOnPathOrNotAtAllAndNoGraphics) {
  {
    // No graphics: the warning, the error tune, and after a key the
    // start-up goes on. Without the key it waits on the warning.
    pc::MemoryMachineScope pc({.display = "mono", .environment = {}});
    pc->WriteHostFile("ZEL.PRM", kDefaultPrm);
    EXPECT_FALSE(RunZelfixStartup().ended);
    ExpectScreen("no_graphics.txt");
    pc->Type(pc::keys::Enter);
    const Startup s = RunZelfixStartup();
    ASSERT_TRUE(s.ended);
    EXPECT_EQ(s.status, SetupStatus::kDone);
    EXPECT_EQ(s.d.install.ScreenMode, 0);
    ExpectScreen("no_graphics.txt");
    const auto tones = pc->Tones();
    ASSERT_GE(tones.size(), 2u);
    EXPECT_EQ(tones[tones.size() - 2], (pc::Tone{466, 438}));  // the error tune's last note
  }
  {
    // The font in a folder of PATH: found there, and the folder is kept.
    pc::MemoryMachineScope pc;
    pc->WriteHostFile("ZEL.PRM", kDefaultPrm);
    pc->WriteHostFile("fonts/EGA80.FON", "font");
    pc::Current().SetEnvironment("PATH", "/nowhere:" + pc->DriveCRoot() + "/fonts");
    const Startup s = RunZelfixStartup();
    ASSERT_TRUE(s.ended);
    EXPECT_EQ(s.status, SetupStatus::kDone);
    EXPECT_EQ(s.d.screen.FontFileName, "EGA80.FON");
    EXPECT_EQ(s.d.screen.FontDirectory, pc->DriveCRoot() + "/fonts");
    EXPECT_EQ(s.d.screen.PlotScreenGeometry(2), 479.0f);
    EXPECT_EQ(s.d.screen.PlotColors(7), 14);
  }
}

TEST(Startup, PgDnWritesZelPrmByteForByteAndItReadsBack) {
  pc::MemoryMachineScope pc;
  pc->WriteHostFile("EGA80.FON", "font");
  // Monitor M (all bright on a colour system), metres, quiet, extension DAT.
  pc->TypeText("m");
  pc->Type(keys::Down);
  pc->TypeText("M");
  pc->Type(keys::Enter);
  pc->TypeText("q");
  pc->Type(keys::Down);
  pc->TypeText("DAT");
  pc->Type(keys::PgDn);
  const Startup s = RunZelfixStartup();
  ASSERT_TRUE(s.ended);
  EXPECT_EQ(s.status, SetupStatus::kDone);
  EXPECT_EQ(s.d.UnitLabel, " m ");
  const std::string written = pc->ReadHostFile("ZEL.PRM");
  EXPECT_EQ(written,
            " 0  1  0 -1  1 -1  12  24 -20  20  20  0 \r\nF\r\n        \r\nDAT\r\nDAT\r\n"
            "COM1\r\n\x1a\r\n");
  // Read back at the next start: no screen, the bright monochrome choice kept.
  const Startup again = RunZelfixStartup();
  ASSERT_TRUE(again.ended);
  EXPECT_EQ(again.d.install.MonitorType, -1);
  EXPECT_EQ(again.d.install.MetricUnits, 1);
  EXPECT_EQ(again.d.install.SoundMode, -1);
  EXPECT_EQ(again.d.install.DataExt, "DAT");
  EXPECT_EQ(again.d.screen.ColorText, 15);
  EXPECT_EQ(again.d.UnitLabel, " m ");
}

TEST(Startup, DefaultsWrittenWithTheProbedMode) {
  pc::MemoryMachineScope pc({.display = "ega-64k", .environment = {}});
  pc->WriteHostFile("EGA80.FON", "font");
  pc->Type(keys::PgDn);
  const Startup s = RunZelfixStartup();
  ASSERT_TRUE(s.ended);
  // Mode 9 with 64 KB is -9, with the cursor shapes of mode 9.
  EXPECT_EQ(pc->ReadHostFile("ZEL.PRM"),
            " 0  1  0  0  0  1 -9  24 -20  20  20  0 \r\nF\r\n        \r\nDAT\r\nZEL\r\nCOM1\r\n"
            "\x1a\r\n");
  EXPECT_EQ(s.d.screen.BlockCursor, 0x010C);
  EXPECT_EQ(s.d.screen.LineCursor, 0x0C0D);
}

TEST(Startup, EscWritesNothingAndAsksForTheGoodbye) {
  pc::MemoryMachineScope pc;
  pc->Type(keys::Esc);
  const Startup s = RunZelfixStartup();
  ASSERT_TRUE(s.ended);
  EXPECT_EQ(s.status, SetupStatus::kGoodbye);
  EXPECT_FALSE(std::filesystem::exists(pc->DriveCRoot() + "/ZEL.PRM"));
}

TEST(Startup, ExtensionsThatWouldChangeTheListsAreRefused) {
  pc::MemoryMachineScope pc;
  pc->WriteHostFile("EGA80.FON", "font");
  pc->Type(keys::Up);  // item 1 stays: Up goes no higher
  pc->Type(keys::Down);
  pc->Type(keys::Down);
  pc->TypeText("P");  // typed: sounds set to peeps, and a peep
  pc->Type(keys::Down);
  pc->TypeText("A*B");  // refused with a peep, asked again
  pc->TypeText("X.Y");  // refused
  pc->TypeText("x");
  pc->Type(keys::Enter);  // one letter and Enter
  pc->Type(keys::PgDn);
  const Startup s = RunZelfixStartup();
  ASSERT_TRUE(s.ended);
  EXPECT_EQ(s.d.install.DataExt, "X");
  EXPECT_EQ(s.d.install.SoundMode, 0);
  EXPECT_EQ(CountTones(900), 3);
}

TEST(Startup, UnreadableZelPrmBringsUpTheScreenWithAMessage) {
  pc::MemoryMachineScope pc;
  // Brief running, but field 7 is not a number: the screen comes up anyway.
  pc->WriteHostFile("ZEL.PRM", " 1  1  0  0  1  0  x  30 -20  20  15  0 \r\nF\r\n\r\nDAT\r\nABC\r\n");
  const Startup s = RunZelfixStartup();
  ASSERT_FALSE(s.ended);
  const std::string notice =
      "ZEL.PRM line 1, field 7: not a number - defaults shown; PgDn rewrites it.";
  EXPECT_EQ(pc::Current().video.RowText(0, 8),
            std::string(3, ' ') + notice + std::string(4, ' '));
  EXPECT_EQ(s.d.install.MetricUnits, 1);   // read before the fault
  EXPECT_EQ(s.d.install.DataExt, "ABC");   // read after it
  EXPECT_EQ(s.d.install.PrmText5, "COM1");  // missing: the default
}

TEST(Startup, EscWithADataSetLoadedGoesBackToThePicker) {
  pc::MemoryMachineScope pc;
  pc->Type(keys::Esc);
  Startup s;
  BuildTextConstants(s.d);
  s.d.SessionStage = 1;
  s.status = SetupStatus::kDone;
  ASSERT_TRUE(RunUntilKeysRunOut([&] {
    EXPECT_FALSE(EditInstallParams(s.d, ProgramTexts{}, "", s.status));
  }));
  EXPECT_EQ(s.status, SetupStatus::kDone);
}

TEST(Startup, FailedWriteOfZelPrmIsReported) {
  pc::MemoryMachineScope pc;
  pc->WriteHostFile("EGA80.FON", "font");
  pc->WriteHostFile("ZEL.PRM/x", "");  // a folder of that name cannot be replaced
  pc->Type(keys::PgDn);
  Startup s;
  const bool ended = RunUntilKeysRunOut([&] { RunStartup(s.d, ProgramTexts{}, s.status); });
  ASSERT_FALSE(ended) << "waits for a key after the message";
  EXPECT_EQ(pc::Current().video.RowText(0, 8).substr(0, 24), " Can't write ZEL.PRM in ");
}

}  // namespace
}  // namespace zel::interactive
