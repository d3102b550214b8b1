// Reading of the fixed-column fields of Conventional data-file lines.
#include "datafile/conventional_fields.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>

namespace zel::datafile {
namespace {

constexpr char kComma = ',';

bool IsFieldBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// Takes the characters of a numeric field of w columns from pos, stopping
// early at a comma (which is consumed), and drops its blanks and tabs.
std::string TakeNumericField(std::string_view line, std::size_t& pos, int w) {
  std::string kept;
  const std::size_t end = pos + static_cast<std::size_t>(w);
  std::size_t i = pos;
  for (; i < end; ++i) {
    if (i >= line.size()) {
      i = end;
      break;
    }
    const char c = line[i];
    if (c == kComma) {
      ++i;
      break;
    }
    if (!IsFieldBlank(c)) kept.push_back(c);
  }
  pos = i;
  return kept;
}

// Splits an optional leading sign off text; returns the index after it.
std::size_t SkipSign(const std::string& text, bool& negative) {
  negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    return 1;
  }
  return 0;
}

// Digits of text from i; returns the index after the last digit.
std::size_t SkipDigits(const std::string& text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

// The integer value of a squeezed integer field: sign and digits only.
bool ParseSqueezedInt(const std::string& text, long& value) {
  bool negative = false;
  const std::size_t start = SkipSign(text, negative);
  const std::size_t stop = SkipDigits(text, start);
  if (stop != text.size()) return false;
  long v = 0;
  for (std::size_t i = start; i < stop; ++i) {
    const int digit = text[i] - '0';
    if (v > (LONG_MAX - digit) / 10) return false;
    v = v * 10 + digit;
  }
  value = negative ? -v : v;
  return true;
}

// Largest whole number below which every whole number is a 32-bit real.
constexpr std::uint32_t kExactWholeLimit = std::uint32_t{1} << 24;
// Powers of ten that are 32-bit reals exactly (5^10 is below 2^24).
constexpr float kExactPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                       1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
constexpr long kExactPowerLimit = static_cast<long>(std::size(kExactPowersOfTen)) - 1;

// The digits (whole part, then fraction) times 10^scale, rounded to 32 bits,
// when that takes one multiplication or division of two exact 32-bit reals:
// the digits' value at most 2^24 and |scale| at most 10. One IEEE operation
// on exact operands is correctly rounded, so the result is the one strtof
// gives for the same decimal text. False for any other number.
bool ExactlyRoundedReal(std::string_view intDigits, std::string_view fracDigits, long scale,
                        bool negative, real& value) {
  if (scale < -kExactPowerLimit || scale > kExactPowerLimit) return false;
  std::uint32_t whole = 0;
  for (const std::string_view digits : {intDigits, fracDigits}) {
    for (const char c : digits) {
      whole = whole * 10 + static_cast<std::uint32_t>(c - '0');
      if (whole > kExactWholeLimit) return false;
    }
  }
  const float exact = static_cast<float>(whole);
  const float power = kExactPowersOfTen[scale < 0 ? -scale : scale];
  const float v = scale < 0 ? exact / power : exact * power;
  value = negative ? -v : v;
  return true;
}

// The value of a squeezed real field with d implied decimals when it has
// no point, rounded once to 32 bits from its decimal value. decimals
// gets the number of decimals the text carries (its digits after the
// point, or d without one, less the exponent; never below 0).
bool ParseSqueezedReal(const std::string& text, int d, real& value, int& decimals) {
  const std::string_view all(text);
  bool negative = false;
  std::size_t i = SkipSign(text, negative);
  const std::size_t intStart = i;
  i = SkipDigits(text, i);
  const std::string_view intDigits = all.substr(intStart, i - intStart);
  bool hasPoint = false;
  std::string_view fracDigits;
  if (i < text.size() && text[i] == '.') {
    hasPoint = true;
    const std::size_t fracStart = ++i;
    i = SkipDigits(text, i);
    fracDigits = all.substr(fracStart, i - fracStart);
  }
  bool hasExponent = false;
  long exponent = 0;
  if (i < text.size() && IsExponentLetter(text[i])) {
    hasExponent = true;
    ++i;
    bool expNegative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      expNegative = text[i] == '-';
      ++i;
    }
    const std::size_t expStart = i;
    i = SkipDigits(text, i);
    if (i == expStart || i != text.size()) return false;
    for (std::size_t k = expStart; k < i; ++k) {
      exponent = exponent * 10 + (text[k] - '0');
      if (exponent > 100000) exponent = 100000;  // far beyond any real
    }
    if (expNegative) exponent = -exponent;
  }
  if (i != text.size()) return false;
  const long carried = (hasPoint ? static_cast<long>(fracDigits.size()) : d) - exponent;
  decimals = carried < 0 ? 0 : static_cast<int>(carried > 99 ? 99 : carried);
  if (intDigits.empty() && fracDigits.empty()) {
    // A lone sign or point carries no digits: read as 0, like a blank field.
    if (hasExponent) return false;
    value = 0.0f;
    return true;
  }
  // The value is the digits times 10^-carried (carried unclamped).
  if (ExactlyRoundedReal(intDigits, fracDigits, -carried, negative, value)) return true;
  std::string decimal = negative ? "-" : "";
  if (hasPoint) {
    decimal += intDigits.empty() ? "0" : intDigits;
    decimal += '.';
    decimal += fracDigits.empty() ? "0" : fracDigits;
  } else {
    decimal += intDigits;
    exponent -= d;
  }
  decimal += "e" + std::to_string(exponent);
  errno = 0;
  const float v = std::strtof(decimal.c_str(), nullptr);
  if (std::isinf(v)) return false;
  value = v;
  return true;
}

}  // namespace

bool ReadIntField(std::string_view line, std::size_t& pos, int w, long& value) {
  return ParseSqueezedInt(TakeNumericField(line, pos, w), value);
}

bool ReadRealField(std::string_view line, std::size_t& pos, int w, int d, real& value, int* decimals) {
  int carried = 0;
  if (!ParseSqueezedReal(TakeNumericField(line, pos, w), d, value, carried)) return false;
  if (decimals) *decimals = carried;
  return true;
}

bool FitsPrintedField(real v, PrintedField p) {
  if (!std::isfinite(v)) return false;
  if (p.width <= 0) return true;
  // Rounded to d decimals, the digits and the point (and a minus sign)
  // must fit in w columns.
  const double scale = std::pow(10.0, p.decimals);
  const double digits = std::floor(std::fabs(static_cast<double>(v)) * scale + 0.5);
  const int room = p.width - 1 - (v < 0 ? 1 : 0);
  return digits < std::pow(10.0, room);
}

std::string PrintedRangeText(PrintedField p) {
  // The most nines the field holds, for each sign, as a number text.
  const auto largest = [&p](int room) {
    const std::string whole(static_cast<std::size_t>(std::max(room - p.decimals, 0)), '9');
    return p.decimals > 0 ? whole + "." + std::string(static_cast<std::size_t>(p.decimals), '9') : whole;
  };
  return "a value here lies between -" + largest(p.width - 2) + " and " + largest(p.width - 1);
}

std::string ReadTextField(std::string_view line, std::size_t& pos, int w) {
  std::string text;
  for (int k = 0; k < w; ++k, ++pos) text.push_back(pos < line.size() ? line[pos] : ' ');
  return text;
}

std::string ConventionalLine::FieldText(std::size_t start, int w) const {
  std::size_t p = start;
  return "\"" + ReadTextField(line_, p, w) + "\"";
}

int16 ConventionalLine::Int(int w) {
  const std::size_t start = pos_;
  long v = 0;
  if (!ReadIntField(line_, pos_, w, v) || v < std::numeric_limits<int16>::min() ||
      v > std::numeric_limits<int16>::max())
    throw FieldError(FieldText(start, w) + " is not a whole number");
  return static_cast<int16>(v);
}

real ConventionalLine::Real(int w, int d, int* decimals, PrintedField printed) {
  const std::size_t start = pos_;
  real v = 0;
  if (!ReadRealField(line_, pos_, w, d, v, decimals)) throw FieldError(FieldText(start, w) + " is not a number");
  if (!FitsPrintedField(v, printed))
    throw FieldError(FieldText(start, w) + " is out of range: " + PrintedRangeText(printed));
  return v;
}

char ConventionalLine::Char() { return ReadTextField(line_, pos_, 1)[0]; }

std::string ConventionalLine::Text(int w) { return ReadTextField(line_, pos_, w); }

}  // namespace zel::datafile
