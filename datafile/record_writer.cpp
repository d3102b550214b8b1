// The lines of a data file, field by field at the columns of the layouts.
#include "datafile/record_writer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "datafile/field_writer.h"
#include "datafile/record_layout.h"

namespace zel::datafile {
namespace {

// Ends each line of the file, the last one included; the reader accepts LF alone as well.
constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kEndTitle = "end";  // a title so begun ends zelmo's problem at once
constexpr int kWrittenDecimals = 1;   // reals are written with one decimal at least
constexpr int kVelocityDecimals = 0;  // velocities are written as whole numbers
constexpr int kBLimColumns = 6;       // BLim is written in 66-71, column 72 left blank

// What a real field that the data set leaves without a value becomes.
enum class Missing { kRefuse, kZero };

// One line under construction: each field's text at its column, blanks
// between; refusals go to the caller's list.
class LineWriter {
 public:
  // The record name goes into each refusal this writer makes. The refusal list is the caller's and
  // must outlive the writer.
  LineWriter(std::string record, WriteRefusals& out) : record_(std::move(record)), out_(out) {}

  void Int(const FieldLayout& f, long v) { Int(f, v, f.width); }
  void Int(const FieldLayout& f, long v, int columns) {
    // A number too wide is refused rather than cut. Nothing is put then, and the next field's Put
    // fills the gap with blanks, so later columns stay in place.
    if (auto text = IntFieldText(v, columns)) Put(f, *text);
    else Refuse(f, std::to_string(v) + " does not fit in " + std::to_string(columns) + " columns");
  }

  // Zero columns stands for the field's full width; BLim is the one that asks for fewer.
  void Real(const FieldLayout& f, real v, int decimals, Missing missing = Missing::kRefuse,
            int columns = 0) {
    if (columns == 0) columns = f.width;
    // Looked for ahead of the finite check, so that a missing value gets its own message or, with
    // kZero, is written as 0.
    if (v == kNoValue) {
      if (missing == Missing::kRefuse) return Refuse(f, "the data set holds no value for it");
      v = 0.0f;
    }
    // Infinities and NaN have no text that the reader could take back as a number.
    if (!std::isfinite(v)) return Refuse(f, "the data set holds no finite number for it");
    if (auto text = RealFieldText(v, f, decimals, columns)) Put(f, *text);
    else Refuse(f, NumberText(v) + " cannot be written in " + std::to_string(columns) + " columns");
  }

  void Char(const FieldLayout& f, char c) {
    // A CR or LF would break the record in two and shift the lines after it.
    if (c == '\r' || c == '\n' || c == '\0') return Refuse(f, "a line end or zero cannot stand in the file");
    Put(f, std::string(1, c));
  }

  void Blank(const FieldLayout& f) { Put(f, std::string(static_cast<std::size_t>(f.width), ' ')); }

  void Refuse(const FieldLayout& f, const std::string& reason) { out_.push_back({0, record_, f.name, reason}); }

  const std::string& Line() const { return line_; }

 private:
  // Writes text from the field's column on (blanks fill any gap before it).
  void Put(const FieldLayout& f, const std::string& text) {
    // Columns count from 1, string positions from 0.
    const std::size_t start = static_cast<std::size_t>(f.column - 1);
    if (line_.size() < start) line_.resize(start, ' ');
    // Replaces everything from the column to the end of the line, so fields must be put in
    // ascending order of column; going back to an earlier one would cut off what follows it.
    line_.replace(start, std::string::npos, text);
  }

  std::string record_;
  WriteRefusals& out_;
  std::string line_;
};

}  // namespace

std::string WriteRefusal::Message() const {
  return "line " + std::to_string(line) + " (" + record + "), " + field + ": " + reason;
}

// Problems are added to the list and the line is returned regardless, so one call can report
// several of them.
std::string TitleLine(const TitleRecord& r, WriteRefusals& out) {
  LineWriter w("title", out);
  // The metric mark takes a column of its own: a title of 79 characters fits without it and is
  // refused with it.
  const std::size_t columns = r.Title.size() + (r.Metric ? 1 : 0);
  if (columns > static_cast<std::size_t>(kTitleColumns))
    w.Refuse(kTitleField, r.Metric ? "the title and its metric mark take more than 79 columns"
                                   : "the title takes more than 79 columns");
  // The same case-sensitive test of the first three characters as in Reader::ReadTitle.
  if (r.Title.compare(0, kEndTitle.size(), kEndTitle) == 0)
    w.Refuse(kTitleField, "a title beginning \"end\" would end the interpretation at once");
  // On reading, such a mark would become a blank and turn the survey metric.
  if (r.Title.find(kMetricMark) != std::string::npos)
    w.Refuse(kTitleField, "the title holds the metric mark itself");
  // The length 3 is needed: without it the string would end at the zero and the zero would not be
  // searched for.
  if (r.Title.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
    w.Refuse(kTitleField, "a line end or zero cannot stand in the title");
  // At the end of the title the mark does no harm to the text: the reader turns it into a blank
  // and then trims trailing blanks.
  return r.Title + (r.Metric ? std::string(1, kMetricMark) : "");
}

std::string ControlLine(const ControlRecord& r, WriteRefusals& out) {
  using enum ControlField;
  LineWriter w("control record", out);
  w.Int(Layout(NumSpreads), r.NumSpreads);
  w.Int(Layout(ExitNumber), r.ExitNumber);
  w.Blank(Layout(Blank4));
  w.Int(Layout(NumLayers), r.NumLayers);
  w.Blank(Layout(Blank6));
  w.Int(Layout(NumVelOverrides), r.NumVelOverrides);
  w.Blank(Layout(Blank8));
  w.Real(Layout(ElevScale), r.ElevScale, kWrittenDecimals);
  w.Blank(Layout(Blank13));
  w.Real(Layout(HorizScale), r.HorizScale, kWrittenDecimals);
  w.Blank(Layout(Blank18));
  w.Real(Layout(TimeScale), r.TimeScale, kWrittenDecimals);
  w.Blank(Layout(Blank23));
  // The datum values, slope and intercept may be missing and are then written as 0.0; the scales,
  // BLim and TLim are refused without a value.
  w.Real(Layout(Datum1Elev), r.Datum1Elev, kWrittenDecimals, Missing::kZero);
  w.Real(Layout(Datum1XLoc), r.Datum1XLoc, kWrittenDecimals, Missing::kZero);
  w.Real(Layout(Datum2Elev), r.Datum2Elev, kWrittenDecimals, Missing::kZero);
  w.Real(Layout(Datum2XLoc), r.Datum2XLoc, kWrittenDecimals, Missing::kZero);
  w.Real(Layout(Slope), r.Slope, kWrittenDecimals, Missing::kZero);
  w.Real(Layout(Intcpt), r.Intcpt, kWrittenDecimals, Missing::kZero);
  w.Real(Layout(BLim), r.BLim, kWrittenDecimals, Missing::kRefuse, kBLimColumns);
  w.Real(Layout(TLim), r.TLim, kWrittenDecimals);
  w.Blank(Layout(Blank77));
  w.Int(Layout(Trace), r.Trace);
  w.Int(Layout(OffSP), r.OffSP);
  w.Int(Layout(LDip), r.LDip);
  return w.Line();
}

std::string OverrideLine(const VelOverrideRecord& r, int numSpreads, WriteRefusals& out) {
  using enum OverrideField;
  LineWriter w("velocity override of layer " + std::to_string(r.Layer), out);
  w.Int(Layout(Layer), r.Layer);
  // The second bound keeps the index inside the record's arrays when there are more than five
  // spreads; WriteDataFile refuses that count separately.
  for (int s = 1; s <= numSpreads && s <= kSpreadLimit; ++s) {
    w.Real(Layout(Vv, s), r.Vv[static_cast<std::size_t>(s - 1)], kVelocityDecimals, Missing::kZero);
    w.Real(Layout(Vh, s), r.Vh[static_cast<std::size_t>(s - 1)], kVelocityDecimals, Missing::kZero);
  }
  return w.Line();
}

std::string SpreadLine(const SpreadRecord& r, WriteRefusals& out) {
  using enum SpreadField;
  LineWriter w(std::string("spread record of spread ") + r.SpreadSymbol, out);
  w.Char(Layout(SpreadSymbol), r.SpreadSymbol);
  // The counts are written as they stand in the record; WriteDataFile sets them from the lists
  // beforehand.
  w.Int(Layout(NumSps), r.NumSps);
  w.Int(Layout(NumGeos), r.NumGeos);
  w.Real(Layout(XShift), r.XShift, kWrittenDecimals);
  w.Blank(Layout(Blank19));
  w.Int(Layout(XTrue), r.XTrue);
  return w.Line();
}

std::string SpLine(const SpRecord& r, char spreadSymbol, WriteRefusals& out) {
  using enum SpField;
  LineWriter w(std::string("SP ") + r.SpSymbol + " of spread " + spreadSymbol, out);
  w.Char(Layout(SpreadSymbol), spreadSymbol);
  w.Blank(Layout(Blank2));
  w.Char(Layout(SpSymbol), r.SpSymbol);
  w.Real(Layout(Elev), r.Elev, kWrittenDecimals);
  w.Real(Layout(XLoc), r.XLoc, kWrittenDecimals);
  w.Real(Layout(YLoc), r.YLoc, kWrittenDecimals);
  w.Real(Layout(Depth), r.Depth, kWrittenDecimals);
  w.Real(Layout(UpholeT), r.UpholeT, kWrittenDecimals);
  w.Real(Layout(FudgeT), r.FudgeT, kWrittenDecimals);
  w.Blank(Layout(Blank41));
  // The reader takes blank columns here as 0, so the value survives a round trip.
  if (r.EndSp == 0) w.Blank(Layout(EndSp));  // neither end: a blank
  else w.Int(Layout(EndSp), r.EndSp);
  return w.Line();
}

std::string GeoLine(const GeoRecord& r, char spreadSymbol, int place, const std::vector<SpRecord>& sps,
                    WriteRefusals& out) {
  using enum GeoField;
  LineWriter w("geophone " + std::to_string(place) + " of spread " + std::string(1, spreadSymbol), out);
  w.Char(Layout(SpreadSymbol), spreadSymbol);
  // The number written is the geophone's place in the list, counted from 1, which is what the
  // reader's check on geophone numbers demands.
  w.Int(Layout(GeoNumber), place);
  w.Real(Layout(Elev), r.Elev, kWrittenDecimals);
  w.Real(Layout(XLoc), r.XLoc, kWrittenDecimals);
  w.Real(Layout(YLoc), r.YLoc, kWrittenDecimals);
  // More SPs than the limit are dropped from the line; WriteDataFile has a refusal of its own for
  // them.
  const int numSps = std::min(static_cast<int>(sps.size()), kSpLimit);
  for (int k = 1; k <= numSps; ++k) {
    const real t = r.T[static_cast<std::size_t>(k - 1)];
    const SpRecord& shot = sps[static_cast<std::size_t>(k - 1)];
    // No arrival is written "  0.0" whatever the SP's decimals.
    const int decimals = t == 0.0f ? kWrittenDecimals : std::max<int>(kWrittenDecimals, shot.TimeDecimals);
    // A copy of the layout, so that a refusal can name the SP as well, as in "T of SP B".
    FieldLayout time = Layout(T, k);
    const std::string sp = " of SP " + std::string(1, shot.SpSymbol);
    const std::string timeName = std::string(time.name) + sp;
    // The layout holds a bare pointer, so timeName has to live until the last use of time in this
    // pass of the loop.
    time.name = timeName.c_str();
    w.Real(time, t, decimals);
    w.Blank(Layout(BlankT, k));
    FieldLayout layer = Layout(L, k);
    const std::string layerName = std::string(layer.name) + sp;
    layer.name = layerName.c_str();
    w.Int(layer, r.L[static_cast<std::size_t>(k - 1)]);
  }
  return w.Line();
}

WrittenFile WriteDataFile(const DataFileRecords& records) {
  WrittenFile file;
  WriteRefusals& out = file.refusals;
  // Gathered apart from the result, so that the text is put together only after the last check.
  std::vector<std::string> lines;
  // Each record's refusals carry the line it would stand on.
  auto add = [&](std::string line) {
    // Pushed first, so that the list's size is the line's number. The refusals still at 0 are
    // those its line function has just made, since earlier ones were numbered on their own turn.
    lines.push_back(std::move(line));
    for (auto& r : out)
      if (r.line == 0) r.line = static_cast<int>(lines.size());
  };
  auto refuseCount = [&](const std::string& record, const std::string& field, const std::string& reason) {
    // Takes the number of the last line added, so it must be called after the record it concerns
    // has been added and before the next one.
    out.push_back({static_cast<int>(lines.size()), record, field, reason});
  };

  add(TitleLine(records.title, out));
  const int numSpreads = static_cast<int>(records.spreads.size());
  ControlRecord control = records.control;
  // The count comes from the list, whatever the record said. The cap keeps the conversion to int16
  // in range and still leaves two digits, too many for the one column, so ten spreads or more are
  // refused there as well.
  control.NumSpreads = static_cast<int16>(std::min(numSpreads, 99));
  control.NumVelOverrides = static_cast<int16>(std::min<std::size_t>(records.overrides.size(), 99));
  add(ControlLine(control, out));
  // Catches what the column alone would let through: 0, and 6 to 9.
  if (numSpreads < 1 || numSpreads > kSpreadLimit)
    refuseCount("control record", "NumSpreads", std::to_string(numSpreads) + " spreads; a file holds 1 to 5");
  for (const auto& o : records.overrides) add(OverrideLine(o, numSpreads, out));
  for (const auto& spread : records.spreads) {
    const int numSps = static_cast<int>(spread.sps.size());
    const int numGeos = static_cast<int>(spread.geos.size());
    SpreadRecord head = spread.spread;
    // Capped for the conversion only; the refusal below tests and prints the true number.
    head.NumSps = static_cast<int16>(std::min(numSps, 999));
    head.NumGeos = static_cast<int16>(std::min(numGeos, 999));
    add(SpreadLine(head, out));
    // Must match the name SpreadLine uses, so that refusals of the same line appear under one
    // record.
    const std::string name = std::string("spread record of spread ") + head.SpreadSymbol;
    if (numSps > kSpLimit) refuseCount(name, "NumSps", std::to_string(numSps) + " SPs; a spread holds at most 7");
    if (numGeos > kGeoLimit)
      refuseCount(name, "NumGeos", std::to_string(numGeos) + " geophones; a spread holds at most 50");
    for (const auto& sp : spread.sps) add(SpLine(sp, head.SpreadSymbol, out));
    for (int g = 1; g <= numGeos; ++g)
      add(GeoLine(spread.geos[static_cast<std::size_t>(g - 1)], head.SpreadSymbol, g, spread.sps, out));
  }
  // The closing line holds the end mark alone. The reader stops after the last geophone its counts
  // ask for and does not get to it.
  add(std::string(1, kEndMark));
  // With refusals the caller gets the list and an empty text, never part of a file.
  if (!file.Ok()) return file;
  for (const auto& line : lines) {
    file.text += line;
    file.text += kCrLf;
  }
  return file;
}

}  // namespace zel::datafile
