// Fixed-column writing of every record of the Conventional form, as the
// interactive programs write a data file: each field at its columns, with
// the writers' decimals (1 for reals, 0 for velocities, each SP's own for
// its arrival times), and every value readable as the number the user saw.
// A value that its field cannot hold, a value the data set does not hold
// where a number is needed, or a title the interpretation program would
// take differently is refused: the writer reports it and writes nothing.
#pragma once

#include <string>
#include <vector>

#include "datafile/records.h"

namespace zel::datafile {

// Why a record could not be written: the record ("SP record 2 of spread
// 1"), the field and what is wrong with its value.
struct WriteRefusal {
  int line = 0;  // the line of the file the record would stand on
  std::string record;
  std::string field;
  std::string reason;

  // "line 5 (SP record 2 of spread 1), FudgeT: -1234.5 does not fit in 5 columns"
  std::string Message() const;
};
using WriteRefusals = std::vector<WriteRefusal>;

// Each record's line, without its line end. Refusals are added to `out`
// (with line 0; WriteDataFile numbers them).
std::string TitleLine(const TitleRecord& r, WriteRefusals& out);
std::string ControlLine(const ControlRecord& r, WriteRefusals& out);
// The override of layer r.Layer for spreads 1..numSpreads.
std::string OverrideLine(const VelOverrideRecord& r, int numSpreads, WriteRefusals& out);
std::string SpreadLine(const SpreadRecord& r, WriteRefusals& out);
std::string SpLine(const SpRecord& r, char spreadSymbol, WriteRefusals& out);
// Geophone `place` (its number, from 1) of a spread whose SPs are `sps`.
std::string GeoLine(const GeoRecord& r, char spreadSymbol, int place, const std::vector<SpRecord>& sps,
                    WriteRefusals& out);

struct WrittenFile {
  std::string text;  // every line ended by CR LF, the end record last; empty when refused
  WriteRefusals refusals;
  bool Ok() const { return refusals.empty(); }
};

// The whole file. The counts written are those of the records given:
// NumSpreads the spreads, NumVelOverrides the override records, NumSps and
// NumGeos each spread's SPs and geophones; every other value as given.
WrittenFile WriteDataFile(const DataFileRecords& records);

}  // namespace zel::datafile
