// The run: welcome text, then one problem per data file. For each problem
// the dialogue opens the data file and the printer file and sets the output
// switches, and the problem passes through its stages until its exit number
// or a stop of the analysis ends it.
#include <string>

#include "interpretation/run/report_format.h"
#include "interpretation/run/report_output.h"
#include "interpretation/run/stages.h"

namespace zel {
namespace {

constexpr int kWelcomeIndent = 7;
constexpr int kCapabilityIndent = 12;
constexpr int kExitHintIndent = 4;
constexpr int kPleaseWaitIndent = 23;
constexpr int kPrinterUnit = 20;
constexpr int kIncompleteReportStatus = 1;  // as after an input error  // the printer file's unit, named by the file layer's prompt

// n empty lines on the screen.
void EmptyLines(Model& m, int n) {
  for (int i = 0; i < n; ++i) WriteScreenLine(m, "");
}

// File name as the file system sees it: the typed name without its
// surrounding blanks.
template <int N>
std::string FileNameOf(const FixedText<N>& typed) {
  std::string name = TrimmedName(typed);
  const auto first = name.find_first_not_of(' ');
  name.erase(0, first == std::string::npos ? name.size() : first);
  return name;
}

// True when a typed name runs on beyond the kNameLength columns of its
// field; such a name is refused, never cut (a cut name may open another
// file).
bool NameTooLong(const std::string& answer) {
  const auto last = answer.find_last_not_of(' ');
  return last != std::string::npos && last >= static_cast<std::size_t>(kNameLength);
}

// What the screen says of a name that is too long.
std::string TooLongMessage(const std::string& answer) {
  const std::size_t length = answer.find_last_not_of(' ') + 1;
  return "The name typed has " + std::to_string(length) + " characters; a file name may have " +
         std::to_string(kNameLength) + " at most.";
}

// The first kNameLength characters of an answer, padded with blanks.
void StoreName(FixedText<kNameLength>& field, const std::string& answer) {
  field.Fill(' ');
  for (int i = 1; i <= kNameLength && i <= static_cast<int>(answer.size()); ++i)
    field(i) = answer[static_cast<std::size_t>(i - 1)];
}

// True when two name fields hold the same 32 characters.
bool SameText(const FixedText<kNameLength>& a, const FixedText<kNameLength>& b) {
  return a.c == b.c;
}

// The welcome and capability texts of the run's first screen.
void WriteWelcome(Model& m) {
  EmptyLines(m, 1);
  WriteScreenLine(m, Blanks(kWelcomeIndent) + "WELCOME to Program ZELMO --- Version 3.2");
  EmptyLines(m, 8);
  WriteScreenLine(m, Blanks(kWelcomeIndent) + "This program interprets seismic refraction data for");
  EmptyLines(m, 1);
  for (const char* line : {"1 to 5  spreads, each with", "6 to 50 geophones, and",
                           "2 to 7  shotpoints, with arrival times representing", "2 to 5  layers."})
    WriteScreenLine(m, Blanks(kCapabilityIndent) + line);
  EmptyLines(m, 2);
}

// Forgets the data file's text and read position.
void CloseDataFile(Model& m) {
  m.run.DataText.clear();
  m.run.DataFileName.clear();
  m.run.DataPos = 0;
  m.run.DataLine = 0;
  m.run.DataFileOpen = false;
}

// Closes what the last problem left open; the printer file stays on disk.
void CloseRunFiles(Model& m) {
  if (m.run.PrintFileOpen || m.io.printer) ClosePrinterFile(m);
  if (m.run.DataFileOpen) CloseDataFile(m);
}

// Refuses the data-file name typed, saying why, and asks again.
void RefuseDataFile(Model& m, const std::string& why) {
  EmptyLines(m, 16);
  WriteScreenLine(m, "    " + why + " Please try again.");
  EmptyLines(m, 3);
}

// Asks for the data file until one opens. Returns false when the run is to
// end: a blank name, or the end of console input.
bool OpenDataFile(Model& m) {
  for (;;) {
    EmptyLines(m, 3);
    WriteScreenLine(m, Blanks(kExitHintIndent) + "To EXIT from ZELMO, just press Enter.");
    EmptyLines(m, 1);
    WritePrompt(m, " Enter FILE NAME for input data (e.g. TEST.DAT): ");
    std::string answer;
    if (!ReadAnswerLine(m, answer, "Enter FILE NAME for input data", /*endIsNormal=*/true))
      return false;
    if (NameTooLong(answer)) {
      RefuseDataFile(m, TooLongMessage(answer));
      continue;
    }
    StoreName(m.InputFileName, answer);
    if (SameText(m.InputFileName, m.BlankName)) return false;
    const std::string name = FileNameOf(m.InputFileName);
    std::string text;
    std::uintmax_t size = 0;
    const FileSystem::OpenResult opened = m.io.files->ReadWholeFile(name, text, size);
    if (opened == FileSystem::OpenResult::kOk) {
      m.run.DataText = std::move(text);
      m.run.DataFileName = name;
      m.run.DataPos = 0;
      m.run.DataLine = 0;
      m.run.DataFileOpen = true;
      m.StopAnalysis = 'n';
      return true;
    }
    if (opened == FileSystem::OpenResult::kTooLarge) {
      RefuseDataFile(m, name + " is " + std::to_string(size) +
                            " bytes long: far larger than any data file (the largest survey the"
                            " program holds takes 21129 bytes).");
      continue;
    }
    RefuseDataFile(m, "Not a valid file name ... ");
  }
}

// The name for a printer file typed blank: the next command-line argument
// not yet used, else one asked for until it is not empty.
std::string SuppliedPrinterName(Model& m) {
  if (m.io.argv != nullptr && m.io.nextArg < m.io.argc) return m.io.argv[m.io.nextArg++];
  WriteScreenLineWhole(m, "File name missing or blank - please enter file name");
  for (;;) {
    WriteScreenOpenLine(m, " UNIT " + std::to_string(kPrinterUnit) + "? ");
    std::string answer;
    ReadAnswerLine(m, answer, "UNIT " + std::to_string(kPrinterUnit) + "?");
    const auto first = answer.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    const auto last = answer.find_last_not_of(' ');
    return answer.substr(first, last - first + 1);
  }
}

// Asks for the printer-file name until a new file is created.
void OpenPrinterFile(Model& m) {
  for (;;) {
    EmptyLines(m, 2);
    WritePrompt(m, " Enter FILE NAME for Printer file: ");
    std::string answer;
    ReadAnswerLine(m, answer, "Enter FILE NAME for Printer file");
    if (NameTooLong(answer)) {
      EmptyLines(m, 4);
      WriteScreenOpenLine(m, Blanks(kWelcomeIndent) + TooLongMessage(answer) + " Please try again.");
      continue;
    }
    StoreName(m.PrintFileName, answer);
    std::string name = FileNameOf(m.PrintFileName);
    if (name.empty()) name = SuppliedPrinterName(m);
    if (m.io.files->CreatePrinterFile(name, m.io.printer) == FileSystem::OpenResult::kOk) {
      m.run.PrinterPath = name;
      m.io.printerWriteFailed = false;
      m.run.PrintFileOpen = true;
      return;
    }
    m.io.printer.reset();
    EmptyLines(m, 4);
    WriteScreenOpenLine(m, Blanks(kWelcomeIndent) + "FILE NAME is invalid," +
                               " or it already exists on disk. Please try again.");
  }
}

// Data format, output type, printer file and pausing of the problem.
void AskOutput(Model& m) {
  m.DataFormat = m.BlankChar;
  EmptyLines(m, 2);
  m.DataFormat = AskChar(m, std::string(" Enter DATA FORMAT (C=Conventional Format,") +
                                " F=Free-Field Format)  Default=C: ");
  m.DataFormat = (m.DataFormat == 'F' || m.DataFormat == 'f') ? m.LetterT : m.LetterC;

  EmptyLines(m, 2);
  m.ScreenOutput = m.BlankChar;
  m.PauseOn = m.BlankChar;
  char type = AskChar(m, std::string(" Enter OUTPUT TYPE (P=Printer file, S=Screen Display,") +
                             " or B=Both)  Default=S: ");
  if (type == 'P') type = m.LetterP;
  if (type == 'B') type = m.LetterB;
  if (type == m.LetterP) {
    m.ScreenOn = m.BlankChar;
    m.PrinterOn = m.LetterX;
  } else if (type == m.LetterB) {
    m.ScreenOn = m.LetterX;
    m.PrinterOn = m.LetterX;
  } else {
    type = m.LetterT;
    m.ScreenOn = m.LetterX;
    m.PrinterOn = m.BlankChar;
  }
  m.OutputType = type;

  if (SwitchOn(m.PrinterOn)) OpenPrinterFile(m);

  if (m.OutputType == m.LetterT || m.OutputType == m.LetterB) {
    m.ScreenOutput = m.LetterT;
    m.PauseOn = m.LetterT;
    EmptyLines(m, 2);
    const char pause = AskChar(m, std::string(" Do you want to PAUSE after each full screen") +
                                      " is scrolled?  (Y/N)  Default=Y: ");
    m.PauseOn = (pause == 'N' || pause == 'n') ? m.BlankChar : m.LetterT;
  }
}

// Which single T-D plot the problem draws (TdPlotType 0 to 4); none is
// asked for when the exit number was negative.
void AskTdPlot(Model& m) {
  if (m.NegativeExit == 1) return;
  m.run.TdPlotDefault = m.ExitNumber == 1 ? '2' : m.ExitNumber == 2 ? '4' : '1';
  EmptyLines(m, 4);
  char answer = AskChar(m, std::string(" T-D Plot? (0=No Plot, 1=Raw, 2=Datum, 3=Phantom,") +
                               " 4=Layer 1 remvd)  Default=" + m.run.TdPlotDefault + ": ");
  if (answer == m.BlankChar) answer = m.run.TdPlotDefault;
  switch (answer) {
    case '0': m.TdPlotType = 0; break;
    case '2': m.TdPlotType = 2; break;
    case '3': m.TdPlotType = 3; break;
    case '4': m.TdPlotType = 4; break;
    default: m.TdPlotType = 1; break;
  }
  if (m.TdPlotType == 1) PlotTimeDistance(m);
}

// A failed data-file check: the message on the screen and in the printer file.
void ReadErrorExit(Model& m) {
  static constexpr int kAfterLines = 4;
  const std::string message = " Error reading data file. Program terminated.";
  WriteScreenLine(m, "");
  WriteScreenLine(m, message);
  EmptyLines(m, kAfterLines);
  WritePrinterLine(m, "");
  WritePrinterLine(m, message);
  for (int i = 0; i < kAfterLines; ++i) WritePrinterLine(m, "");
}

// One problem from the reading of its data file to its end.
void RunProblem(Model& m) {
  m.run.TitleEnd = false;
  m.run.ReadFailed = false;
  LoadProblem(m);
  if (m.run.TitleEnd) return;
  if (m.run.ReadFailed) {
    ReadErrorExit(m);
    return;
  }
  PrepareGeometry(m);
  Layer1Velocity(m);
  SetupPlotScales(m);
  AskTdPlot(m);
  if (m.ExitNumber == 0) return;
  CorrectToDatum(m);
  if (m.ExitNumber <= 1) return;
  DepthModelLoop(m);
}

// The problems of the run, until a blank data-file name. Returns the exit
// status.
int RunProblems(Model& m) {
  InitProblem(m);
  m.run.DataFileOpen = false;
  m.run.PrintFileOpen = false;
  WriteWelcome(m);
  bool first = true;
  for (;;) {
    if (!first) InitProblem(m);
    first = false;
    CloseRunFiles(m);
    if (!OpenDataFile(m)) {
      WriteScreenLineWhole(m, "Stop - Program terminated.");
      // A printer file that lost lines is a failed run, whatever the screen showed.
      return m.io.anyPrinterIncomplete ? kIncompleteReportStatus : 0;
    }
    AskOutput(m);
    RunProblem(m);
  }
}

}  // namespace

int MainProgram(Model& m) {
  try {
    return RunProblems(m);
  } catch (const RunAbort& abort) {
    // Input error or end of input: the message, then the files written so
    // far are flushed and closed.
    WriteScreenLineWhole(m, abort.what());
    CloseRunFiles(m);
    return abort.status;
  }
}

// Alternates the refractor analysis and the ray tracing until the analysis
// of the problem stops.
void DepthModelLoop(Model& m) {
  static constexpr int16 kCountLimit = 32767;
  for (;;) {
    AnalyzeRefractors(m);
    if (m.StopAnalysis == 'y') return;
    if (m.run.PleaseWaitCount < kCountLimit) ++m.run.PleaseWaitCount;
    if (m.run.PleaseWaitCount == 1) {
      WriteScreenLine(m, "");
      WriteScreenLine(m, Blanks(kPleaseWaitIndent) + "PLEASE WAIT -- COMPUTING DEPTH MODEL");
    }
    TraceDepthModel(m);
    if (m.IterateFlag != 'y') return;
  }
}

}  // namespace zel
