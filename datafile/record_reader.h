// A whole data file read into its records by the interpretation program's
// rules, so that what the interactive programs show and write back is
// what zelmo reads: the same field rules in both forms, the same checks
// (counts the data model holds, SPs and geophones in order of X-Loc, the
// spread letter of Conventional SP lines, geophone numbers in place), and
// zelmo's meaning of an exit number beyond 6 (+6) and of a layer number
// above 5 (0). Lines end with LF or CR LF; nothing after the last record
// the counts ask for is read.
#pragma once

#include <string>

#include "datafile/records.h"

namespace zel::datafile {

enum class ReadStatus {
  kRead,        // every record read
  kEndTitle,    // the title begins "end": no survey (only the title is read)
  kRefused,     // a check failed
  kUnreadable,  // a field could not be read as its kind
  kEndsEarly,   // the file ends before the records the counts ask for
};

struct ReadOutcome {
  ReadStatus status = ReadStatus::kRead;
  DataFileRecords records;  // complete only when status is kRead
  Form form = Form::kConventional;
  // Where and why the reading stopped (not kRead).
  int line = 0;
  std::string record, field, what;

  bool Ok() const { return status == ReadStatus::kRead; }
  // "line 7 (geophone record 1 of spread 1), field T of SP 2: "12a" is not a number"
  std::string Message() const;
};

// Reads `text` in the form given.
ReadOutcome ReadDataFile(const std::string& text, Form form);
// Reads `text` in the form its control line shows (FormOfControlLine).
ReadOutcome ReadDataFile(const std::string& text);

}  // namespace zel::datafile
