// Report output: the screen and printer-file copies of report lines,
// prompts and answers, and the screen pause.
#include "interpretation/run/report_output.h"

#include <climits>
#include <string>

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

// Tells the user once that the printer file could not be written.
void ReportPrinterFailure(Model& m) {
  m.io.printerWriteFailed = true;
  WriteScreenLine(m, " Error writing the printer file " + m.run.PrinterPath +
                         " - its report is incomplete.");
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

void WritePrompt(Model& m, std::string_view prompt) { WriteScreenOpenLine(m, prompt); }

bool ReadAnswerLine(Model& m, std::string& line, std::string_view question, bool endIsNormal) {
  line.clear();
  const bool got = m.io.console != nullptr && m.io.console->ReadLine(line);
  if (got) {
    // The terminal's echo of the answer ended the prompt's line.
    m.run.ScreenLineOpen = false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  }
  EndOpenLine(m);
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
  const std::string field = line.substr(0, width > 0 ? static_cast<std::size_t>(width) : 0);
  long long value = 0;
  bool negative = false;
  bool seenSign = false;
  bool seenDigit = false;
  for (char c : field) {
    if (c == ' ') continue;  // blanks in the field are ignored
    if (c == ',') break;     // a comma ends the field early
    if ((c == '+' || c == '-') && !seenSign && !seenDigit) {
      seenSign = true;
      negative = c == '-';
      continue;
    }
    if (c >= '0' && c <= '9') {
      seenDigit = true;
      value = value * 10 + (c - '0');
      if (value > INT_MAX) break;
      continue;
    }
    NotANumber(prompt, line, "is not a number");
  }
  if (value > INT_MAX) NotANumber(prompt, line, "is too large");
  return static_cast<int>(negative ? -value : value);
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
  ReadAnswerLine(m, ignored, "plot pause");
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
