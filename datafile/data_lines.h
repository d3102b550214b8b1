// The lines of a data file: each ends with LF or CR LF, and its line end
// is no part of it.
#pragma once

#include <cstddef>
#include <string>

namespace zel::datafile {

// Takes the line that starts at pos into line (without its line end) and
// moves pos to the start of the next; false when pos is at the end.
bool NextLine(const std::string& text, std::size_t& pos, std::string& line);

// True when the file's lines end in CR alone: it then reads as one line.
bool LinesEndInCrAlone(const std::string& text);

}  // namespace zel::datafile
