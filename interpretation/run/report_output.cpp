// Report output: the screen and printer-file copies of report lines,
// prompts and answers, and the screen pause.
#include "interpretation/run/report_output.h"

#include <climits>
#include <string>

#include "datafile/conventional_fields.h"
#include "interpretation/run/report_format.h"

namespace zel {
namespace {

constexpr int kPauseIndent = 29;
constexpr std::string_view kPrinterLineEnd = "\r\n";

// Screen text as it stands.
void ConsoleWrite(Model& m, std::string_view text) {
  if (m.io.console != nullptr && !text.empty()) m.io.console->Write(text);
}

// What the screen shows of a composed line: all but its control position.
std::string_view Shown(std::string_view composed) {
  return composed.empty() ? composed : composed.substr(1);
}

// Starts a new screen line when the last one was left open.
void EndOpenLine(Model& m) {
  if (m.run.ScreenLineOpen) {
    ConsoleWrite(m, "\n");
    m.run.ScreenLineOpen = false;
  }
}

// One shown screen line with its line end.
void WriteShownLine(Model& m, std::string_view shown) {
  if (m.run.ScreenLineOpen && shown.empty()) {
    EndOpenLine(m);  // the line break ends the open line
    return;
  }
  EndOpenLine(m);
  std::string& line = m.io.lineScratch;
  line.assign(shown);
  line += '\n';
  ConsoleWrite(m, line);
}

// Whether printer lines go to the file: PrinterOn set, the file open, and
// no write of it failed yet.
bool PrinterWritable(const Model& m) {
  return SwitchOn(m.PrinterOn) && m.io.printer && !m.io.printerWriteFailed;
}

// Tells the user once that the printer file could not be written; the
// run will end with an error status.
void ReportPrinterFailure(Model& m) {
  m.io.printerWriteFailed = true;
  m.io.anyPrinterIncomplete = true;
  const std::string why = m.io.printer ? m.io.printer->Failure() : "";
  WriteScreenLine(m, " Error writing the printer file " + m.run.PrinterPath +
                         (why.empty() ? "" : " (" + why + ")") + " - its report is incomplete.");
}

// Puts the printer file's lines on disk before the run waits for the
// keyboard, so that whatever ends the run there leaves them in the file.
void FlushPrinter(Model& m) {
  if (!m.io.printer || m.io.printerWriteFailed) return;
  if (!m.io.printer->Flush()) ReportPrinterFailure(m);
}

// One line from the keyboard (a CR before its end dropped); false at the
// end of input. The printer file is flushed first.
bool ReadConsoleLine(Model& m, std::string& line) {
  FlushPrinter(m);
  line.clear();
  const bool got = m.io.console != nullptr && m.io.console->ReadLine(line);
  if (!got) {
    EndOpenLine(m);
    return false;
  }
  // The terminal's echo of the answer ended the prompt's line.
  m.run.ScreenLineOpen = false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

// The question as a message names it: the prompt without its surrounding
// blanks and closing colon.
std::string QuestionName(std::string_view prompt) {
  std::string what(prompt);
  const auto first = what.find_first_not_of(' ');
  what.erase(0, first == std::string::npos ? what.size() : first);
  while (!what.empty() && (what.back() == ' ' || what.back() == ':')) what.pop_back();
  return what;
}

[[noreturn]] void NotANumber(std::string_view prompt, const std::string& answer,
                             const char* fault) {
  throw RunAbort(1, "Input error: the answer \"" + answer + "\" to \"" + QuestionName(prompt) +
                        "\" " + fault + ".");
}

}  // namespace

void WriteScreenLine(Model& m, std::string_view composed) { WriteShownLine(m, Shown(composed)); }

void WriteScreenLineWhole(Model& m, std::string_view text) { WriteShownLine(m, text); }

void WriteScreenOpenLine(Model& m, std::string_view composed) {
  EndOpenLine(m);
  ConsoleWrite(m, Shown(composed));
  m.run.ScreenLineOpen = true;
}

void WritePrinterLine(Model& m, std::string_view composed) {
  if (!PrinterWritable(m)) return;
  // The line and its end go to the file as they stand, without a copy.
  if (!m.io.printer->Append(composed) || !m.io.printer->Append(kPrinterLineEnd))
    ReportPrinterFailure(m);
}

void WritePrinterLine(Model& m, ReportLine& composed) {
  if (!PrinterWritable(m)) return;
  composed += kPrinterLineEnd;
  const bool written = m.io.printer->Append(composed.Text());
  composed.DropLast(kPrinterLineEnd.size());
  if (!written) ReportPrinterFailure(m);
}

void WriteReportLine(Model& m, std::string_view printerText, std::string_view screenText,
                     char screenSwitch) {
  WritePrinterLine(m, printerText);
  if (SwitchOn(screenSwitch)) WriteScreenLine(m, screenText);
}

void WritePrompt(Model& m, std::string_view prompt) {
  // Flushed before the prompt too, so that a failed write is said before
  // the question, not inside its line.
  FlushPrinter(m);
  WriteScreenOpenLine(m, prompt);
}

bool ReadAnswerLine(Model& m, std::string& line, std::string_view question, bool endIsNormal) {
  if (ReadConsoleLine(m, line)) return true;
  if (endIsNormal) return false;
  throw RunAbort(1, "End of input at the question \"" + QuestionName(question) + "\".");
}

char AskChar(Model& m, std::string_view prompt) {
  WritePrompt(m, prompt);
  std::string line;
  ReadAnswerLine(m, line, prompt);
  return line.empty() ? ' ' : line[0];
}

int AskInteger(Model& m, std::string_view prompt, int width) {
  WritePrompt(m, prompt);
  std::string line;
  ReadAnswerLine(m, line, prompt);
  // The answer's first `width` columns, read as a data file's Iw field.
  std::size_t pos = 0;
  long value = 0;
  if (!datafile::ReadIntField(line, pos, width, value)) NotANumber(prompt, line, "is not a number");
  if (value > INT_MAX || value < INT_MIN) NotANumber(prompt, line, "is too large");
  return static_cast<int>(value);
}

void PauseScreen(Model& m) {
  WriteScreenLine(m, "");
  WritePrompt(m, Blanks(kPauseIndent) + "Press Enter to continue.");
  std::string ignored;
  ReadAnswerLine(m, ignored, "Press Enter to continue.");
  m.LineCount = 0;
}

void PauseIfDue(Model& m, int threshold, std::initializer_list<char> switches) {
  if (!SwitchOn(m.PauseOn)) return;
  for (char sw : switches)
    if (!SwitchOn(sw)) return;
  if (threshold == kAlwaysPause || m.LineCount > threshold) PauseScreen(m);
}

void SilentWait(Model& m) {
  std::string ignored;
  if (!ReadConsoleLine(m, ignored))
    throw RunAbort(1, "End of input: the plot had filled the screen and was waiting for Enter.");
  m.LineCount = 0;
}

void ClosePrinterFile(Model& m) {
  if (m.io.printer) {
    const bool closed = m.io.printer->Close();
    if (!closed && !m.io.printerWriteFailed) ReportPrinterFailure(m);
    m.io.printer.reset();
  }
  m.io.printerWriteFailed = false;
  m.run.PrintFileOpen = false;
}

}  // namespace zel
