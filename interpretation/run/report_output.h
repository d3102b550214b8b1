// Report output: twin writing of report lines to the screen and the
// printer file under the output switches, prompts and answers, and the
// screen paging with LineCount and PauseScreen.
//
// A screen line is composed with a carriage-control character in its first
// position (a blank), which the screen does not show. A printer line is
// written whole and ends with CR LF.
#pragma once

#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

#include "interpretation/run/model.h"
#include "interpretation/run/report_format.h"

namespace zel {

// True when the switch holds anything but a blank.
inline bool SwitchOn(char sw) { return sw != ' '; }

// Writes a composed screen line (carriage control in its first position,
// not shown). The screen line is written whatever the switches say: callers
// test them. No report writer here touches LineCount: callers add their
// lines as their reports say. An empty line written while a line is left
// open (after WriteScreenOpenLine) only ends that line.
void WriteScreenLine(Model& m, std::string_view composed);

// Writes a composed screen line without a line end; the next screen write
// ends it.
void WriteScreenOpenLine(Model& m, std::string_view composed);

// Writes a screen line exactly as given, without a control position
// (the regression tables' "--None--" line).
void WriteScreenLineWhole(Model& m, std::string_view text);

// Writes a printer line (with CR LF) when PrinterOn is set and the printer
// file is open. The first failed write is reported on the screen; the
// rest of that file's lines are then dropped.
void WritePrinterLine(Model& m, std::string_view composed);
// The same for a line composed in a ReportLine: the line end is added to it
// for the write, so that the line goes to the file in one piece, and taken
// off again.
void WritePrinterLine(Model& m, ReportLine& composed);

// Twin write: the printer version when PrinterOn is set, the screen version
// when screenSwitch is set.
void WriteReportLine(Model& m, std::string_view printerText, std::string_view screenText,
                     char screenSwitch);
// The same line on both sinks.
inline void WriteReportLine(Model& m, std::string_view text, char screenSwitch) {
  WriteReportLine(m, text, text, screenSwitch);
}

// Writes a prompt (composed with its carriage-control blank) on the screen
// without a line end.
void WritePrompt(Model& m, std::string_view prompt);

// Reads one answer line (a CR before the line end is dropped); at end of
// input throws RunAbort (status 1) with a message naming the question,
// unless endIsNormal, when it returns false.
bool ReadAnswerLine(Model& m, std::string& line, std::string_view question,
                    bool endIsNormal = false);

// One-character answer: the first character of the line, blank for an
// empty line.
char AskChar(Model& m, std::string_view prompt);

// Numeric answer read as a fixed-width integer field of `width` columns
// (blanks ignored, all blank is 0, comma ends the field); a character that
// cannot belong to a number throws RunAbort with status 1.
int AskInteger(Model& m, std::string_view prompt, int width);

// Writes an empty line and "Press Enter to continue." after 29 blanks,
// reads and ignores one line, and sets LineCount to 0.
void PauseScreen(Model& m);

// Threshold of the places that always pause (when their switches are on).
inline constexpr int kAlwaysPause = std::numeric_limits<int>::min();

// Pause test of a report place: pauses when PauseOn and every listed switch
// are set and LineCount exceeds the threshold (strictly greater).
void PauseIfDue(Model& m, int threshold, std::initializer_list<char> switches);

// Silent wait of the printer plots: reads one line without a prompt and
// sets LineCount to 0 (callers test the switches and LineCount). End of
// input throws RunAbort (status 1), as at every prompt but the first.
void SilentWait(Model& m);

// Closes the printer file (flushing it) if one is open and clears
// PrintFileOpen; reports a failed write on the screen.
void ClosePrinterFile(Model& m);

// The name held in a fixed text field without its trailing blanks.
template <int N>
std::string TrimmedName(const FixedText<N>& text) {
  std::string s(text.c.begin(), text.c.end());
  const auto end = s.find_last_not_of(std::string_view(" \0", 2));
  s.erase(end == std::string::npos ? 0 : end + 1);
  return s;
}

}  // namespace zel
