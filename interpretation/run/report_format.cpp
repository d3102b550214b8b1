// Fixed-column fields of the report lines.
#include "interpretation/run/report_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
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

// "00" to "99": the digits of a number are written two at a time.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the field of w columns that ends with `text` into [out, out + w):
// blanks in front of the text, or w asterisks when it does not fit.
void PutField(char* out, std::string_view text, int w) {
  if (w <= 0) return;
  const auto width = static_cast<std::size_t>(w);
  if (text.size() > width) {
    std::memset(out, '*', width);
    return;
  }
  std::memset(out, ' ', width - text.size());
  std::memcpy(out + (width - text.size()), text.data(), text.size());
}

// Fields up to this width are filled with copies of a fixed size.
constexpr int kShortField = 16;
// As many blanks as a short field holds.
constexpr char kBlankRun[kShortField + 1] = "                ";

// Blanks into [out, out + n): for a short run two copies of a fixed size
// that may overlap, which the compiler turns into plain stores. On the path
// of every field, so always inlined.
[[gnu::always_inline]] inline void FillBlanks(char* out, std::ptrdiff_t n) {
  if (n > kShortField) {
    std::memset(out, ' ', static_cast<std::size_t>(n));
  } else if (n >= 8) {
    std::memcpy(out, kBlankRun, 8);
    std::memcpy(out + n - 8, kBlankRun, 8);
  } else if (n >= 4) {
    std::memcpy(out, kBlankRun, 4);
    std::memcpy(out + n - 4, kBlankRun, 4);
  } else if (n > 0) {
    out[0] = ' ';
    out[n / 2] = ' ';
    out[n - 1] = ' ';
  }
}

// Writes a number's text straight into its field [first, first + w), from the
// right; what would not fit turns the whole field to asterisks.
class FieldWriter {
 public:
  FieldWriter(char* first, int w) : first_(first), pos_(first + (w > 0 ? w : 0)), end_(pos_) {}

  void Char(char c) {
    if (pos_ == first_) {
      fits_ = false;
      return;
    }
    *--pos_ = c;
  }
  // The two digits of n (below 100).
  void Pair(std::uint64_t n) {
    if (pos_ - first_ < 2) {
      Char(kDigitPairs[2 * n + 1]);
      Char(kDigitPairs[2 * n]);
      return;
    }
    pos_ -= 2;
    std::memcpy(pos_, kDigitPairs + 2 * n, 2);
  }
  // The decimal digits of n, at least one.
  void Digits(std::uint64_t n) {
    while (n >= 100) {
      Pair(n % 100);
      n /= 100;
    }
    if (n >= 10)
      Pair(n);
    else
      Char(static_cast<char>('0' + n));
  }
  int Length() const { return static_cast<int>(end_ - pos_); }
  // Blanks in front of the text, or asterisks throughout when it did not
  // fit.
  void Finish() {
    if (!fits_) {
      std::fill(first_, end_, '*');
      return;
    }
    FillBlanks(first_, pos_ - first_);
  }

 private:
  char* const first_;
  char* pos_;
  char* const end_;
  bool fits_ = true;
};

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

// Decimals up to which a 32-bit real times 10^d is exact in 64-bit
// arithmetic: 24 significant bits of the real and 10 of 5^4.
constexpr int kFloatDecimals = 4;
constexpr double kRealPowersOfTen[] = {1, 10, 100, 1000, 10000};
// Products below this keep a half exact when it is added.
constexpr double kScaledLimit = 0x1p52;

// Fast path for the values the program holds, 32-bit reals with up to four
// decimals: the product with 10^d is exact in 64-bit real arithmetic, and
// below 2^52 so is the product plus one half, whose whole part is the
// product rounded half away from zero. The magnitude must hold a 32-bit
// real; false for more decimals or too large a product.
bool ScaledFloat(double magnitude, int d, std::uint64_t& scaled) {
  if (d > kFloatDecimals) return false;
  const double product = magnitude * kRealPowersOfTen[d];
  if (!(product < kScaledLimit)) return false;
  scaled = static_cast<std::uint64_t>(static_cast<std::int64_t>(product + 0.5));
  return true;
}

// The same for any magnitude: false unless it holds a 32-bit real.
bool ScaledReal(double magnitude, int d, std::uint64_t& scaled) {
  if (!(magnitude <= FLT_MAX) || static_cast<double>(static_cast<float>(magnitude)) != magnitude)
    return false;
  return ScaledFloat(magnitude, d, scaled);
}

// The text of a scaled value with d decimals, written from the right.
void ScaledText(std::uint64_t scaled, int d, bool negative, FieldWriter& out) {
  const bool minus = negative && scaled != 0;
  int i = 0;
  for (; i + 2 <= d; i += 2) {
    out.Pair(scaled % 100);
    scaled /= 100;
  }
  if (i < d) {
    out.Char(static_cast<char>('0' + scaled % 10));
    scaled /= 10;
  }
  out.Char('.');
  // No leading zero before the point, except a lone "0." when there are
  // no decimals.
  if (scaled != 0 || d == 0) out.Digits(scaled);
  if (minus) out.Char('-');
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

// The Iw field of `value` (leading zeros up to minDigits digits) into
// [out, out + w).
void PutInt(char* out, long long value, int w, int minDigits) {
  const bool negative = value < 0;
  // Magnitude as unsigned so that the most negative value is safe.
  const unsigned long long magnitude =
      negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  FieldWriter field(out, w);
  field.Digits(magnitude);
  for (int n = field.Length(); n < minDigits && n <= w; ++n) field.Char('0');
  if (negative) field.Char('-');
  field.Finish();
}

// The Fw.d field of a magnitude that leaves 64-bit integers when scaled
// (more than 11 decimals, or beyond about 10^19): rounded on its exact
// decimal expansion. Seldom taken, so kept out of the common path.
[[gnu::cold]] void PutRealExpanded(char* out, double magnitude, bool negative, int w, int d) {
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
  PutField(out, text, w);
}

// The Fw.d field of `value` into [out, out + w); holdsFloat when the value
// is known to be a 32-bit real.
void PutReal(char* out, double value, int w, int d, bool holdsFloat = false) {
  if (!std::isfinite(value) || d < 0) {
    if (w > 0) std::memset(out, '*', static_cast<std::size_t>(w));
    return;
  }
  const bool negative = std::signbit(value);
  const double magnitude = std::fabs(value);
  std::uint64_t scaled = 0;
  const bool quick = holdsFloat ? ScaledFloat(magnitude, d, scaled) : ScaledReal(magnitude, d, scaled);
  if (!quick && !ScaledRounded(magnitude, d, scaled)) {
    PutRealExpanded(out, magnitude, negative, w, d);
    return;
  }
  FieldWriter field(out, w);
  ScaledText(scaled, d, negative, field);
  field.Finish();
}

// The Aw field of `text` into [out, out + w): cut or padded with blanks.
void PutText(char* out, std::string_view text, int w) {
  if (w <= 0) return;
  const std::string_view kept = text.substr(0, static_cast<std::size_t>(w));
  std::memcpy(out, kept.data(), kept.size());
  std::memset(out + kept.size(), ' ', static_cast<std::size_t>(w) - kept.size());
}

// A field of w columns (none when w is not positive) as a string.
template <class Put>
std::string FieldString(int w, Put put) {
  std::string field(static_cast<std::size_t>(w > 0 ? w : 0), ' ');
  put(field.data());
  return field;
}

// Room for a field of w columns at the end of the line (none when w is not
// positive).
char* FieldRoom(ReportLine& line, int w) { return line.Extend(static_cast<std::size_t>(w > 0 ? w : 0)); }

}  // namespace

char* ReportLine::Grow(std::size_t n) {
  chars_.resize(std::max(2 * chars_.size(), size_ + n));
  char* const at = chars_.data() + size_;
  size_ += n;
  return at;
}

std::string FormatInt(long long value, int w, int minDigits) {
  return FieldString(w, [&](char* out) { PutInt(out, value, w, minDigits); });
}

std::string FormatReal(double value, int w, int d) {
  return FieldString(w, [&](char* out) { PutReal(out, value, w, d); });
}

std::string FormatText(std::string_view text, int w) {
  return FieldString(w, [&](char* out) { PutText(out, text, w); });
}

std::string Blanks(int n) { return std::string(n > 0 ? n : 0, ' '); }

void AppendInt(ReportLine& line, long long value, int w, int minDigits) {
  PutInt(FieldRoom(line, w), value, w, minDigits);
}

void AppendReal(ReportLine& line, double value, int w, int d) {
  PutReal(FieldRoom(line, w), value, w, d);
}

void AppendReal(ReportLine& line, float value, int w, int d) {
  PutReal(FieldRoom(line, w), value, w, d, true);
}

void AppendText(ReportLine& line, std::string_view text, int w) {
  PutText(FieldRoom(line, w), text, w);
}

void AppendBlanks(ReportLine& line, int n) {
  if (n > 0) FillBlanks(line.Extend(static_cast<std::size_t>(n)), n);
}

}  // namespace zel
