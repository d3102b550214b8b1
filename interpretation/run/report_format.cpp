// Fixed-column fields of the report lines.
#include "interpretation/run/report_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

namespace zel {
namespace {

// Mantissa bits of a double: a double v = M * 2^(e - kMantissaBits) with M
// an integer.
constexpr int kMantissaBits = 53;
// Integer digits of the largest double, with room for the point.
constexpr int kMaxIntegerDigits = 310;
// Decimals that the digit buffer on the stack holds; more go to the heap.
constexpr int kStackDecimals = 40;
constexpr int kWordBits = 64;
constexpr std::uint64_t kPowersOfTen[] = {1,         10,         100,         1000,
                                          10000,     100000,     1000000,     10000000,
                                          100000000, 1000000000, 10000000000, 100000000000};

// Fields up to this width are composed whole on the stack and added to the
// line at once; the text of a number (sign, the 20 digits of a 64-bit
// integer, the point and up to kPowersOfTen's decimals) always fits.
constexpr int kComposedWidth = 64;

// The field of a number that does not fit: w asterisks.
void AppendStars(std::string& line, int w) {
  if (w > 0) line.append(static_cast<std::size_t>(w), '*');
}

// Appends the field of w columns that ends with `text`: blanks in front of
// it, or w asterisks when it does not fit.
void AppendField(std::string& line, std::string_view text, int w) {
  const auto length = static_cast<int>(text.size());
  if (length > w) {
    AppendStars(line, w);
    return;
  }
  line.append(static_cast<std::size_t>(w - length), ' ');
  line.append(text);
}

// A field composed from the right on the stack, on blanks laid in one go.
struct ComposedField {
  std::array<char, kComposedWidth> c;
  ComposedField() { c.fill(' '); }
  char* end() { return c.data() + c.size(); }
};

// Appends the field of w columns whose text [begin, field.end()) was
// composed in `field`: in one piece, with the blanks already in front.
void AppendComposed(std::string& line, ComposedField& field, const char* begin, int w) {
  const char* const end = field.end();
  if (end - begin > w || w > kComposedWidth) {
    AppendField(line, std::string_view(begin, static_cast<std::size_t>(end - begin)), w);
    return;
  }
  line.append(end - w, static_cast<std::size_t>(w));
}

// A finite non-zero magnitude as mantissa * 2^shift, read from its bits.
std::uint64_t Mantissa(double magnitude, int& shift) {
  constexpr int kFractionBits = kMantissaBits - 1;
  constexpr int kExponentBias = 1023 + kFractionBits;
  constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << kFractionBits;
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const auto biased = static_cast<int>(bits >> kFractionBits);
  const std::uint64_t fraction = bits & (kHiddenBit - 1);
  if (biased == 0) {  // subnormal
    shift = 1 - kExponentBias;
    return fraction;
  }
  shift = biased - kExponentBias;
  return fraction | kHiddenBit;
}

// Number of binary digits after the point of a finite magnitude.
int FractionalBits(double magnitude) {
  if (magnitude == 0) return 0;
  int shift = 0;
  const std::uint64_t mantissa = Mantissa(magnitude, shift);
  const int bits = -shift - std::countr_zero(mantissa);
  return bits > 0 ? bits : 0;
}

// Fast path: |value| scaled by 10^d and rounded half away from zero, in
// exact 64-bit integer arithmetic. The value is M * 2^shift with M odd;
// false when M * 10^d or the shift leaves 64 bits.
bool ScaledRounded(double magnitude, int d, std::uint64_t& scaled) {
  if (d >= static_cast<int>(std::size(kPowersOfTen))) return false;
  scaled = 0;
  if (magnitude == 0) return true;
  int shift = 0;
  std::uint64_t mantissa = Mantissa(magnitude, shift);
  const int zeros = std::countr_zero(mantissa);
  mantissa >>= zeros;
  shift += zeros;
  const std::uint64_t power = kPowersOfTen[d];
  if (mantissa > UINT64_MAX / power) return false;
  const std::uint64_t product = mantissa * power;
  if (shift >= 0) {
    if (shift >= kWordBits || product > (UINT64_MAX >> shift)) return false;
    scaled = product << shift;
    return true;
  }
  const int k = -shift;
  if (k >= kWordBits) return false;
  const std::uint64_t half = std::uint64_t{1} << (k - 1);
  const std::uint64_t remainder = product & ((half << 1) - 1);
  scaled = (product >> k) + (remainder >= half ? 1 : 0);
  return true;
}

// The text of a scaled value with d decimals, composed from the right into
// `text`; returns where it begins.
char* ScaledText(std::uint64_t scaled, int d, bool negative, char* end) {
  const bool minus = negative && scaled != 0;
  char* pos = end;
  for (int i = 0; i < d; ++i) {
    *--pos = static_cast<char>('0' + scaled % 10);
    scaled /= 10;
  }
  *--pos = '.';
  // No leading zero before the point, except a lone "0." when there are
  // no decimals.
  if (scaled != 0 || d == 0) {
    do {
      *--pos = static_cast<char>('0' + scaled % 10);
      scaled /= 10;
    } while (scaled != 0);
  }
  if (minus) *--pos = '-';
  return pos;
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

// Integer and decimal digits of a finite magnitude rounded half away from
// zero to d decimals, without the point.
//
// A value with at most d + 1 binary fractional digits has at most d + 1
// decimals, so written with d + 1 decimals it is exact and the last digit
// decides. Any other value cannot lie half-way between two numbers of d
// decimals, so the correctly rounded digits with d decimals are the same
// as those rounded half away from zero.
std::string RoundedDigits(double magnitude, int d, std::size_t& intLength) {
  const bool exact = FractionalBits(magnitude) <= d + 1;
  const int decimals = exact ? d + 1 : d;
  std::array<char, kMaxIntegerDigits + kStackDecimals + 1> stack;
  std::string heap;
  char* first = stack.data();
  char* last = first + stack.size();
  if (decimals > kStackDecimals) {
    heap.resize(static_cast<std::size_t>(kMaxIntegerDigits + decimals + 1));
    first = heap.data();
    last = first + heap.size();
  }
  const auto result = std::to_chars(first, last, magnitude, std::chars_format::fixed, decimals);
  const std::string_view text(first, static_cast<std::size_t>(result.ptr - first));
  const std::size_t point = text.find('.');
  const std::string_view intPart = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);

  std::string kept(intPart);
  kept += fraction.substr(0, static_cast<std::size_t>(d));
  if (exact && fraction[static_cast<std::size_t>(d)] >= '5') IncrementDigits(kept);
  intLength = kept.size() - static_cast<std::size_t>(d);
  return kept;
}

}  // namespace

void AppendInt(std::string& line, long long value, int w, int minDigits) {
  const bool negative = value < 0;
  // Magnitude as unsigned so that the most negative value is safe.
  unsigned long long magnitude =
      negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  ComposedField field;
  char* const end = field.end();
  char* begin = end;
  do {
    *--begin = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  const int count = static_cast<int>(end - begin);
  if (minDigits <= count) {
    if (negative) *--begin = '-';
    AppendComposed(line, field, begin, w);
    return;
  }
  // Leading zeros up to minDigits digits.
  const int length = minDigits + (negative ? 1 : 0);
  if (length > w) {
    AppendStars(line, w);
    return;
  }
  line.append(static_cast<std::size_t>(w - length), ' ');
  if (negative) line += '-';
  line.append(static_cast<std::size_t>(minDigits - count), '0');
  line.append(begin, end);
}

void AppendReal(std::string& line, double value, int w, int d) {
  if (!std::isfinite(value) || d < 0) {
    AppendStars(line, w);
    return;
  }
  const bool negative = std::signbit(value);
  const double magnitude = std::fabs(value);
  std::uint64_t scaled = 0;
  if (ScaledRounded(magnitude, d, scaled)) {
    ComposedField field;
    AppendComposed(line, field, ScaledText(scaled, d, negative, field.end()), w);
    return;
  }

  std::size_t intLength = 0;
  const std::string kept = RoundedDigits(magnitude, d, intLength);
  const std::string_view digits(kept);
  std::string_view intPart = digits.substr(0, intLength);
  const std::string_view decimals = digits.substr(intLength);
  const bool minus = negative && kept.find_first_not_of('0') != std::string::npos;
  if (intPart == "0" && d > 0) intPart = {};  // as in ScaledText
  std::string text;
  if (minus) text += '-';
  text += intPart;
  text += '.';
  text += decimals;
  AppendField(line, text, w);
}

void AppendText(std::string& line, std::string_view text, int w) {
  if (w <= 0) return;
  const std::string_view kept = text.substr(0, static_cast<std::size_t>(w));
  line.append(kept);
  line.append(static_cast<std::size_t>(w) - kept.size(), ' ');
}

void AppendBlanks(std::string& line, int n) {
  if (n > 0) line.append(static_cast<std::size_t>(n), ' ');
}

std::string FormatInt(long long value, int w, int minDigits) {
  std::string field;
  AppendInt(field, value, w, minDigits);
  return field;
}

std::string FormatReal(double value, int w, int d) {
  std::string field;
  AppendReal(field, value, w, d);
  return field;
}

std::string FormatText(std::string_view text, int w) {
  std::string field;
  AppendText(field, text, w);
  return field;
}

std::string Blanks(int n) { return std::string(n > 0 ? n : 0, ' '); }

}  // namespace zel
