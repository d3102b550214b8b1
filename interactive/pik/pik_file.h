// Pick files (".PIK"): the first-arrival picks of one shot, as the crew's
// picking program leaves them. A text file of lines ended by CR LF or LF
// alone (a CR is never part of a field); it ends at its physical end or at
// the end-of-file character (code 26). Columns count from 1.
//   Header (line 1, at least 32 characters):
//     5-12  SpLoc     X-Loc of the shot, in the file's distance unit
//     13-15 PikUnits  " ft" feet, anything else metres (" m " the usual form)
//     23 to the 11th character from the end: LineNo, the survey line's name
//   Every further line is one geophone, geophone 1 first:
//     5-12  GeoLoc    X-Loc of the geophone
//     14-21 PickTime  first-arrival time, ms (0 = no arrival)
//   Other columns are not read. Numbers follow the number rule of
//   number_text.h; a field without a number reads 0.
// Blank lines at the end of the file are not geophones.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

// Geophone lines one shot may bring: the editor's spreads hold 50
// geophones, the data-input program's pick import 48.
inline constexpr int kEditorPikGeophones = 50;
inline constexpr int kInputPikGeophones = 48;

// Limits no real pick file comes near; beyond them a file is refused
// before anything is taken from it.
inline constexpr std::size_t kPikLineLimit = 255;      // characters, line end excluded
inline constexpr std::size_t kPikFileLimit = 65536;    // bytes

// One geophone line.
struct PikGeophone {
  float GeoLoc = 0;
  float PickTime = 0;
  std::int16_t TimeDecimals = 0;  // decimals the pick was written with
};

// One pick file as read.
struct PikFile {
  float SpLoc = 0;
  std::string PikUnits;                  // 3 characters as written
  std::string LineNo;                    // as written, blanks included
  std::vector<PikGeophone> Geophones;    // geophone 1 first
  std::int16_t NumGeos = 0;              // geophone lines
  float Spacing = 0;                     // GeoLoc 4 - GeoLoc 3 (a missing line counts 0)
  std::int16_t TimeDecimals = 0;         // largest decimals of the picks; 0 = unset
};

// Outcome of reading a pick file: the file, or why it was refused.
struct PikReadResult {
  bool Ok = false;
  PikFile File;          // complete when Ok, empty otherwise
  std::string Message;   // when refused: the file, the line and what was wrong
};

// Reads the pick file at host path `path`, allowing at most maxGeophones
// geophone lines. Refused, with nothing taken from it: anything but a
// regular file, a file beyond kPikFileLimit bytes or with a line beyond
// kPikLineLimit characters, control characters (tab aside) before the end
// of the file, a header under 32 characters, no geophone line, more than
// maxGeophones of them, a number beyond the range of a 32-bit real, and
// "inf" or "nan" where a number stands.
PikReadResult ReadPikFile(const std::string& path, int maxGeophones);

// ReadPikFile of the file the user picked as `name` at host path `host`: a
// refusal names the file as picked, not by the machine's own path.
PikReadResult ReadPickedPikFile(const std::string& name, const std::string& host, int maxGeophones);

// Reads a pick file's contents (as bytes from the disk); `name` names the
// file in messages.
PikReadResult ParsePikText(std::string_view name, std::string_view bytes, int maxGeophones);

}  // namespace zel
