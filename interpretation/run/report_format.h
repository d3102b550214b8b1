// Fixed-column fields of the report lines: Iw, Fw.d, Aw and nX.
// Pure functions of their arguments; no locale, no stream state.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

namespace zel {

// Integer right-aligned in w columns, minus sign when negative, padded with
// leading zeros to minDigits digits; w asterisks when it does not fit.
std::string FormatInt(long long value, int w, int minDigits = 0);

// Real rounded to d decimals, right-aligned in w columns, no plus sign and
// no leading zero before the point (".5", "-.25", ".0"); with d = 0 a value
// that rounds below 1 is written "0." and a whole number keeps its point
// ("1500."). w asterisks when it does not fit.
std::string FormatReal(double value, int w, int d);

// Text in w columns: cut to w characters or padded with blanks on the right.
std::string FormatText(std::string_view text, int w);

// n blanks.
std::string Blanks(int n);

// A report line composed field by field: each field is written straight
// into the line's own storage, which it keeps from line to line, so that a
// line needs no storage of its own per field.
class ReportLine {
 public:
  void Clear() { size_ = 0; }
  // Takes the last n characters off the line (all of them when it is
  // shorter).
  void DropLast(std::size_t n) { size_ = n < size_ ? size_ - n : 0; }
  std::string_view Text() const { return {chars_.data(), size_}; }

  // Room for n more characters at the end of the line, for the caller to
  // fill.
  char* Extend(std::size_t n) {
    if (size_ + n > chars_.size()) return Grow(n);
    char* const at = chars_.data() + size_;
    size_ += n;
    return at;
  }

  ReportLine& operator+=(std::string_view text) {
    if (!text.empty()) std::memcpy(Extend(text.size()), text.data(), text.size());
    return *this;
  }
  ReportLine& operator+=(char c) {
    *Extend(1) = c;
    return *this;
  }

 private:
  char* Grow(std::size_t n);

  std::string chars_;  // storage; the line is its first size_ characters
  std::size_t size_ = 0;
};

// The same fields added to the end of a line being composed.
void AppendInt(ReportLine& line, long long value, int w, int minDigits = 0);
void AppendReal(ReportLine& line, double value, int w, int d);
// The same for a 32-bit real, the program's own kind, which needs no test
// of whether its decimal scaling is exact.
void AppendReal(ReportLine& line, float value, int w, int d);
void AppendText(ReportLine& line, std::string_view text, int w);
void AppendBlanks(ReportLine& line, int n);

}  // namespace zel
