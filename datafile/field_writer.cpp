// Writing a value into its fixed-column field so that it reads back as
// the number the user saw.
#include "datafile/field_writer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "datafile/conventional_fields.h"

namespace zel::datafile {
namespace {

constexpr int kSignificantDigits = 7;

// A number text as sign, digits without trailing zeros, and the power of
// ten of the last digit: 12.25 is 1225 and -2, 1000 is 1 and 3.
struct Decimal {
  bool negative = false;
  std::string digits = "0";
  int exponent = 0;
};

Decimal ToDecimal(double v) {
  Decimal d;
  if (v == 0.0 || !std::isfinite(v)) return d;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*e", kSignificantDigits - 1, v);
  // d.dddddde+XX
  std::string text = buf;
  d.negative = text[0] == '-';
  if (d.negative) text.erase(0, 1);
  const std::size_t e = text.find('e');
  std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
  int power = std::atoi(text.c_str() + e + 1) - (static_cast<int>(digits.size()) - 1);
  while (digits.size() > 1 && digits.back() == '0') {
    digits.pop_back();
    ++power;
  }
  d.digits = digits;
  d.exponent = power;
  return d;
}

int OwnDecimals(const Decimal& d) { return d.exponent < 0 ? -d.exponent : 0; }

// The digits with `decimals` decimals after an explicit point (at least as
// many as the value carries), no zero before the point but for 0 itself.
std::string PointText(const Decimal& d, int decimals) {
  std::string digits = d.digits + std::string(d.exponent > 0 ? d.exponent : 0, '0');
  int own = OwnDecimals(d);
  digits += std::string(decimals - own, '0');
  int whole = static_cast<int>(digits.size()) - decimals;
  std::string text;
  if (whole > 0) text = digits.substr(0, whole) + "." + digits.substr(whole);
  else text = "." + std::string(-whole, '0') + digits;
  if (d.digits == "0") text = "0." + std::string(decimals, '0');
  return (d.negative ? "-" : "") + text;
}

// The digits without a point, read back with `implied` decimals.
std::string ImpliedText(const Decimal& d, int implied) {
  std::string digits = d.digits;
  if (d.digits != "0") digits += std::string(d.exponent + implied, '0');
  return (d.negative ? "-" : "") + digits;
}

// The digits without a point and an exponent that brings them to the value
// when read with `implied` decimals.
std::string ExponentText(const Decimal& d, int implied) {
  return (d.negative ? "-" : "") + d.digits + "E" + std::to_string(d.exponent + implied);
}

// The texts that may stand for the value, most preferred first.
std::vector<std::string> Candidates(const Decimal& d, const FieldLayout& f, int decimals) {
  std::vector<std::string> texts;
  const int own = OwnDecimals(d);
  const bool impliedFits = own <= f.decimals;
  if (decimals == 0 && impliedFits) texts.push_back(ImpliedText(d, f.decimals));
  for (int k = decimals > own ? decimals : own; k >= own; --k) texts.push_back(PointText(d, k));
  if (decimals != 0 && impliedFits) texts.push_back(ImpliedText(d, f.decimals));
  if (d.digits != "0") texts.push_back(ExponentText(d, f.decimals));
  return texts;
}

std::string RightAligned(const std::string& text, int columns) {
  return std::string(static_cast<std::size_t>(columns) - text.size(), ' ') + text;
}

// Whether the text, standing right-aligned in `columns` at the start of
// the field, reads back as `target`.
bool ReadsBackAs(const std::string& text, int columns, const FieldLayout& f, real target) {
  std::string field = RightAligned(text, columns);
  field.resize(static_cast<std::size_t>(f.width), ' ');
  std::size_t pos = 0;
  real back = 0;
  return ReadRealField(field, pos, f.width, f.decimals, back) && back == target;
}

}  // namespace

std::string NumberText(double v) {
  const Decimal d = ToDecimal(v);
  if (d.digits == "0") return "0";
  if (d.exponent >= 0) return (d.negative ? "-" : "") + d.digits + std::string(d.exponent, '0');
  return PointText(d, OwnDecimals(d));
}

std::optional<std::string> RealFieldText(real v, const FieldLayout& f, int decimals, int columns) {
  if (!std::isfinite(v)) return std::nullopt;
  const Decimal d = ToDecimal(v);
  const real target = std::strtof(NumberText(v).c_str(), nullptr);
  const std::vector<std::string> texts = Candidates(d, f, decimals);
  for (int width : {columns, f.width}) {
    for (const std::string& text : texts) {
      if (static_cast<int>(text.size()) > width) continue;
      if (ReadsBackAs(text, width, f, target)) return RightAligned(text, width);
    }
    if (width == f.width) break;
  }
  return std::nullopt;
}

std::optional<std::string> IntFieldText(long v, int columns) {
  const std::string text = std::to_string(v);
  if (static_cast<int>(text.size()) > columns) return std::nullopt;
  return RightAligned(text, columns);
}

}  // namespace zel::datafile
