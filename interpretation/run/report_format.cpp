// Fixed-column fields of the report lines.
#include "interpretation/run/report_format.h"

#include <charconv>
#include <cmath>
#include <string>

namespace zel {
namespace {

// Mantissa bits of a double: a double v = M * 2^(e - kMantissaBits) with M
// an integer, so it has at most kMantissaBits - e binary (and decimal)
// fractional digits.
constexpr int kMantissaBits = 53;
constexpr int kMaxIntegerDigits = 320;

std::string Stars(int w) { return std::string(w > 0 ? w : 0, '*'); }

std::string RightAlign(const std::string& s, int w) {
  if (static_cast<int>(s.size()) > w) return Stars(w);
  return std::string(w - s.size(), ' ') + s;
}

// Exact decimal expansion of |value| with at least `minDecimals` fractional
// digits: enough digits are asked for that nothing is rounded.
std::string ExactDigits(double magnitude, int minDecimals) {
  int exponent = 0;
  std::frexp(magnitude, &exponent);
  int decimals = kMantissaBits - exponent;
  if (decimals < minDecimals) decimals = minDecimals;
  // Integer digits of a double fit in kMaxIntegerDigits.
  std::string out(static_cast<std::size_t>(decimals) + kMaxIntegerDigits, '\0');
  const auto result = std::to_chars(out.data(), out.data() + out.size(), magnitude,
                                    std::chars_format::fixed, decimals);
  out.resize(static_cast<std::size_t>(result.ptr - out.data()));
  return out;
}

// Adds one unit in the last place of a string of decimal digits.
void IncrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

}  // namespace

std::string FormatInt(long long value, int w, int minDigits) {
  const bool negative = value < 0;
  // Magnitude as unsigned so that the most negative value is safe.
  unsigned long long magnitude =
      negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  std::string digits = std::to_string(magnitude);
  if (static_cast<int>(digits.size()) < minDigits)
    digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
  if (negative) digits.insert(digits.begin(), '-');
  return RightAlign(digits, w);
}

std::string FormatReal(double value, int w, int d) {
  if (!std::isfinite(value) || d < 0) return Stars(w);
  const bool negative = std::signbit(value);
  const std::string exact = ExactDigits(std::fabs(value), d + 1);
  const std::size_t point = exact.find('.');
  std::string intPart = exact.substr(0, point);
  const std::string fraction = exact.substr(point + 1);

  // Round half away from zero on the exact expansion: the digit after the
  // last kept one decides.
  std::string kept = intPart + fraction.substr(0, static_cast<std::size_t>(d));
  if (fraction[static_cast<std::size_t>(d)] >= '5') IncrementDigits(kept);
  const std::size_t intLength = kept.size() - static_cast<std::size_t>(d);
  intPart = kept.substr(0, intLength);
  const std::string decimals = kept.substr(intLength);

  const bool allZero = kept.find_first_not_of('0') == std::string::npos;
  // No leading zero before the point, except a lone "0." when there are
  // no decimals.
  if (intPart == "0" && d > 0) intPart.clear();
  std::string text = intPart + "." + decimals;
  if (negative && !allZero) text.insert(text.begin(), '-');
  return RightAlign(text, w);
}

std::string FormatText(std::string_view text, int w) {
  if (w <= 0) return std::string();
  std::string out(text.substr(0, static_cast<std::size_t>(w)));
  out.resize(static_cast<std::size_t>(w), ' ');
  return out;
}

std::string Blanks(int n) { return std::string(n > 0 ? n : 0, ' '); }

}  // namespace zel
