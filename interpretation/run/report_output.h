// Report output: twin writing of report lines to the screen and the
// printer file under the output switches, prompts and answers, and the
// screen paging with LineCount and PauseScreen.
//
// A screen line is composed with a carriage-control character in its first
// position (a blank), which the screen does not show. A printer line is
// written whole and ends with CR LF.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "interpretation/run/model.h"

namespace zel {

// True when the switch holds anything but a blank.
inline bool SwitchOn(char sw) { return sw != ' '; }

// Writes a composed screen line (carriage control in its first position).
// The screen line is written whatever the switches say: callers test them.
void WriteScreenLine(Model& m, std::string_view composed);

// Writes a screen line exactly as given, without a control position
// (the regression tables' "--None--" line).
void WriteScreenLineWhole(Model& m, std::string_view text);

// Writes a printer line (with CR LF) when PrinterOn is set.
void WritePrinterLine(Model& m, std::string_view composed);

// Twin write: the printer version when PrinterOn is set, the screen version
// when screenSwitch is set.
void WriteReportLine(Model& m, std::string_view printerText, std::string_view screenText,
                     char screenSwitch);
// The same line on both sinks.
inline void WriteReportLine(Model& m, std::string_view text, char screenSwitch) {
  WriteReportLine(m, text, text, screenSwitch);
}

// Writes a prompt on the screen without a line end.
void WritePrompt(Model& m, std::string_view prompt);

// Reads one answer line; at end of input throws RunAbort (status 1) with
// a message naming the question, unless endIsNormal, when it returns false.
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

// Pause test of a report place: pauses when PauseOn and every listed switch
// are set and LineCount exceeds the threshold.
void PauseIfDue(Model& m, int threshold, std::initializer_list<char> switches);

// Silent wait of the printer plots: reads one line without a prompt and
// sets LineCount to 0 (callers test the switches and LineCount).
void SilentWait(Model& m);

// Closes the printer file (flushing it); reports a failed write on the screen.
void ClosePrinterFile(Model& m);

}  // namespace zel
