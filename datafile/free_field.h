// Free-Field data-file records: the values of a record in order, separated
// by blanks, tabs or one comma (with blanks around it); a line end counts
// as a blank, so a record may run on over several lines.
//  - text values stand between apostrophes ('A'; '' inside is one
//    apostrophe; only the first character counts, '' gives a blank);
//  - numbers have no implied decimals; an integer has no point;
//  - r*value is r copies of the value, r* alone is r null values;
//  - a null value (a comma right after another, or first in the record)
//    leaves its item as it was, and so does every item after a slash;
//  - whatever follows the last value a record needs is ignored.
// This is the one reader of Free-Field records.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "datafile/conventional_fields.h"
#include "datafile/data_file.h"

namespace zel::datafile {

// Supplies the next line of the data file (without its line end) to a
// record that runs on; returns false at the end of the file.
using LineSupplier = std::function<bool(std::string& line)>;

// Thrown when a record needs more values than the rest of the file holds.
struct DataEndError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One Free-Field record, begun on its first line. Each reader takes the
// next item into its target; a null item, or any item after the slash,
// leaves the target as it was. A value that does not fit its target throws
// FieldError; running out of lines throws DataEndError.
class FreeFieldRecord {
 public:
  FreeFieldRecord(std::string firstLine, LineSupplier more);

  void Int(int16& target);
  // decimals, when given, gets the decimals the item carries (left as it
  // was when the item is null). A value the report field `printed`
  // cannot print is refused.
  void Real(real& target, int* decimals = nullptr, PrintedField printed = {});
  void Text(char& target);

 private:
  struct Item {
    enum Kind { kValue, kNull, kAfterSlash } kind = kNull;
    std::string text;     // the value as written (quotes resolved for text)
    bool quoted = false;  // the value stood between apostrophes
  };

  Item NextItem();
  Item ScanValue();
  std::string ScanQuoted();
  // Moves past blanks and tabs, fetching further lines as the record runs
  // on (DataEndError when the file has none).
  void SkipBlanks();
  char Peek() const { return pos_ < line_.size() ? line_[pos_] : '\0'; }
  bool AtLineEnd() const { return pos_ >= line_.size(); }
  void FetchLine();

  std::string line_;
  std::size_t pos_ = 0;
  LineSupplier more_;
  bool needSeparator_ = false;  // a value was read and its separator not yet
  bool slashSeen_ = false;
  int repeatLeft_ = 0;  // copies of repeatItem_ still to hand out
  Item repeatItem_;
};

}  // namespace zel::datafile
