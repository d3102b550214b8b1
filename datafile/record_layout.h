// The columns of every record of the Conventional form, one table per
// record in the order of its fields (the Free-Field form has the same
// values in the same order, without the blank columns and without the
// spread letter of the SP and geophone records). Readers walk a record's
// fields in this order; writers put each field at its column.
#pragma once

#include <cstddef>

#include "datafile/data_file.h"

namespace zel::datafile {

enum class FieldKind { kInteger, kReal, kText, kBlank };  // Iw, Fw.d, Aw, nX

struct FieldLayout {
  const char* name;  // the field's name in messages
  FieldKind kind;
  int column;        // first column, from 1
  int width;         // columns read
  int decimals;      // implied decimals of a real written without a point
  // The field in which zelmo's input tables print a real (printer file):
  // a value it cannot print there is no survey's and is refused.
  PrintedField printed{};
  // The spread letter that opens SP and geophone lines: a Free-Field
  // record does not carry it (nor the blank columns).
  bool conventionalOnly = false;

  constexpr bool InFreeField() const { return kind != FieldKind::kBlank && !conventionalOnly; }
};

// The same field of repeating group k (from 1) of a record whose groups
// lie `stride` columns apart.
constexpr FieldLayout InGroup(FieldLayout f, int k, int stride) {
  f.column += (k - 1) * stride;
  return f;
}

inline constexpr FieldKind kI = FieldKind::kInteger, kF = FieldKind::kReal, kA = FieldKind::kText,
                           kX = FieldKind::kBlank;

// ---- Title record: the title in columns 1-79 (the same in both forms).
inline constexpr FieldLayout kTitleField{"Title", kA, 1, kTitleColumns, 0};

// ---- Control record (80 columns).
enum class ControlField {
  NumSpreads, ExitNumber, Blank4, NumLayers, Blank6, NumVelOverrides, Blank8, ElevScale, Blank13,
  HorizScale, Blank18, TimeScale, Blank23, Datum1Elev, Datum1XLoc, Datum2Elev, Datum2XLoc, Slope,
  Intcpt, BLim, TLim, Blank77, Trace, OffSP, LDip, kCount
};
inline constexpr FieldLayout kControlRecord[] = {
    {"NumSpreads", kI, 1, 1, 0},      {"ExitNumber", kI, 2, 2, 0},  {"", kX, 4, 1, 0},
    {"NumLayers", kI, 5, 1, 0},       {"", kX, 6, 1, 0},            {"NumVelOverrides", kI, 7, 1, 0},
    {"", kX, 8, 1, 0},                {"ElevScale", kF, 9, 4, 0, {8, 1}},   {"", kX, 13, 1, 0},
    {"HorizScale", kF, 14, 4, 0, {8, 1}},     {"", kX, 18, 1, 0},           {"TimeScale", kF, 19, 4, 0, {8, 1}},
    {"", kX, 23, 1, 0},               {"Datum1Elev", kF, 24, 7, 1, {8, 1}}, {"Datum1XLoc", kF, 31, 7, 1, {8, 1}},
    {"Datum2Elev", kF, 38, 7, 1, {8, 1}},     {"Datum2XLoc", kF, 45, 7, 1, {8, 1}}, {"Slope", kF, 52, 7, 4, {8, 4}},
    {"Intcpt", kF, 59, 7, 1, {7, 1}},         {"BLim", kF, 66, 7, 2, {8, 2}},       {"TLim", kF, 73, 4, 1, {8, 1}},
    {"", kX, 77, 1, 0},               {"Trace", kI, 78, 1, 0},      {"OffSP", kI, 79, 1, 0},
    {"LDip", kI, 80, 1, 0},
};

// ---- Velocity override record: the layer, then per spread s the pair
// (Vv, Vh) per second, spread 1 in columns 2-13, each spread 12 further on.
enum class OverrideField { Layer, Vv, Vh, kCount };
inline constexpr int kOverridePairStride = 12;
inline constexpr FieldLayout kOverrideRecord[] = {
    {"Layer", kI, 1, 1, 0}, {"Vv", kF, 2, 6, 0, {7, 0}}, {"Vh", kF, 8, 6, 0, {7, 0}}};

// ---- Spread record (20 columns).
enum class SpreadField { SpreadSymbol, NumSps, NumGeos, XShift, Blank19, XTrue, kCount };
inline constexpr FieldLayout kSpreadRecord[] = {
    {"SpreadSymbol", kA, 1, 1, 0}, {"NumSps", kI, 2, 3, 0}, {"NumGeos", kI, 5, 3, 0},
    {"XShift", kF, 8, 11, 1, {8, 1}},      {"", kX, 19, 1, 0},      {"XTrue", kI, 20, 1, 0},
};

// ---- SP record (42 columns).
enum class SpField {
  SpreadSymbol, Blank2, SpSymbol, Elev, XLoc, YLoc, Depth, UpholeT, FudgeT, Blank41, EndSp, kCount
};
inline constexpr FieldLayout kSpRecord[] = {
    {"SpreadSymbol", kA, 1, 1, 0, {}, true}, {"", kX, 2, 2, 0},        {"SpSymbol", kA, 4, 1, 0},
    {"Elev", kF, 5, 7, 1, {8, 1}},         {"XLoc", kF, 12, 7, 1, {9, 1}},   {"YLoc", kF, 19, 7, 1, {9, 1}},
    {"Depth", kF, 26, 5, 1, {9, 1}},       {"UpholeT", kF, 31, 5, 1, {9, 1}}, {"FudgeT", kF, 36, 5, 1, {9, 1}},
    {"", kX, 41, 1, 0},            {"EndSp", kI, 42, 1, 0},
};

// ---- Geophone record: place and position, then per SP k the group
// (T, blank, L), SP 1 in columns 26-32, each SP 7 further on.
enum class GeoField { SpreadSymbol, GeoNumber, Elev, XLoc, YLoc, T, BlankT, L, kCount };
inline constexpr int kArrivalGroupStride = 7;
inline constexpr FieldLayout kGeoRecord[] = {
    {"SpreadSymbol", kA, 1, 1, 0, {}, true}, {"GeoNumber", kI, 2, 3, 0}, {"Elev", kF, 5, 7, 1, {8, 1}},
    {"XLoc", kF, 12, 7, 1, {9, 1}},        {"YLoc", kF, 19, 7, 1, {9, 1}},     {"T", kF, 26, 5, 1, {7, 1}},
    {"", kX, 31, 1, 0},            {"L", kI, 32, 1, 0},
};

template <class E, std::size_t N>
constexpr bool TableFits(const FieldLayout (&)[N]) {
  return static_cast<std::size_t>(E::kCount) == N;
}
static_assert(TableFits<ControlField>(kControlRecord) && TableFits<OverrideField>(kOverrideRecord) &&
              TableFits<SpreadField>(kSpreadRecord) && TableFits<SpField>(kSpRecord) &&
              TableFits<GeoField>(kGeoRecord));

// The layout of one field of a record.
constexpr const FieldLayout& Layout(ControlField f) { return kControlRecord[static_cast<int>(f)]; }
constexpr const FieldLayout& Layout(OverrideField f) { return kOverrideRecord[static_cast<int>(f)]; }
constexpr const FieldLayout& Layout(SpreadField f) { return kSpreadRecord[static_cast<int>(f)]; }
constexpr const FieldLayout& Layout(SpField f) { return kSpRecord[static_cast<int>(f)]; }
constexpr const FieldLayout& Layout(GeoField f) { return kGeoRecord[static_cast<int>(f)]; }

// Vv or Vh of spread s (from 1); T, its blank or L of SP k (from 1).
constexpr FieldLayout Layout(OverrideField f, int s) {
  return InGroup(Layout(f), s, kOverridePairStride);
}
constexpr FieldLayout Layout(GeoField f, int k) { return InGroup(Layout(f), k, kArrivalGroupStride); }

}  // namespace zel::datafile
