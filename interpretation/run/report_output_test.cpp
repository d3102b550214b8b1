#include "interpretation/run/report_output.h"

#include <gtest/gtest.h>

#include <string>

#include "interpretation/run/test_io.h"

namespace zel {
namespace {

// A run with a printer file "OUT.PRN" open and printing on.
struct ReportOutputWithPrinter : ::testing::Test {
  void SetUp() override { Open(); }
  void Open() {
    ASSERT_EQ(run.files.CreatePrinterFile("OUT.PRN", run.m().io.printer),
              FileSystem::OpenResult::kOk);
    run.m().PrinterOn = 'x';
    run.m().run.PrinterPath = "OUT.PRN";
  }
  TestRun run;
};

// The screen hides the control position; the printer keeps it and ends
// each line with CR LF; each copy follows its own switch.
TEST_F(ReportOutputWithPrinter, TwinWriteFollowsSwitches) {
  Model& m = run.m();
  WriteReportLine(m, " TITLE: x", 'x');
  WriteReportLine(m, " printer", " screen", ' ');
  WriteScreenLineWhole(m, "--None--");
  WriteScreenLine(m, "");
  m.PrinterOn = ' ';
  WriteReportLine(m, " not printed", 't');
  EXPECT_EQ(run.console.Transcript(), "TITLE: x\n--None--\n\nnot printed\n");
  EXPECT_EQ(run.files.PrinterBytes("OUT.PRN"), " TITLE: x\r\n printer\r\n");
  EXPECT_EQ(m.LineCount, 0);  // the writers count their own lines
}

// A composed line goes out with the same line end, whatever it held
// before, and is left as it was for the writer.
TEST_F(ReportOutputWithPrinter, ComposedLineWrittenWhole) {
  Model& m = run.m();
  ReportLine line;
  line += " x";
  AppendReal(line, 2.5, 5, 1);
  WritePrinterLine(m, line);
  EXPECT_EQ(line.Text(), " x  2.5");
  line.Clear();
  WritePrinterLine(m, line);
  m.PrinterOn = ' ';
  line += " not printed";
  WritePrinterLine(m, line);
  EXPECT_EQ(run.files.PrinterBytes("OUT.PRN"), " x  2.5\r\n\r\n");
  EXPECT_EQ(line.Text(), " not printed");
}

// A failed printer write is reported once on the screen, and the file is
// still closed at the end.
TEST(ReportOutput, PrinterWriteFailureIsReportedOnce) {
  TestRun run;
  run.files.FailPrinterWrites(true);
  Model& m = run.m();
  ASSERT_EQ(run.files.CreatePrinterFile("FULL.PRN", m.io.printer), FileSystem::OpenResult::kOk);
  m.PrinterOn = 'x';
  ReportLine one;
  one += " one";
  WritePrinterLine(m, one);
  WritePrinterLine(m, " two");
  const std::string& shown = run.console.Transcript();
  const auto first = shown.find("Error writing the printer file");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(shown.find("Error writing", first + 1), std::string::npos);
  ClosePrinterFile(m);
  EXPECT_TRUE(run.files.PrinterClosed("FULL.PRN"));
  EXPECT_FALSE(m.io.printer);
  EXPECT_FALSE(m.io.printerWriteFailed);
}

// Prompts stay on their line; the echoed answer ends it. A line left open
// by a message is ended by the next line break.
TEST(ReportOutput, PromptsAndOpenLines) {
  TestRun run("b\r\n\n");
  Model& m = run.m();
  EXPECT_EQ(AskChar(m, " Answer: "), 'b');  // the CR is no part of the answer
  EXPECT_EQ(AskChar(m, " Again: "), ' ');   // Enter gives a blank
  WriteScreenOpenLine(m, "    message,");
  WriteScreenLine(m, "");
  WriteScreenLine(m, "");
  WritePrompt(m, " Next: ");
  WriteScreenLine(m, " after");
  EXPECT_EQ(run.console.Transcript(),
            "Answer: b\nAgain: \n   message,\n\nNext: \nafter\n");
}

TEST(ReportOutput, EndOfInputAbortsWithStatusOne) {
  TestRun run("");
  try {
    AskChar(run.m(), " Do you want to PAUSE?  (Y/N)  Default=Y: ");
    FAIL() << "no abort";
  } catch (const RunAbort& abort) {
    EXPECT_EQ(abort.status, 1);
    EXPECT_NE(std::string(abort.what()).find("Do you want to PAUSE?"), std::string::npos);
  }
  std::string line;
  EXPECT_FALSE(ReadAnswerLine(run.m(), line, "file name", /*endIsNormal=*/true));
}

struct IntegerCase {
  const char* answer;
  int width;
  int expected;  // ignored when aborts
  bool aborts;
};

// Fixed-width integer answers, read as a data file's integer field: blanks
// and tabs ignored, all blank is 0, a comma ends the field, a leading sign
// allowed; anything else ends the run.
TEST(ReportOutput, IntegerAnswerTable) {
  const IntegerCase cases[] = {
      {"3", 2, 3, false},   {" 3", 2, 3, false},  {"-2", 2, -2, false}, {"+4", 2, 4, false},
      {"", 2, 0, false},    {"  ", 2, 0, false},  {"1,5", 2, 1, false}, {"123", 2, 12, false},
      {"1 2", 3, 12, false}, {"6 x", 2, 6, false},  // the x lies outside the field
      {"\t3", 2, 3, false}, {"-\t", 2, 0, false}, {"\t\t", 2, 0, false}, {"4\tx", 2, 4, false},
      {"4x", 2, 0, true},   {"2-", 2, 0, true},   {"1.", 2, 0, true},   {"a", 2, 0, true},
  };
  for (const auto& c : cases) {
    TestRun run(std::string(c.answer) + "\n");
    if (c.aborts) {
      EXPECT_THROW(AskInteger(run.m(), " EXIT POINT? ", c.width), RunAbort) << c.answer;
    } else {
      EXPECT_EQ(AskInteger(run.m(), " EXIT POINT? ", c.width), c.expected) << c.answer;
    }
  }
}

struct PauseCase {
  char pauseOn;
  char sw1, sw2;
  int lineCount;
  int threshold;
  bool pauses;
};

// A place pauses only when PauseOn and all its switches are on and
// LineCount is strictly greater than its threshold.
TEST(ReportOutput, PauseTestTable) {
  const PauseCase cases[] = {
      {'t', 'x', 't', 22, 22, false}, {'t', 'x', 't', 23, 22, true},
      {' ', 'x', 't', 500, 22, false}, {'t', ' ', 't', 500, 22, false},
      {'t', 'x', ' ', 500, 22, false}, {'t', 'x', 't', 0, kAlwaysPause, true},
      {' ', 'x', 't', 0, kAlwaysPause, false}, {'t', 'x', 't', 15, 14, true},
  };
  for (const auto& c : cases) {
    TestRun run("go on\n");
    Model& m = run.m();
    m.PauseOn = c.pauseOn;
    m.LineCount = static_cast<int16>(c.lineCount);
    PauseIfDue(m, c.threshold, {c.sw1, c.sw2});
    EXPECT_EQ(run.console.AnswersRead() == 1, c.pauses)
        << c.pauseOn << c.sw1 << c.sw2 << " " << c.lineCount << ">" << c.threshold;
    EXPECT_EQ(m.LineCount, c.pauses ? 0 : c.lineCount);
  }
}

// The pause writes an empty line and its prompt, takes any line of text.
TEST(ReportOutput, PauseScreenText) {
  TestRun run("some text\n");
  run.m().LineCount = 30;
  PauseScreen(run.m());
  EXPECT_EQ(run.console.Transcript(),
            "\n" + std::string(28, ' ') + "Press Enter to continue.some text\n");
  EXPECT_EQ(run.m().LineCount, 0);
  EXPECT_THROW(PauseScreen(run.m()), RunAbort);
}

TEST(ReportOutput, SilentWaitReadsWithoutPrompt) {
  TestRun run("\n");
  run.m().LineCount = 23;
  SilentWait(run.m());
  EXPECT_EQ(run.console.Transcript(), "\n");
  EXPECT_EQ(run.m().LineCount, 0);
  // At the end of input the message says what the screen was doing.
  try {
    SilentWait(run.m());
    ADD_FAILURE() << "no RunAbort";
  } catch (const RunAbort& abort) {
    EXPECT_EQ(abort.status, 1);
    EXPECT_STREQ(abort.what(),
                 "End of input: the plot had filled the screen and was waiting for Enter.");
  }
}

}  // namespace
}  // namespace zel
