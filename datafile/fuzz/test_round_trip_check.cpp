// Reading, writing and reading back one data file, record by record.
#include "datafile/fuzz/test_round_trip_check.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "datafile/field_writer.h"
#include "datafile/record_layout.h"
#include "datafile/record_reader.h"
#include "datafile/record_writer.h"

namespace zel::datafile {
namespace {

// Collects the differences between the records as read and as read back.
class RecordDiff {
 public:
  // A value as the writer writes it: its number text, read as a real.
  static real AsWritten(real v) { return std::strtof(NumberText(v).c_str(), nullptr); }

  // Only the value first read goes through AsWritten, since writing may round it; the value read
  // back already came from written text and must match exactly. With noValueIsZero set, a read
  // kNoValue must come back as 0.
  void Real(const std::string& where, real read, real back, bool noValueIsZero = false) {
    const real expected = noValueIsZero && read == kNoValue ? 0.0f : AsWritten(read);
    // Written as a negated equality so that a NaN on either side counts as a difference.
    if (!(back == expected))
      Fault(where + ": read " + NumberText(read) + ", read back " + NumberText(back));
  }
  void Int(const std::string& where, long read, long back) {
    if (read != back) Fault(where + ": read " + std::to_string(read) + ", read back " + std::to_string(back));
  }
  // Each fault ends its own line, and an empty string means none, which the callers test with
  // empty().
  void Fault(const std::string& what) { faults_ += what + "\n"; }
  const std::string& Faults() const { return faults_; }

 private:
  std::string faults_;
};

// The counts are checked against the lists on both sides of the trip: the count field read must
// agree with the records read, and the count field read back must agree with those same records.
void CompareControl(const DataFileRecords& a, const DataFileRecords& b, RecordDiff& d) {
  const ControlRecord &x = a.control, &y = b.control;
  const std::string c = "control ";
  d.Int(c + "NumSpreads", static_cast<long>(a.spreads.size()), y.NumSpreads);
  d.Int(c + "NumSpreads as read", x.NumSpreads, static_cast<long>(a.spreads.size()));
  // A negative count reads no override and is written as 0.
  d.Int(c + "NumVelOverrides", static_cast<long>(a.overrides.size()), y.NumVelOverrides);
  // With a count of -1 and no overrides, the check above compares 0 with 0, while this one would
  // report -1 against 0, so it is left out for negative counts.
  if (x.NumVelOverrides >= 0)
    d.Int(c + "NumVelOverrides as read", x.NumVelOverrides, static_cast<long>(a.overrides.size()));
  d.Int(c + "ExitNumber", x.ExitNumber, y.ExitNumber);
  d.Int(c + "NumLayers", x.NumLayers, y.NumLayers);
  d.Real(c + "ElevScale", x.ElevScale, y.ElevScale);
  d.Real(c + "HorizScale", x.HorizScale, y.HorizScale);
  d.Real(c + "TimeScale", x.TimeScale, y.TimeScale);
  // The datums, slope and intercept may hold kNoValue, hence the last argument; BLim and TLim
  // below are compared as plain numbers.
  d.Real(c + "Datum1Elev", x.Datum1Elev, y.Datum1Elev, true);
  d.Real(c + "Datum1XLoc", x.Datum1XLoc, y.Datum1XLoc, true);
  d.Real(c + "Datum2Elev", x.Datum2Elev, y.Datum2Elev, true);
  d.Real(c + "Datum2XLoc", x.Datum2XLoc, y.Datum2XLoc, true);
  d.Real(c + "Slope", x.Slope, y.Slope, true);
  d.Real(c + "Intcpt", x.Intcpt, y.Intcpt, true);
  d.Real(c + "BLim", x.BLim, y.BLim);
  d.Real(c + "TLim", x.TLim, y.TLim);
  d.Int(c + "Trace", x.Trace, y.Trace);
  d.Int(c + "OffSP", x.OffSP, y.OffSP);
  d.Int(c + "LDip", x.LDip, y.LDip);
}

// Whether an arrival of SP p (from 0) fits the Conventional time field with
// the decimals given, its point and sign included, no zero before the point.
bool SomeTimeCarries(const SpreadRecords& spread, std::size_t p, int decimals) {
  const int columns = Layout(GeoField::T).width;
  for (const GeoRecord& g : spread.geos) {
    // A time of zero does not count as an arrival here, so it can never show that the decimals
    // fit.
    if (g.T[p] == 0.0f) continue;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(g.T[p]));
    std::string t = text;
    // Drops the zero before the point: 0.125 with three decimals becomes .125, and -0.250 becomes
    // -.250, which just fills the 5 columns. In 10.5 the match is also at index 1, but no minus
    // stands before it, so the zero stays.
    const std::size_t zero = t.find("0.");
    if (zero == 0 || (zero == 1 && t[0] == '-')) t.erase(zero, 1);
    // One arrival that fits is enough: 12.25 takes 5 columns and carries two decimals, while
    // 155.00 takes 6 and does not.
    if (static_cast<int>(t.size()) <= columns) return true;
  }
  // Also reached when the SP has no arrival but zeros; the caller then accepts fewer decimals, as
  // long as at least one is left.
  return false;
}

void CompareSpread(const SpreadRecords& a, const SpreadRecords& b, const std::string& s, RecordDiff& d) {
  // The symbols are compared as character codes; the unsigned cast keeps codes above 127 from
  // being reported as negative numbers.
  d.Int(s + "SpreadSymbol", static_cast<unsigned char>(a.spread.SpreadSymbol),
        static_cast<unsigned char>(b.spread.SpreadSymbol));
  d.Int(s + "NumSps", a.spread.NumSps, static_cast<long>(a.sps.size()));
  d.Int(s + "NumGeos", a.spread.NumGeos, static_cast<long>(a.geos.size()));
  d.Int(s + "NumSps read back", static_cast<long>(a.sps.size()), b.spread.NumSps);
  d.Int(s + "NumGeos read back", static_cast<long>(a.geos.size()), b.spread.NumGeos);
  d.Real(s + "XShift", a.spread.XShift, b.spread.XShift);
  d.Int(s + "XTrue", a.spread.XTrue, b.spread.XTrue);
  // The loops below index b by the sizes of a, so differing counts must end the comparison here.
  if (a.sps.size() != b.sps.size() || a.geos.size() != b.geos.size()) return d.Fault(s + "other counts");
  for (std::size_t p = 0; p < a.sps.size(); ++p) {
    const SpRecord &x = a.sps[p], &y = b.sps[p];
    const std::string w = s + "SP " + std::to_string(p + 1) + " ";
    d.Int(w + "SpSymbol", static_cast<unsigned char>(x.SpSymbol), static_cast<unsigned char>(y.SpSymbol));
    d.Real(w + "Elev", x.Elev, y.Elev);
    d.Real(w + "XLoc", x.XLoc, y.XLoc);
    d.Real(w + "YLoc", x.YLoc, y.YLoc);
    d.Real(w + "Depth", x.Depth, y.Depth);
    d.Real(w + "UpholeT", x.UpholeT, y.UpholeT);
    d.Real(w + "FudgeT", x.FudgeT, y.FudgeT);
    d.Int(w + "EndSp", x.EndSp, y.EndSp);
    // The decimals stay unless no arrival of the SP can carry them in the
    // Conventional time field (155.00 is 155.0 there).
    if (y.TimeDecimals != x.TimeDecimals &&
        (y.TimeDecimals > x.TimeDecimals || y.TimeDecimals < 1 || SomeTimeCarries(a, p, x.TimeDecimals)))
      d.Int(w + "TimeDecimals", x.TimeDecimals, y.TimeDecimals);
  }
  for (std::size_t g = 0; g < a.geos.size(); ++g) {
    const GeoRecord &x = a.geos[g], &y = b.geos[g];
    const std::string w = s + "geophone " + std::to_string(g + 1) + " ";
    d.Real(w + "Elev", x.Elev, y.Elev);
    d.Real(w + "XLoc", x.XLoc, y.XLoc);
    d.Real(w + "YLoc", x.YLoc, y.YLoc);
    // T and L hold one entry per SP, so they are walked by the number of SPs and not by a size of
    // their own.
    for (std::size_t p = 0; p < a.sps.size(); ++p) {
      d.Real(w + "T of SP " + std::to_string(p + 1), x.T[p], y.T[p]);
      d.Int(w + "L of SP " + std::to_string(p + 1), x.L[p], y.L[p]);
    }
  }
}

std::string CompareRecords(const DataFileRecords& a, const DataFileRecords& b) {
  RecordDiff d;
  if (a.title.Title != b.title.Title) d.Fault("title: \"" + a.title.Title + "\" read back \"" + b.title.Title + "\"");
  d.Int("title metric", a.title.Metric, b.title.Metric);
  CompareControl(a, b, d);
  // The loop below takes b's overrides by a's index, so a different number stops here, keeping the
  // faults found so far.
  if (a.overrides.size() != b.overrides.size()) return d.Faults() + "other number of overrides\n";
  for (std::size_t k = 0; k < a.overrides.size(); ++k) {
    const std::string o = "override " + std::to_string(k + 1) + " ";
    d.Int(o + "Layer", a.overrides[k].Layer, b.overrides[k].Layer);
    for (std::size_t s = 0; s < a.spreads.size(); ++s) {
      d.Real(o + "Vv of spread " + std::to_string(s + 1), a.overrides[k].Vv[s], b.overrides[k].Vv[s], true);
      d.Real(o + "Vh of spread " + std::to_string(s + 1), a.overrides[k].Vh[s], b.overrides[k].Vh[s], true);
    }
  }
  if (a.spreads.size() != b.spreads.size()) return d.Faults() + "other number of spreads\n";
  for (std::size_t s = 0; s < a.spreads.size(); ++s)
    CompareSpread(a.spreads[s], b.spreads[s], "spread " + std::to_string(s + 1) + " ", d);
  return d.Faults();
}

int LineCount(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n';
  // A last line without a line end still counts: "a\nb" has 2 lines, "a\n" has 1 and empty text
  // has 0.
  return lines + (text.empty() || text.back() == '\n' ? 0 : 1);
}

// What is wrong with the shape of a written file: every line ends in CR
// LF, none is longer than the 80 columns of a record, the end record last.
std::string LayoutFault(const std::string& text) {
  constexpr std::size_t kRecordColumns = 80;
  std::size_t start = 0, number = 0;
  std::string last;
  while (start < text.size()) {
    const std::size_t lf = text.find('\n', start);
    ++number;
    // The test for lf == start must come before text[lf - 1]: a line feed at the very start of the
    // text has no character before it, and on later lines that character belongs to the previous
    // line.
    if (lf == std::string::npos || lf == start || text[lf - 1] != '\r')
      return "written line " + std::to_string(number) + " does not end in CR LF";
    // Keeps the line without its CR: for "AB\r\n" from 0, lf is 3 and the length is 2.
    last = text.substr(start, lf - 1 - start);
    if (last.size() > kRecordColumns) return "written line " + std::to_string(number) + " is longer than 80 columns";
    // The length 3 is given because the set holds a zero, at which a plain literal would end. A CR
    // found here stands inside the line, as the closing one is already cut off.
    if (last.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
      return "written line " + std::to_string(number) + " holds a line end or a zero";
    start = lf + 1;
  }
  // The last line must be the end mark and nothing else. Empty text leaves last empty and so fails
  // here too.
  if (last != std::string(1, kEndMark)) return "the written file does not end with the end record";
  return {};
}

// One reading (in the form given, or the form the control line shows) and
// its round trip.
std::string CheckReading(const std::string& text, std::optional<Form> form) {
  const ReadOutcome read = form ? ReadDataFile(text, *form) : ReadDataFile(text);
  const std::string how = form ? (*form == Form::kConventional ? "Conventional: " : "Free-Field: ") : "own form: ";
  // Tested ahead of Ok(), so this status is asked neither for a line number nor for a round trip.
  if (read.status == ReadStatus::kEndTitle) return {};
  if (!read.Ok()) {
    // A refusal must name a line from 1 to LineCount; empty text has no line to name and is
    // exempt.
    if (!text.empty() && (read.line < 1 || read.line > LineCount(text)))
      return how + "refusal names no line of the file: " + read.Message() + "\n";
    return {};
  }
  const WrittenFile written = WriteDataFile(read.records);
  // The writer may refuse records the reader took. That is no fault in itself, so the result is
  // empty unless a refusal lacks a line number.
  if (!written.Ok()) {
    std::string faults;
    for (const WriteRefusal& r : written.refusals)
      if (r.line < 1) faults += how + "writer's refusal names no line: " + r.Message() + "\n";
    return faults;
  }
  if (const std::string layout = LayoutFault(written.text); !layout.empty()) return how + layout + "\n";
  // Read without a given form, so that the written control line itself must be recognised as
  // Conventional.
  const ReadOutcome back = ReadDataFile(written.text);
  // Checked before Ok(), because a file taken for the wrong form would otherwise be reported as a
  // mere refusal.
  if (back.form != Form::kConventional) return how + "the written control line reads as Free-Field\n";
  if (!back.Ok()) return how + "the written file is refused: " + back.Message() + "\n";
  std::string faults = CompareRecords(read.records, back.records);
  if (!faults.empty()) return how + "read back other records:\n" + faults;
  // The first writing may round values or drop decimals, but what was read back must then write to
  // the same bytes.
  const WrittenFile again = WriteDataFile(back.records);
  if (!again.Ok() || again.text != written.text) return how + "a second writing differs from the first\n";
  return {};
}

}  // namespace

std::string CheckDataFileInput(const std::uint8_t* bytes, std::size_t size) {
  if (size == 0) return {};
  // Built with an explicit length, so zero bytes in the input stay in the text. A single byte
  // gives an empty data file.
  const std::string text(reinterpret_cast<const char*>(bytes + 1), size - 1);
  std::vector<std::optional<Form>> forms;
  // Only the two low bits count, so the characters '0' to '3' choose cases 0 to 3. An empty
  // optional stands for the form the control line shows.
  switch (bytes[0] & 0x3) {
    case 0: forms = {Form::kConventional}; break;
    case 1: forms = {Form::kFreeField}; break;
    case 2: forms = {std::nullopt}; break;
    default: forms = {Form::kConventional, Form::kFreeField, std::nullopt}; break;
  }
  std::string faults;
  // Each reading starts from the same text, and its faults carry the name of its form.
  for (const auto& form : forms) faults += CheckReading(text, form);
  return faults;
}

}  // namespace zel::datafile
