// One hostile data file through the data-file module: read in the form the
// input's first byte chooses, and, when read, written back and read again.
// Shared by the fuzz target and the replay of the regression inputs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zel::datafile {

// How the first byte of an input chooses the reading; the rest of the
// input is the data file.
//   bits 0-1  0 Conventional, 1 Free-Field, 2 the form its control line
//             shows, 3 all three in turn
// Returns the faults found, one a line; empty when there is none:
//  - a refusal of the reader or the writer that names no line of the file;
//  - a file the reader accepts and the writer writes without refusal whose
//    written text is no Conventional file the reader accepts (lines ended
//    by CR LF, none beyond 80 columns, the end record last), or reads back
//    to other records: other counts, other per-SP time decimals (unless no
//    arrival of the SP can carry them in its 5 columns), or values
//    other than those the reader gave (each value as its number text of at
//    most 7 significant digits, the text the writer writes by; a datum,
//    slope, intercept or override velocity without a value written as 0);
//  - a second writing of what was read back that differs from the first.
std::string CheckDataFileInput(const std::uint8_t* bytes, std::size_t size);

}  // namespace zel::datafile
