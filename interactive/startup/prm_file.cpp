// Writing and reading the text of ZEL.PRM.
#include "interactive/startup/prm_file.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "interactive/number_text.h"

namespace zel::interactive {

namespace {

constexpr int kIntegerFields = 8;  // fields 1-8 integers, 9-12 reals, 13-17 texts
constexpr int kNumberFields = 12;
constexpr std::size_t kLongestLine = 255;

// A number of line 1: its number text after a blank, or after nothing when
// it starts with "-", then one blank.
std::string PrmNumber(double value) { return SignedNumberText(value) + " "; }

// A text of lines 2-6 as it stands; one holding a comma goes in double
// quotes, else reading it back would end it at the comma and shift every
// later field.
std::string PrmText(const std::string& t) {
  const bool quote = t.find(',') != std::string::npos && t.find('"') == std::string::npos;
  return quote ? '"' + t + '"' : t;
}

}  // namespace

std::string PrmFileText(const InstallParams& p) {
  std::string line1;
  for (double v : {double(p.BriefMode), double(p.PrmInt2), double(p.PrmInt3),
                   double(p.MonitorType), double(p.MetricUnits), double(p.SoundMode),
                   double(p.ScreenMode), double(p.DefaultGeoCount), double(p.PrmReal1),
                   double(p.PrmReal2), double(p.DefaultGeoSpacing), double(p.PrmReal4)})
    line1 += PrmNumber(v);
  std::string text = line1 + "\r\n";
  for (const std::string* t : {&p.PrmText1, &p.PrmText2, &p.PrmText3, &p.DataExt, &p.PrmText5})
    text += PrmText(*t) + "\r\n";
  text += "\x1a\r\n";
  return text;
}

namespace {

// Walks the file's characters field by field, counting lines.
class PrmScanner {
 public:
  explicit PrmScanner(const std::string& text) : s_(text) {}

  int line() const { return line_; }
  // The line on which the last field read began.
  int fieldLine() const { return fieldLine_; }
  bool LineTooLong() const { return lineTooLong_; }

  // The next number field's characters; false at the end of the file.
  bool NextNumber(std::string& token) {
    while (!AtEnd() && (Blank() || LineEnd())) {
      if (LineEnd()) {
        SkipLineEnd();
      } else {
        Advance();
      }
    }
    if (AtEnd()) return false;
    fieldLine_ = line_;
    token.clear();
    while (!AtEnd() && !Blank() && !LineEnd() && s_[at_] != ',') token += Take();
    // A number's end takes its trailing blanks and one comma or line end.
    while (!AtEnd() && Blank()) Advance();
    if (!AtEnd() && s_[at_] == ',') {
      Advance();
    } else if (!AtEnd() && LineEnd()) {
      SkipLineEnd();
    }
    return true;
  }

  // The next text field; false at the end of the file.
  bool NextText(std::string& text) {
    while (!AtEnd() && Blank()) Advance();
    if (AtEnd()) return false;
    fieldLine_ = line_;
    text.clear();
    if (s_[at_] == '"') {
      Advance();
      while (!AtEnd() && !LineEnd() && s_[at_] != '"') text += Take();
      if (!AtEnd() && s_[at_] == '"') Advance();
      while (!AtEnd() && !LineEnd() && s_[at_] != ',') Advance();
    } else {
      // Blanks at the end are the text's own: carried texts go back as read.
      while (!AtEnd() && !LineEnd() && s_[at_] != ',') text += Take();
    }
    if (!AtEnd() && s_[at_] == ',') {
      Advance();
    } else if (!AtEnd()) {
      SkipLineEnd();
    }
    return true;
  }

 private:
  bool AtEnd() const { return at_ >= s_.size(); }
  bool Blank() const { return s_[at_] == ' ' || s_[at_] == '\t'; }
  bool LineEnd() const { return s_[at_] == '\r' || s_[at_] == '\n'; }
  char Take() {
    const char c = s_[at_];
    Advance();
    return c;
  }
  void Advance() {
    ++at_;
    if (++column_ > kLongestLine) lineTooLong_ = true;
  }
  void SkipLineEnd() {
    if (s_[at_] == '\r') ++at_;
    if (!AtEnd() && s_[at_] == '\n') ++at_;
    ++line_;
    column_ = 0;
  }

  const std::string& s_;
  std::size_t at_ = 0;
  std::size_t column_ = 0;
  int line_ = 1;
  int fieldLine_ = 1;
  bool lineTooLong_ = false;
};

// The whole token as a number, or false when it is not one.
bool TokenNumber(const std::string& token, double& value) {
  char* end = nullptr;
  std::string t = token;
  for (char& c : t)
    if (c == 'D' || c == 'd') c = 'E';
  if (t.empty() || t[0] == '&' || t.find_first_of("xXpPnNiI") != std::string::npos) return false;
  value = std::strtod(t.c_str(), &end);
  return end == t.c_str() + t.size() && std::isfinite(value);
}

// The values a number field may take, as the parameter screen (monitor,
// units, sounds) and zelnu's spread parameters (geophone count and
// spacing) take them; the other numbers are carried as read.
struct FieldRange {
  int field;
  double low, high;
};
constexpr FieldRange kFieldRanges[] = {
    {4, -1, 1},     // MonitorType: -1 bright monochrome, 0 colour, 1 monochrome
    {5, 0, 1},      // MetricUnits: 0 feet, 1 metres
    {6, -1, 1},     // SoundMode: -1 quiet, 0 peeps, 1 tunes
    {8, kFewestGeophones, kMostGeophones},  // DefaultGeoCount
    {11, kLeastSpacing, kMostSpacing},       // DefaultGeoSpacing
};

bool InFieldRange(int field, double value) {
  for (const FieldRange& r : kFieldRanges)
    if (r.field == field) return value >= r.low && value <= r.high;
  return true;
}

}  // namespace

bool DataExtAcceptable(const std::string& ext) {
  if (ext.empty() || ext.size() > 3) return false;
  for (unsigned char c : ext) {
    if (c < 33 || c > 126) return false;
    for (char refused : std::string("*?\\/:.,\""))
      if (c == static_cast<unsigned char>(refused)) return false;
  }
  return true;
}

PrmReading ParsePrmText(const std::string& text) {
  PrmReading r;
  InstallParams& p = r.params;
  int16* integers[kIntegerFields] = {&p.BriefMode,   &p.PrmInt2,   &p.PrmInt3,
                                     &p.MonitorType, &p.MetricUnits, &p.SoundMode,
                                     &p.ScreenMode,  &p.DefaultGeoCount};
  real* reals[kNumberFields - kIntegerFields] = {&p.PrmReal1, &p.PrmReal2,
                                                 &p.DefaultGeoSpacing, &p.PrmReal4};
  std::string* texts[kPrmFieldCount - kNumberFields] = {&p.PrmText1, &p.PrmText2, &p.PrmText3,
                                                        &p.DataExt, &p.PrmText5};
  PrmScanner scan(text);
  auto fault = [&](int field, int line, const char* problem) {
    if (!r.complete) return;
    r.complete = false;
    r.badField = field;
    r.badLine = line;
    r.problem = problem;
  };
  for (int field = 1; field <= kPrmFieldCount; ++field) {
    std::string token;
    const int lineBefore = scan.line();
    const bool present = field <= kNumberFields ? scan.NextNumber(token) : scan.NextText(token);
    const int line = present ? scan.fieldLine() : lineBefore;
    if (scan.LineTooLong()) {
      // Nothing from an overlong line on is trusted; the rest keep defaults.
      fault(field, line, "line too long");
      break;
    }
    if (!present) {
      fault(field, line, "missing");
      continue;
    }
    if (field > kNumberFields) {
      // An extension holds no blank: one left after it is not part of it.
      if (field == 16) token.erase(token.find_last_not_of(' ') + 1);
      if (field == 16 && !DataExtAcceptable(token)) {
        fault(field, line, "bad extension");
        continue;
      }
      *texts[field - kNumberFields - 1] = token;
      continue;
    }
    double value = 0;
    if (!TokenNumber(token, value)) {
      fault(field, line, "not a number");
    } else if (field <= kIntegerFields) {
      const double rounded = std::nearbyint(value);
      if (rounded < std::numeric_limits<int16>::min() || rounded > std::numeric_limits<int16>::max() ||
          !InFieldRange(field, rounded))
        fault(field, line, "out of range");
      else
        *integers[field - 1] = static_cast<int16>(rounded);
    } else if (std::fabs(value) > std::numeric_limits<real>::max() || !InFieldRange(field, value)) {
      fault(field, line, "out of range");
    } else {
      *reals[field - kIntegerFields - 1] = static_cast<real>(value);
    }
  }
  return r;
}

std::string PrmProblemMessage(const PrmReading& r) {
  if (r.badField == 0) return "ZEL.PRM " + r.problem + " - defaults shown; PgDn rewrites it.";
  if (r.problem == "missing")
    return "ZEL.PRM ends before field " + std::to_string(r.badField) +
           " of 17 - defaults shown; PgDn rewrites it.";
  return "ZEL.PRM line " + std::to_string(r.badLine) + ", field " + std::to_string(r.badField) +
         ": " + r.problem + " - defaults shown; PgDn rewrites it.";
}

}  // namespace zel::interactive
