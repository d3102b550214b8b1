// The records of a data file as plain values, in the units of the file
// (velocities per second, times as written, before any fudge time). The
// interactive programs fill these to write a file, and a file read by the
// interpretation program's rules comes back in them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "datafile/data_file.h"

namespace zel::datafile {

struct TitleRecord {
  std::string Title;    // the title's own text, without the metric mark
  bool Metric = false;  // the survey is in metres (the mark follows the title)

  friend bool operator==(const TitleRecord&, const TitleRecord&) = default;
};

struct ControlRecord {
  int16 NumSpreads = 0;       // as read; the writer writes the number of spreads it is given
  int16 ExitNumber = 0;       // -6..6
  int16 NumLayers = 0;        // 2..5 (below 2 means 2)
  int16 NumVelOverrides = 0;  // as read; the writer writes the number of override records it is given
  real ElevScale = 0, HorizScale = 0, TimeScale = 0;  // printer-plot scales
  // Datum points; kNoValue (or 0) for a point not given.
  real Datum1Elev = 0, Datum1XLoc = 0, Datum2Elev = 0, Datum2XLoc = 0;
  real Slope = 0, Intcpt = 0;  // datum equation Elev = Intcpt + Slope * X (0, 0: none)
  real BLim = 0;               // dip limit as a slope (0 means 0.5)
  real TLim = 0;               // ray-tracing time tolerance, ms (0 means 10.0)
  int16 Trace = 0, OffSP = 0, LDip = 0;  // flags 0 or 1

  friend bool operator==(const ControlRecord&, const ControlRecord&) = default;
};

struct VelOverrideRecord {
  int16 Layer = 0;  // 1..5
  // Per spread (index s - 1): velocities per second; 0 or kNoValue for none.
  std::array<real, kSpreadLimit> Vv{}, Vh{};

  friend bool operator==(const VelOverrideRecord&, const VelOverrideRecord&) = default;
};

struct SpreadRecord {
  char SpreadSymbol = ' ';
  int16 NumSps = 0, NumGeos = 0;  // as read; the writer writes the counts it is given
  real XShift = 0;
  int16 XTrue = 0;  // 1: X-Locs are horizontal distances; 0: along the ground

  friend bool operator==(const SpreadRecord&, const SpreadRecord&) = default;
};

struct SpRecord {
  char SpSymbol = ' ';
  real Elev = 0, XLoc = 0, YLoc = 0;
  real Depth = 0, UpholeT = 0, FudgeT = 0;  // shot depth; uphole and fudge times, ms
  int16 EndSp = 0;                          // 1 left end, 2 right end, 0 neither
  // The decimals this SP's arrival times are written with (at least 1;
  // a time that carries more keeps them). Not a field of the SP record.
  int16 TimeDecimals = 1;

  friend bool operator==(const SpRecord&, const SpRecord&) = default;
};

struct GeoRecord {
  real Elev = 0, XLoc = 0, YLoc = 0;
  // Per SP of the spread (index p - 1): arrival time, ms (0: none), as
  // written in the file, and its layer (0: none).
  std::array<real, kSpLimit> T{};
  std::array<int16, kSpLimit> L{};

  friend bool operator==(const GeoRecord&, const GeoRecord&) = default;
};

// One spread: its record, its SPs in order, its geophones in order (the
// geophone number written is the place in this list).
struct SpreadRecords {
  SpreadRecord spread;
  std::vector<SpRecord> sps;
  std::vector<GeoRecord> geos;

  friend bool operator==(const SpreadRecords&, const SpreadRecords&) = default;
};

struct DataFileRecords {
  TitleRecord title;
  ControlRecord control;
  std::vector<VelOverrideRecord> overrides;
  std::vector<SpreadRecords> spreads;

  friend bool operator==(const DataFileRecords&, const DataFileRecords&) = default;
};

}  // namespace zel::datafile
