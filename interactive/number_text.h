// Numbers as the interactive programs show and write them, and back: the
// number text, the signed number text, the fixed-decimal field texts and the
// number rule that reads a typed or stored text.
// Also the one reading of a number as a 32-bit real that typed entries, the
// texts the data set holds and pick files share (ZEL.PRM and the data file
// refuse a field that is not wholly a number, and read by their own rules):
//  - blanks, tabs, line feeds and carriage returns anywhere in the text are
//    skipped ("1 2.5" reads 12.5);
//  - then an optional sign, digits with at most one decimal point, and an
//    optional exponent (E or D, either case, with its own sign and digits);
//    "&H" or "&O" instead starts a hexadecimal or octal whole number (an
//    ampersand before anything else starts no number: "&777" reads 0);
//  - reading stops at the first character that cannot continue the number;
//  - a text without a number reads 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "interactive/data_set.h"

namespace zel {

struct TextNumber {
  float Value = 0;             // the number read, as a 32-bit real (0 when none)
  bool Fits = true;            // false: its magnitude is beyond the 32-bit range
  std::int16_t Decimals = 0;   // digits written after the decimal point
};

// Reads text by the number rule above. A number too small for a 32-bit real
// reads 0; one too large leaves Value 0 with Fits false, for the caller to
// refuse.
TextNumber ReadTextNumber(std::string_view text);

}  // namespace zel

namespace zel::interactive {

// The number text: at most seven significant digits, "-" before a negative
// value, no zero before the point, no trailing zeros, no point for a whole
// number (0.5 -> ".5", 20 -> "20", -12.345 -> "-12.345").
// The suite's one number text (the data-file module's), "0" for a value
// that is not a finite number.
std::string NumberText(double value);

// The number text with a blank in front when the value is not negative.
std::string SignedNumberText(double value);

// The text without leading and trailing blanks; written back.
std::string& TrimText(std::string& text);

// The text with the letters a..z in capitals, as DOS holds file names.
std::string UpperCasedText(std::string text);

// Brings the text to d decimals: zeros appended, surplus decimals cut (not
// rounded); without a point, ".0", ".00", ".000" for d = 1, 2, 3 only.
std::string& FixDecimals(int decimals, std::string& text);

// The trimmed text with d decimals, right-aligned in width columns (or cut
// to its first width characters), then trail blanks: width + trail
// characters; written back.
std::string& FormatNumberThenTrail(int width, int trail, int decimals, std::string& text);

// zelnu's form: the same with the trail blanks counted within the width,
// the number right-aligned in width - trail columns: width characters.
std::string& FormatNumberTrailWithin(int width, int trail, int decimals, std::string& text);

// The value of text by the number rule (ReadTextNumber), 0 when it is
// beyond the 32-bit range; for typed entries, whose fields are too narrow
// for such a number, and for the texts the data set holds.
real ReadNumber(std::string_view text);

// A real put into an integer item: nearest integer, halves to the even one.
int RoundToInteger(double value);

}  // namespace zel::interactive
