// Fixed-column fields of the report lines: Iw, Fw.d, Aw and nX.
// Pure functions of their arguments; no locale, no stream state.
#pragma once

#include <string>
#include <string_view>

namespace zel {

// Integer right-aligned in w columns, minus sign when negative, padded with
// leading zeros to minDigits digits; w asterisks when it does not fit.
std::string FormatInt(long long value, int w, int minDigits = 0);

// Real rounded to d decimals, right-aligned in w columns, no plus sign and
// no leading zero before the point (".5", "-.25", ".0"); with d = 0 a value
// that rounds below 1 is written "0." and a whole number keeps its point
// ("1500."). w asterisks when it does not fit.
std::string FormatReal(double value, int w, int d);

// Text in w columns: cut to w characters or padded with blanks on the right.
std::string FormatText(std::string_view text, int w);

// n blanks.
std::string Blanks(int n);

// The same fields appended to a line being composed, so that a line built
// field by field in one buffer needs no storage of its own per field.
void AppendInt(std::string& line, long long value, int w, int minDigits = 0);
void AppendReal(std::string& line, double value, int w, int d);
void AppendText(std::string& line, std::string_view text, int w);
void AppendBlanks(std::string& line, int n);

}  // namespace zel
