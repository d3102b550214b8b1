// Reading one record field by field in the form of the file.
#include "datafile/record_fields.h"

#include <utility>

namespace zel::datafile {

// Exactly one of conv_ and free_ is set, and the readers below rely on it: without conv_ they use
// free_ unchecked.
RecordFields::RecordFields(Form form, std::string firstLine, LineSupplier more) {
  if (form == Form::kFreeField) free_.emplace(std::move(firstLine), std::move(more));
  else conv_.emplace(firstLine);
}

void RecordFields::Int(int16& target, const FieldLayout& f) {
  // A field the Free-Field form lacks must not take an item, or every later value would shift by
  // one.
  if (conv_) target = conv_->Int(f.width);
  else if (f.InFreeField()) free_->Int(target);
}

void RecordFields::Real(real& target, const FieldLayout& f, int* decimals) {
  if (conv_) target = conv_->Real(f.width, f.decimals, decimals, f.printed);
  else if (f.InFreeField()) free_->Real(target, decimals, f.printed);
}

void RecordFields::Char(char& target, const FieldLayout& f) {
  if (conv_) target = conv_->Char();
  else if (f.InFreeField()) free_->Text(target);
}

void RecordFields::Skip(const FieldLayout& f) {
  if (conv_) conv_->Skip(f.width);
}

Form FormOfControlLine(const std::string& controlLine) {
  const auto first = controlLine.find_first_not_of(' ');
  if (first == std::string::npos) return Form::kConventional;
  const auto last = controlLine.find_last_not_of(' ');
  const std::string stripped = controlLine.substr(first, last - first + 1);
  // In "1 2 3" the tail is "2 3", whose blank means Free-Field; a tail of "011" means
  // Conventional. Text shorter than three characters is searched whole.
  const std::size_t tail = stripped.size() < 3 ? 0 : stripped.size() - 3;
  return stripped.find_first_of(" ,", tail) == std::string::npos ? Form::kConventional : Form::kFreeField;
}

}  // namespace zel::datafile
