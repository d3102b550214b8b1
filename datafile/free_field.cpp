// Reading of Free-Field data-file records, item by item.
#include "datafile/free_field.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace zel::datafile {
namespace {

constexpr char kApostrophe = '\'';
constexpr char kComma = ',';
constexpr char kSlash = '/';
constexpr char kRepeatMark = '*';
constexpr int kRepeatCap = 100000;  // more copies than any record has items

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool EndsValue(char c) { return c == '\0' || IsBlank(c) || c == kComma || c == kSlash; }

// A number must carry at least one digit before any exponent.
bool HasMantissaDigit(const std::string& text) {
  for (char c : text) {
    if (IsDigit(c)) return true;
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') return false;
  }
  return false;
}

// An optional sign and digits only: a whole number, however large.
bool IsWholeNumberText(const std::string& text) {
  std::size_t i = text.empty() || (text[0] != '+' && text[0] != '-') ? 0 : 1;
  if (i >= text.size()) return false;
  for (; i < text.size(); ++i)
    if (!IsDigit(text[i])) return false;
  return true;
}

}  // namespace

FreeFieldRecord::FreeFieldRecord(std::string firstLine, LineSupplier more)
    : line_(std::move(firstLine)), more_(std::move(more)) {}

// Replaces the current line, so the caller must be finished with the old one. An empty supplier
// and one that returns false both count as the end of the file.
void FreeFieldRecord::FetchLine() {
  std::string next;
  if (!more_ || !more_(next)) throw DataEndError("the file ends inside a record");
  line_ = std::move(next);
  pos_ = 0;
}

void FreeFieldRecord::SkipBlanks() {
  // Loops because a fetched line may itself be empty or blank; on return pos_ stands on a
  // character that is no blank.
  for (;;) {
    while (!AtLineEnd() && IsBlank(line_[pos_])) ++pos_;
    if (!AtLineEnd()) return;
    FetchLine();  // the line end is a blank: the record runs on
  }
}

std::string FreeFieldRecord::ScanQuoted() {
  std::string text;
  ++pos_;  // opening apostrophe
  for (;;) {
    if (AtLineEnd()) {
      FetchLine();  // a text runs on over the line end, which is not part of it
      continue;
    }
    const char c = line_[pos_];
    if (c == kApostrophe) {
      // Both apostrophes of a pair must stand on the same line; one met at the very end of a line
      // closes the text. 'it''s' gives it's.
      if (pos_ + 1 < line_.size() && line_[pos_ + 1] == kApostrophe) {
        text.push_back(kApostrophe);
        pos_ += 2;
        continue;
      }
      ++pos_;
      break;
    }
    text.push_back(c);
    ++pos_;
  }
  if (!EndsValue(Peek())) throw FieldError("'" + text + "' runs on after its closing apostrophe");
  return text;
}

FreeFieldRecord::Item FreeFieldRecord::ScanValue() {
  Item item;
  item.kind = Item::kValue;
  if (Peek() == kApostrophe) {
    item.text = ScanQuoted();
    item.quoted = true;
    return item;
  }
  while (!EndsValue(Peek())) item.text.push_back(line_[pos_++]);
  return item;
}

FreeFieldRecord::Item FreeFieldRecord::NextItem() {
  // The slash and pending copies are answered before the line is touched, so no further line is
  // fetched once a slash has been seen.
  if (slashSeen_) return Item{Item::kAfterSlash, "", false};
  if (repeatLeft_ > 0) {
    --repeatLeft_;
    return repeatItem_;
  }
  SkipBlanks();
  // A value leaves its separator unread until the next call, as skipping it at once could fetch a
  // line after the record's last item. One comma is taken here, and a second one then means a
  // null: 1,,2 gives 1, null, 2.
  if (needSeparator_) {
    needSeparator_ = false;
    if (Peek() == kComma) {
      ++pos_;
      SkipBlanks();
    }
  }
  if (Peek() == kSlash) {
    slashSeen_ = true;
    return Item{Item::kAfterSlash, "", false};
  }
  if (Peek() == kComma) {  // nothing since the last separator: a null value
    ++pos_;
    return Item{Item::kNull, "", false};
  }

  // A repeat count: digits directly followed by '*'.
  std::size_t digitsEnd = pos_;
  while (digitsEnd < line_.size() && IsDigit(line_[digitsEnd])) ++digitsEnd;
  // 3*7 gives 7 now and leaves two copies for later calls; 3* before a separator gives three
  // nulls. Digits without the mark leave pos_ where it was, and ScanValue reads them as a value.
  if (digitsEnd > pos_ && digitsEnd < line_.size() && line_[digitsEnd] == kRepeatMark) {
    int count = 0;
    // Capping at every digit keeps the sum at 1000009 or less, so a long run of digits cannot
    // overflow the int.
    for (std::size_t k = pos_; k < digitsEnd; ++k)
      count = std::min(kRepeatCap, count * 10 + (line_[k] - '0'));
    if (count < 1) throw FieldError("repeat count " + line_.substr(pos_, digitsEnd - pos_) + "* is below 1");
    pos_ = digitsEnd + 1;
    Item item = EndsValue(Peek()) ? Item{Item::kNull, "", false} : ScanValue();
    repeatItem_ = item;
    repeatLeft_ = count - 1;
    needSeparator_ = true;
    return item;
  }

  Item item = ScanValue();
  needSeparator_ = true;
  return item;
}

void FreeFieldRecord::Int(int16& target) {
  const Item item = NextItem();
  // A null or an item after the slash leaves target as the caller set it.
  if (item.kind != Item::kValue) return;
  if (item.quoted) throw FieldError("'" + item.text + "' is text where a whole number belongs");
  long v = 0;
  std::size_t pos = 0;
  // ReadIntField takes a lone sign as 0, so it is refused here first.
  if (!HasMantissaDigit(item.text)) throw FieldError("\"" + item.text + "\" is not a whole number");
  const bool read = ReadIntField(item.text, pos, static_cast<int>(item.text.size()), v);
  // ReadIntField also fails on values beyond a long; a text of digits only goes on to the range
  // message instead.
  if (!read && !IsWholeNumberText(item.text))
    throw FieldError("\"" + item.text + "\" is not a whole number");
  if (!read || v < std::numeric_limits<int16>::min() || v > std::numeric_limits<int16>::max())
    throw FieldError("\"" + item.text + "\" is out of range: a whole number here lies between " +
                     std::to_string(std::numeric_limits<int16>::min()) + " and " +
                     std::to_string(std::numeric_limits<int16>::max()));
  target = static_cast<int16>(v);
}

void FreeFieldRecord::Real(real& target, int* decimals, PrintedField printed) {
  const Item item = NextItem();
  if (item.kind != Item::kValue) return;
  if (item.quoted) throw FieldError("'" + item.text + "' is text where a number belongs");
  real v = 0;
  std::size_t pos = 0;
  // No implied decimals in this form: read as a field with 0 decimals.
  if (!HasMantissaDigit(item.text) ||
      !ReadRealField(item.text, pos, static_cast<int>(item.text.size()), 0, v, decimals))
    throw FieldError("\"" + item.text + "\" is not a number");
  if (!FitsPrintedField(v, printed))
    throw FieldError("\"" + item.text + "\" is out of range: " + PrintedRangeText(printed));
  target = v;
}

void FreeFieldRecord::Text(char& target) {
  const Item item = NextItem();
  if (item.kind != Item::kValue) return;
  if (!item.quoted) throw FieldError("\"" + item.text + "\" is text without apostrophes");
  // Only the first character is kept, and an empty text counts as a blank.
  target = item.text.empty() ? ' ' : item.text[0];
}

}  // namespace zel::datafile
