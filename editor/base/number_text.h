// The interactive programs' one reading of a number from text, used for
// typed entries and for the fields of pick files:
//  - blanks, tabs, line feeds and carriage returns anywhere in the text are
//    skipped ("1 2.5" reads 12.5);
//  - then an optional sign, digits with at most one decimal point, and an
//    optional exponent (E or D, either case, with its own sign and digits);
//    "&H" or "&O" instead starts a hexadecimal or octal whole number;
//  - reading stops at the first character that cannot continue the number;
//  - a text without a number reads 0.
#pragma once

#include <cstdint>
#include <string_view>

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
