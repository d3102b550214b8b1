// The survey's data file as the three programs share it: the number types
// of its values, its capacities and its special characters.
//
// Glossary used throughout the data-file code:
//   record: one line of the file (a Free-Field record may run on over
//     several lines); the records in order are the title, the control
//     record, the velocity overrides, then per spread its spread record,
//     its SP records and its geophone records, and the end record.
//   Conventional form: every field in fixed columns; Free-Field form: the
//     same values in the same order, separated by blanks or commas.
//   Iw, Fw.d, Aw, nX: an integer of w columns, a real of w columns with d
//     implied decimals, w characters of text, n columns without a value.
//   implied decimals: a real field written without a point is read as a
//     whole number divided by 10 to the power d ("  125" in F5.1 is 12.5).
//   number text: a value as the suite shows it, at most 7 significant
//     digits, no zero before the point, no trailing zeros (.5, 12.25, 20).
//   g geophone (1..50), p shotpoint or SP (1..7), s spread (1..5),
//   l layer (1..5). Distances and elevations are in feet, or in metres
//   when the title carries the metric mark; times in ms; velocities in
//   length unit per second.
#pragma once

#include <cstdint>

namespace zel::datafile {

using real = float;
using int16 = std::int16_t;

inline constexpr int kSpreadLimit = 5;
inline constexpr int kSpLimit = 7;
inline constexpr int kGeoLimit = 50;
inline constexpr int kLayerLimit = 5;
inline constexpr int kTitleColumns = 79;  // what a reader takes of the title line
// Bytes: the largest data file the programs read, far above the largest a
// full survey makes (about 22,000 in the Conventional form); a larger file
// is no data file and is refused before it is read.
inline constexpr long kLargestDataFile = 1024 * 1024;

// The character with code 254 that marks a survey in metres.
inline constexpr char kMetricMark = static_cast<char>(254);
// The single character of the end record.
inline constexpr char kEndMark = static_cast<char>(26);
// A value the data set does not hold; never written as a number.
inline constexpr real kNoValue = -99999.0f;

// The two forms of the file.
enum class Form { kConventional, kFreeField };

// A report field Fw.d (width 0: the value is not printed): w columns, d
// decimals, no zero before the point, "-" before a negative value.
struct PrintedField {
  int width = 0;
  int decimals = 0;
};

}  // namespace zel::datafile
