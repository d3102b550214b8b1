// One record of a data file in either form, read field by field from its
// layout (record_layout.h): a Conventional record takes each field from
// its columns in turn; a Free-Field record takes the next item and has no
// blank columns and no spread letter. The readers of zelmo and of the
// interactive programs take their records through this one class.
#pragma once

#include <optional>
#include <string>

#include "datafile/conventional_fields.h"
#include "datafile/data_file.h"
#include "datafile/free_field.h"
#include "datafile/record_layout.h"

namespace zel::datafile {

class RecordFields {
 public:
  // The record begun on firstLine; a Free-Field record that runs on takes
  // its further lines from more.
  RecordFields(Form form, std::string firstLine, LineSupplier more);

  bool Conventional() const { return conv_.has_value(); }

  // Each reader takes the field into target. A null Free-Field item, or
  // one after a slash, leaves target as it was; so does a field the form
  // does not carry. FieldError when the field cannot be read as its kind,
  // DataEndError when a Free-Field record runs past the end of the file.
  void Int(int16& target, const FieldLayout& f);
  // decimals, when given, gets the decimals the field's text carries.
  void Real(real& target, const FieldLayout& f, int* decimals = nullptr);
  void Char(char& target, const FieldLayout& f);
  // Blank columns (Conventional only).
  void Skip(const FieldLayout& f);

 private:
  std::optional<ConventionalLine> conv_;
  std::optional<FreeFieldRecord> free_;
};

// The form of a file told from its control line: with its leading and
// trailing blanks removed, a blank or comma among its last three
// characters makes it Free-Field (the three one-digit flags of columns
// 78-80 end a Conventional control line).
Form FormOfControlLine(const std::string& controlLine);

}  // namespace zel::datafile
