// Fixed-column fields of a Conventional data-file line (Iw, Fw.d, Aw, nX),
// read as the survey's data files have always been read:
//  - blanks and tabs inside a numeric field are ignored, an all-blank field
//    is 0, columns beyond the end of a short line are blanks;
//  - an optional sign, digits, and for a real one point and an exponent
//    (E or D, optionally signed); a real without a point has d implied
//    decimals ("  125" in F5.1 is 12.5);
//  - a comma ends a numeric field early and the next field starts after it;
//  - anything else in a numeric field makes it unreadable.
// This is the one reader of such fields in the suite; zelmo reads its
// console's numeric answers by the same rules (ReadIntField on the line).
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "datafile/data_file.h"

namespace zel::datafile {

// A data-file value that cannot be read as the number or text its place
// asks for. The message says what was found.
struct FieldError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the Iw field that starts at column pos (0-based) of line into
// value and moves pos past it (or past the comma that ends it early).
// Returns false, leaving value unchanged, when the field is malformed or
// its value lies outside the range of a long.
bool ReadIntField(std::string_view line, std::size_t& pos, int w, long& value);

// Reads the Fw.d field at column pos into value (32-bit, correctly rounded
// from the decimal text) and moves pos past it. Returns false when the
// field is malformed or its magnitude is beyond the 32-bit range. When
// decimals is given it gets the number of decimals the field's text
// carries ("12.25" 2, "  125" in F5.1 1, "1.5E1" 0).
bool ReadRealField(std::string_view line, std::size_t& pos, int w, int d, real& value,
                   int* decimals = nullptr);

// True when the real v is a finite number that the report field p prints
// without running out of columns (always, for a field of width 0).
bool FitsPrintedField(real v, PrintedField p);

// The reason a value that does not fit p is refused: the range it prints.
std::string PrintedRangeText(PrintedField p);

// Reads the Aw field at column pos as it stands (blanks included; commas
// are text here) and moves pos past it; short lines are padded with blanks.
std::string ReadTextField(std::string_view line, std::size_t& pos, int w);

// One Conventional record line, read field by field from column 1.
// The numeric readers throw FieldError when a field cannot be read.
class ConventionalLine {
 public:
  explicit ConventionalLine(std::string_view line) : line_(line) {}

  // Iw into a 16-bit count or flag.
  int16 Int(int w);
  // Fw.d; decimals as for ReadRealField. A value the report field
  // `printed` cannot print is refused.
  real Real(int w, int d, int* decimals = nullptr, PrintedField printed = {});
  // A1.
  char Char();
  // Aw.
  std::string Text(int w);
  // nX.
  void Skip(int n) { pos_ += static_cast<std::size_t>(n); }

  // Column (1-based) where the next field starts.
  std::size_t NextColumn() const { return pos_ + 1; }

 private:
  std::string FieldText(std::size_t start, int w) const;

  std::string line_;
  std::size_t pos_ = 0;
};

}  // namespace zel::datafile
