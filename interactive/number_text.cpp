// The number text of the interactive programs and the number rule.
#include "interactive/number_text.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "datafile/field_writer.h"

namespace zel {
namespace {

constexpr long kExponentCap = 100000;  // far beyond any real's range

bool Skipped(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text without the characters the number rule skips.
std::string Compact(std::string_view text) {
  std::string out;
  for (char c : text)
    if (!Skipped(c)) out += c;
  return out;
}

// Value of one digit in the given radix, or -1 when c is none.
int DigitValue(char c, int radix) {
  int v = -1;
  if (IsDigit(c)) v = c - '0';
  else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
  else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
  return v < radix ? v : -1;
}

// "&H..." (hexadecimal) or "&O..." (octal): the whole number its digits give.
TextNumber ReadRadixNumber(const std::string& s) {
  TextNumber result;
  const char kind = s[1];
  const int radix = (kind == 'H' || kind == 'h') ? 16 : 8;
  double value = 0;
  for (std::size_t i = 2; i < s.size(); ++i) {
    const int d = DigitValue(s[i], radix);
    if (d < 0) break;
    value = value * radix + d;
    if (value > FLT_MAX) {
      result.Fits = false;
      return result;
    }
  }
  result.Value = static_cast<float>(value);
  return result;
}

}  // namespace

TextNumber ReadTextNumber(std::string_view text) {
  const std::string s = Compact(text);
  if (s.size() >= 2 && s[0] == '&' &&
      (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o'))
    return ReadRadixNumber(s);

  TextNumber result;
  std::size_t i = 0;
  std::string mantissa;  // sign, digits and point as from_chars takes them
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') mantissa += '-';
    ++i;
  }
  int leadDigits = 0, fracDigits = 0, leadingZeros = 0;  // for the order of magnitude
  bool nonZero = false;
  for (; i < s.size() && IsDigit(s[i]); ++i, ++leadDigits) {
    mantissa += s[i];
    if (s[i] != '0') nonZero = true;
    if (!nonZero) ++leadingZeros;
  }
  int fracLeadingZeros = 0;
  if (i < s.size() && s[i] == '.') {
    mantissa += '.';
    for (++i; i < s.size() && IsDigit(s[i]); ++i, ++fracDigits) {
      mantissa += s[i];
      if (s[i] != '0' && !nonZero) {
        nonZero = true;
        fracLeadingZeros = fracDigits;
      }
    }
  }
  if (leadDigits + fracDigits == 0) return result;  // no number: 0
  result.Decimals = static_cast<std::int16_t>(fracDigits > INT16_MAX ? INT16_MAX : fracDigits);

  // Exponent: taken only when at least one digit follows its letter and sign.
  long exponent = 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    bool negative = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) negative = s[j++] == '-';
    if (j < s.size() && IsDigit(s[j])) {
      for (; j < s.size() && IsDigit(s[j]); ++j)
        if (exponent < kExponentCap) exponent = exponent * 10 + (s[j] - '0');
      if (negative) exponent = -exponent;
    }
  }
  if (!nonZero) return result;  // zero, whatever its exponent (and never -0)

  const std::string number = mantissa + "e" + std::to_string(exponent);
  float value = 0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  (void)end;
  if (ec == std::errc::result_out_of_range) {
    // Decimal order of the first significant digit decides: overflow or underflow.
    const long order = (leadDigits > leadingZeros ? leadDigits - leadingZeros - 1
                                                  : -fracLeadingZeros - 1) + exponent;
    if (order > 0) result.Fits = false;
    return result;
  }
  result.Value = value;
  return result;
}

}  // namespace zel

namespace zel::interactive {

std::string NumberText(double value) { return datafile::NumberText(value); }

std::string SignedNumberText(double value) {
  const std::string text = NumberText(value);
  return text[0] == '-' ? text : " " + text;
}

std::string& TrimText(std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    text.clear();
  } else {
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  }
  return text;
}

std::string UpperCasedText(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::string& FixDecimals(int decimals, std::string& text) {
  if (text.empty()) return text;
  const auto point = text.find('.');
  if (point != std::string::npos) {
    const int after = static_cast<int>(text.size() - point - 1);
    if (decimals > after) text.append(decimals - after, '0');
    if (decimals >= 0 && decimals < after) text.resize(point + 1 + decimals);
  } else if (decimals >= 1 && decimals <= 3) {
    text += "." + std::string(decimals, '0');
  }
  return text;
}

std::string& FormatNumberThenTrail(int width, int trail, int decimals, std::string& text) {
  FixDecimals(decimals, TrimText(text));
  if (static_cast<int>(text.size()) > width) {
    text.resize(width);
  } else {
    text.insert(0, width - text.size(), ' ');
  }
  text.append(trail, ' ');
  return text;
}

std::string& FormatNumberTrailWithin(int width, int trail, int decimals, std::string& text) {
  return FormatNumberThenTrail(std::max(0, width - trail), trail, decimals, text);
}

real ReadNumber(std::string_view text) { return ReadTextNumber(text).Value; }

int RoundToInteger(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace zel::interactive
