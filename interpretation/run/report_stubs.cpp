// Placeholder until report output is built.
#include "interpretation/run/report_format.h"
#include "interpretation/run/report_output.h"
namespace zel {
// The result is w asterisks whatever the number; w must not be negative, because it becomes a
// string length.
std::string FormatInt(long long, int w, int) { return std::string(w, '*'); }
std::string FormatReal(double, int w, int) { return std::string(w, '*'); }
// Cuts or pads on the right to exactly w characters: "abcdef" at width 4 gives "abcd", and "ab"
// gives "ab" with two blanks.
std::string FormatText(std::string_view t, int w) { std::string s(t.substr(0, w)); s.resize(w, ' '); return s; }
std::string Blanks(int n) { return std::string(n, ' '); }
void WriteScreenLine(Model&, std::string_view) {}
void WriteScreenLineWhole(Model&, std::string_view) {}
void WritePrinterLine(Model&, std::string_view) {}
void WriteReportLine(Model&, std::string_view, std::string_view, char) {}
void WritePrompt(Model&, std::string_view) {}
// False is the answer for end of input; the caller's string keeps what it held.
bool ReadAnswerLine(Model&, std::string&, std::string_view, bool) { return false; }
char AskChar(Model&, std::string_view) { return ' '; }
int AskInteger(Model&, std::string_view, int) { return 0; }
void PauseScreen(Model&) {}
void PauseIfDue(Model&, int, std::initializer_list<char>) {}
void SilentWait(Model&) {}
void ClosePrinterFile(Model&) {}
}  // namespace zel
