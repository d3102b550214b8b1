// ZEL.PRM, the installation parameters of both interactive programs: 17
// fields, the 12 numbers on line 1, the 5 texts on lines 2-6, line 7 the
// character 26; lines end in CR LF.
#pragma once

#include <string>

#include "interactive/data_set.h"

namespace zel::interactive {

inline constexpr const char* kPrmFileName = "ZEL.PRM";
inline constexpr int kPrmFieldCount = 17;
// Bytes: far above the largest ZEL.PRM (seven lines of at most 255
// characters); a larger file is refused unread.
inline constexpr long kLargestPrmFile = 64 * 1024;

// The bytes of ZEL.PRM for these parameters.
std::string PrmFileText(const InstallParams& params);

// What reading ZEL.PRM gave: the parameters (defaults for every field that
// was missing or unreadable) and, when not all 17 fields were read, the
// first field at fault, its line and what was wrong with it.
struct PrmReading {
  InstallParams params;
  bool complete = true;
  int badField = 0;  // 1..17
  int badLine = 0;
  std::string problem;  // "missing", "not a number", ...
};

// Reads the 17 fields from the text of ZEL.PRM. A number ends at a blank, a
// comma or a line end (leading blanks and line ends skipped; integers
// rounded); a text starts at its first non-blank and ends at a comma or the
// line end (a quoted text at its closing quote).
PrmReading ParsePrmText(const std::string& text);

// Whether an extension can name data files: 1 to 3 printable characters,
// none of them a wildcard, separator, point or blank.
bool DataExtAcceptable(const std::string& ext);

// One line for the screen naming the file and the field at fault.
std::string PrmProblemMessage(const PrmReading& reading);

}  // namespace zel::interactive
