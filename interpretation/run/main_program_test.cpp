#include <gtest/gtest.h>

#include <string>

#include "interpretation/analysis/test_forward_model.h"
#include "interpretation/run/stages.h"
#include "interpretation/run/test_io.h"

namespace zel {
namespace {

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

const char kStop[] = "Stop - Program terminated.\n";
const char kDataPrompt[] = "Enter FILE NAME for input data (e.g. TEST.DAT): ";
// A data file whose title ends the problem at once, silently.
const char kEndTitle[] = "end of the surveys\n";

TEST(MainProgram, BlankNameEndsTheRun) {
  for (const char* script : {"\n", "      \n", ""}) {  // Enter, blanks, end of input
    TestRun run(script);
    EXPECT_EQ(MainProgram(run.m()), 0) << '"' << script << '"';
    const std::string& shown = run.console.Transcript();
    EXPECT_NE(shown.find("      WELCOME to Program ZELMO --- Version 3.2\n"), std::string::npos);
    EXPECT_NE(shown.find("\n           2 to 5  layers.\n\n\n\n\n\n   To EXIT from ZELMO, just press Enter.\n\n"),
              std::string::npos);
    EXPECT_EQ(shown.substr(shown.size() - std::string(kStop).size()), kStop);
    EXPECT_TRUE(run.files.PrinterNames().empty());
  }
}

// A name that does not open (missing, a directory, far too large to be a
// data file) or runs on beyond 32 characters is asked for again without a
// restart. A long name is refused whole, never cut: its first 32
// characters here name a file that would otherwise open.
TEST(MainProgram, DataFileNameAskedAgain) {
  const std::string name32 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";  // 32 characters
  TestRun run("NOFILE.DAT\nSURVEYS\nHUGE.DAT\n" + name32 + "6789.DAT\n" + name32 + "   \n\n\n\n");
  run.files.AddDirectory("SURVEYS");
  run.files.AddFile("HUGE.DAT", std::string(kLargestDataFile + 1, ' '));
  run.files.AddFile(name32, kEndTitle);
  EXPECT_EQ(MainProgram(run.m()), 0);
  const std::string& shown = run.console.Transcript();
  const std::string before(16, '\n'), after = " Please try again.\n\n\n\n";
  EXPECT_EQ(Count(shown, before + "   Not a valid file name ... " + after), 2);
  EXPECT_EQ(Count(shown, before + "   HUGE.DAT is 1048577 bytes long: far larger than any data file"
                              " (the largest survey the program holds takes 21129 bytes)." + after),
            1)
      << shown;
  EXPECT_EQ(Count(shown, before + "   The name typed has 40 characters; a file name may have 32 at most." +
                             after),
            1)
      << shown;
  EXPECT_EQ(Count(shown, "Enter DATA FORMAT"), 1);  // the 32-character name opened
  EXPECT_EQ(Count(shown, kDataPrompt), 6);
}

// Existing printer file refused and left as it was; the next name is created.
TEST(MainProgram, ExistingPrinterFileRefused) {
  TestRun run("A.DAT\nc\np\nOLD.PRN\nNEW.PRN\n\n");
  run.files.AddFile("A.DAT", kEndTitle);
  run.files.AddFile("OLD.PRN", "previous report\r\n");
  EXPECT_EQ(MainProgram(run.m()), 0);
  const std::string& shown = run.console.Transcript();
  EXPECT_NE(shown.find("Enter FILE NAME for Printer file: OLD.PRN\n\n\n\n\n"
                       "      FILE NAME is invalid, or it already exists on disk. Please try again.\n"
                       "\nEnter FILE NAME for Printer file: NEW.PRN\n"),
            std::string::npos)
      << shown;
  EXPECT_EQ(run.files.FileBytes("OLD.PRN"), "previous report\r\n");
  ASSERT_EQ(run.files.PrinterNames().size(), 1u);
  EXPECT_TRUE(run.files.PrinterClosed("NEW.PRN"));
  EXPECT_EQ(shown.find("PAUSE"), std::string::npos);  // printer only: no pause question
}

// A blank printer-file name takes the next command-line argument, and once
// they are used up a name asked for at the file layer's own prompt.
TEST(MainProgram, BlankPrinterNameFromCommandLine) {
  TestRun run("A.DAT\n\np\n\nA.DAT\n\nb\n   \n\n  \nK.PRN\nn\n\n");
  run.SetArgs({"zelmo", "ARG.PRN"});
  run.files.AddFile("A.DAT", kEndTitle);
  EXPECT_EQ(MainProgram(run.m()), 0);
  EXPECT_EQ(run.files.PrinterNames(), (std::vector<std::string>{"ARG.PRN", "K.PRN"}));
  EXPECT_NE(run.console.Transcript().find(
                "File name missing or blank - please enter file name\nUNIT 20? \nUNIT 20?   \nUNIT 20? K.PRN\n"),
            std::string::npos)
      << run.console.Transcript();
}

// End of input at the first prompt ends the run normally; at any later
// prompt it is an error, and the printer file so far is closed.
TEST(MainProgram, EndOfInputAtLaterPrompts) {
  struct Case {
    const char* script;
    const char* question;
  };
  const Case cases[] = {
      {"A.DAT\n", "End of input at the question \"Enter DATA FORMAT (C=Conventional Format, "
                  "F=Free-Field Format)  Default=C\".\n"},
      {"A.DAT\nc\nb\nOUT.PRN\n", "End of input at the question \"Do you want to PAUSE"},
      {"A.DAT\nc\np\n", "End of input at the question \"Enter FILE NAME for Printer file\".\n"},
  };
  for (const auto& c : cases) {
    TestRun run(c.script);
    run.files.AddFile("A.DAT", kEndTitle);
    EXPECT_EQ(MainProgram(run.m()), 1) << c.script;
    EXPECT_NE(run.console.Transcript().find(c.question), std::string::npos) << run.console.Transcript();
    EXPECT_EQ(run.console.Transcript().find("Stop -"), std::string::npos);
    for (const auto& name : run.files.PrinterNames()) EXPECT_TRUE(run.files.PrinterClosed(name));
  }
}

struct SwitchCase {
  const char* format;
  const char* type;
  char dataFormat, outputType, screenOn, printerOn, screenOutput;
  bool printerPrompt, pauseQuestion;
};

// The output dialogue's answers and the switches they set (the switches
// are kept by the restart; PauseOn is not).
TEST(MainProgram, OutputSwitchTable) {
  const SwitchCase cases[] = {
      {"f", "P", 't', 'p', ' ', 'x', ' ', true, false},
      {"F", "p", 't', 'p', ' ', 'x', ' ', true, false},
      {"c", "B", 'c', 'b', 'x', 'x', 't', true, true},
      {"x", "b", 'c', 'b', 'x', 'x', 't', true, true},
      {"", "s", 'c', 't', 'x', ' ', 't', false, true},
      {"C", "x", 'c', 't', 'x', ' ', 't', false, true},
      {"", "", 'c', 't', 'x', ' ', 't', false, true},
  };
  for (const auto& c : cases) {
    std::string script = std::string("A.DAT\n") + c.format + "\n" + c.type + "\n";
    if (c.printerPrompt) script += "OUT.PRN\n";
    if (c.pauseQuestion) script += "n\n";
    script += "\n";
    TestRun run(script);
    run.files.AddFile("A.DAT", kEndTitle);
    ASSERT_EQ(MainProgram(run.m()), 0) << c.format << c.type;
    const Model& m = run.m();
    const std::string& shown = run.console.Transcript();
    EXPECT_EQ(m.DataFormat, c.dataFormat) << c.format;
    EXPECT_EQ(m.OutputType, c.outputType) << c.type;
    EXPECT_EQ(m.ScreenOn, c.screenOn) << c.type;
    EXPECT_EQ(m.PrinterOn, c.printerOn) << c.type;
    EXPECT_EQ(m.ScreenOutput, c.screenOutput) << c.type;
    EXPECT_EQ(shown.find("Printer file:") != std::string::npos, c.printerPrompt) << c.type;
    EXPECT_EQ(shown.find("PAUSE") != std::string::npos, c.pauseQuestion) << c.type;
    EXPECT_TRUE(run.console.Exhausted());
  }
}

// Whole problems of a small flat two-layer survey.
std::string SurveyFile(int exitNumber, int spreads = 1) {
  using namespace zel::testing;
  PlanarEarth earth;
  earth.layers = 2;
  earth.velocity[0] = 1.0;
  earth.velocity[1] = 3.0;
  earth.elevAtZero[1] = 80;
  Survey survey;
  survey.control.exitNumber = exitNumber;
  for (int i = 0; i < spreads; ++i)
    survey.spreads.push_back(FlatSpread(char('A' + i), 0, 10, 24, 100, {-10, 115, 240}));
  return WriteConventionalFile(survey, earth);
}

// A failed check (six spreads, one more than a problem holds): the message
// on the screen and in the printer file, then the next data-file prompt.
TEST(MainProgram, ReadErrorExitGoesOn) {
  TestRun run("S.DAT\n\nb\nS.PRN\nn\n\n");
  run.files.AddFile("S.DAT", SurveyFile(3, 6));
  EXPECT_EQ(MainProgram(run.m()), 0);
  const std::string& shown = run.console.Transcript();
  const auto error = shown.find("\nError reading data file. Program terminated.\n\n\n\n\n");
  ASSERT_NE(error, std::string::npos) << shown;
  EXPECT_NE(shown.find(kDataPrompt, error), std::string::npos);
  const std::string printer = run.files.PrinterBytes("S.PRN");
  const std::string tail = "\r\n Error reading data file. Program terminated.\r\n\r\n\r\n\r\n\r\n";
  ASSERT_GE(printer.size(), tail.size());
  EXPECT_EQ(printer.substr(printer.size() - tail.size()), tail);
  EXPECT_TRUE(run.files.PrinterClosed("S.PRN"));
}

// A printer file that lost lines (a full disk, a size limit) is reported,
// the run goes on to its normal end, and ends with status 1.
TEST(MainProgram, IncompletePrinterFileEndsTheRunWithStatusOne) {
  TestRun run("S.DAT\n\np\nS.PRN\n\n");
  run.files.AddFile("S.DAT", SurveyFile(3, 6));
  run.files.FailPrinterWrites(true);
  EXPECT_EQ(MainProgram(run.m()), 1);
  const std::string& shown = run.console.Transcript();
  EXPECT_EQ(Count(shown, "Error writing the printer file S.PRN - its report is incomplete."), 1) << shown;
  EXPECT_EQ(shown.substr(shown.size() - std::string(kStop).size()), kStop);
  EXPECT_TRUE(run.files.PrinterClosed("S.PRN"));
}

// A printer-file name beyond 32 characters is refused and asked again; it
// is not cut to its first 32 (which would make a file of another name).
TEST(MainProgram, LongPrinterFileNameRefused) {
  const std::string name32(32, 'P');
  TestRun run("A.DAT\nc\np\n" + name32 + "X.PRN\n" + name32 + "\n\n");
  run.files.AddFile("A.DAT", kEndTitle);
  EXPECT_EQ(MainProgram(run.m()), 0);
  EXPECT_EQ(run.files.PrinterNames(), std::vector<std::string>{name32});
  EXPECT_NE(run.console.Transcript().find(
                "Enter FILE NAME for Printer file: " + name32 + "X.PRN\n\n\n\n\n      The name typed has 37"
                " characters; a file name may have 32 at most. Please try again.\n\nEnter FILE NAME"),
            std::string::npos)
      << run.console.Transcript();
}

struct TdCase {
  int exitNumber;
  const char* tdPrompt;  // nullptr: not asked
};

TEST(MainProgram, TdPlotQuestionDefaults) {
  const TdCase cases[] = {
      {0, "Default=1: "}, {1, "Default=2: "}, {2, "Default=4: "}, {3, "Default=1: "},
      {-1, nullptr},
  };
  for (const auto& c : cases) {
    std::string script = "S.DAT\n\np\nS.PRN\n\n";
    for (int i = 0; i < 20; ++i) script += "0\n";  // 0: keep the exit point, draw no plot
    TestRun run(script);
    run.files.AddFile("S.DAT", SurveyFile(c.exitNumber));
    const int status = MainProgram(run.m());
    const std::string& shown = run.console.Transcript();
    EXPECT_EQ(status, 0) << shown;
    const std::string question =
        "T-D Plot? (0=No Plot, 1=Raw, 2=Datum, 3=Phantom, 4=Layer 1 remvd)  ";
    if (c.tdPrompt) {
      EXPECT_NE(shown.find(question + c.tdPrompt + "0\n"), std::string::npos)
          << c.exitNumber << "\n" << shown;
    } else {
      EXPECT_EQ(shown.find("T-D Plot?"), std::string::npos) << c.exitNumber;
    }
    EXPECT_EQ(shown.find("Error reading data file"), std::string::npos) << c.exitNumber;
  }
}

// The depth-model notice comes before the first depth model of the run only.
TEST(MainProgram, PleaseWaitOncePerRun) {
  // Printer file only: the exit point and the T-D plot are all it asks.
  std::string script;
  for (int problem = 0; problem < 2; ++problem)
    script += "S.DAT\n\np\nS" + std::to_string(problem) + ".PRN\n\n0\n";
  TestRun run(script + "\n");
  run.files.AddFile("S.DAT", SurveyFile(3));
  EXPECT_EQ(MainProgram(run.m()), 0);
  const std::string& shown = run.console.Transcript();
  EXPECT_EQ(run.files.PrinterNames().size(), 2u) << shown;
  EXPECT_EQ(Count(shown, "\n                      PLEASE WAIT -- COMPUTING DEPTH MODEL\n"), 1) << shown;
}

}  // namespace
}  // namespace zel
