// Reading a whole data file into its records by zelmo's rules.
#include "datafile/record_reader.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "datafile/data_lines.h"
#include "datafile/record_fields.h"

namespace zel::datafile {
namespace {

// Compared with the absolute value, so -6 to 6 stand as read while -7 and 7 both become +6; the
// sign is lost.
constexpr int kMaxExitMagnitude = 6;
constexpr int16 kExitBeyondRange = 6;  // zelmo's exit point for a magnitude above 6
constexpr int kMinGeos = 6;
constexpr int kMinWrittenDecimals = 1;
// ReadSpread sets it before the SPs and again before the geophones, so that the first of either
// has no neighbour to its left.
constexpr real kLeftOfEveryXLoc = -999999.0f;  // where the X-Loc order check of a spread starts

// The file's lines in turn, with the number of the line last taken.
class DataLines {
 public:
  // Holds a reference, not a copy: the text must outlive this object and the copies that Peek
  // makes of it.
  explicit DataLines(const std::string& text) : text_(text) {}

  // A failed call leaves the count alone, so after the end of the file Number() still names the
  // last line that exists.
  bool Next(std::string& line) {
    if (!NextLine(text_, pos_, line)) return false;
    ++number_;
    return true;
  }
  // The line `ahead` lines on from the last one taken, without taking it.
  std::string Peek(int ahead) const {
    // The copy has its own position and count but shares the text, so looking ahead leaves this
    // object where it was. On a fresh object Peek(2) is the second line of the file; too short a
    // file gives "".
    DataLines copy = *this;
    std::string line;
    for (int i = 0; i < ahead; ++i)
      if (!copy.Next(line)) return "";
    return line;
  }
  int Number() const { return number_; }

 private:
  const std::string& text_;
  std::size_t pos_ = 0;
  int number_ = 0;
};

// The end of the reading, short of the last record.
struct Stop {
  // Thrown where the reading fails and caught in Reader::Read. The field is empty when the file
  // ends before a record begins.
  ReadStatus status;
  std::string field, what;
};

// The reading sequence of zelmo, into records. The values that zelmo keeps
// from one record to the next (its scratch EndSp, GeoNumber, Layer, XTrue
// and the override table) are kept here too, so that a Free-Field null
// item means what it means to zelmo.
class Reader {
 public:
  Reader(const std::string& text, Form form, ReadOutcome& out) : lines_(text), form_(form), out_(out) {}

  void Read();

 private:
  // Begins the next record; the file ending here stops the reading.
  RecordFields Begin(const std::string& record) {
    // Named before the line is taken, so a file that ends here reports the record it lacks, not
    // the one before.
    out_.record = record;
    std::string line;
    if (!lines_.Next(line)) throw Stop{ReadStatus::kEndsEarly, "", "the file ends before it"};
    // The callback lets a record that runs over several lines take them from the same lines_,
    // which keeps the line count right for messages and for the next record.
    return RecordFields(form_, std::move(line), [this](std::string& next) { return lines_.Next(next); });
  }
  // Runs one field's reading, turning its errors into the stop of the file.
  template <class Read>
  void Field(const std::string& name, Read read) {
    try {
      read();
    } catch (const FieldError& e) {
      throw Stop{ReadStatus::kUnreadable, name, e.what()};
    } catch (const DataEndError&) {
      throw Stop{ReadStatus::kEndsEarly, name, "the file ends inside the record"};
    }
  }
  // The target's value on entry matters, because a Free-Field null item leaves it standing.
  // Callers pass either a member of a fresh record or a kept scratch value. The suffix tells
  // repeated fields apart, as in "T of SP 2".
  void Int(RecordFields& rec, int16& target, const FieldLayout& f, const std::string& suffix = "") {
    Field(f.name + suffix, [&] { rec.Int(target, f); });
  }
  void Real(RecordFields& rec, real& target, const FieldLayout& f, const std::string& suffix = "",
            int* decimals = nullptr) {
    Field(f.name + suffix, [&] { rec.Real(target, f, decimals); });
  }
  void Char(RecordFields& rec, char& target, const FieldLayout& f) {
    Field(f.name, [&] { rec.Char(target, f); });
  }
  [[noreturn]] void Refuse(const std::string& field, const std::string& what) {
    throw Stop{ReadStatus::kRefused, field, what};
  }

  bool ReadTitle();
  void ReadControl();
  void ReadOverrides();
  void ReadSpread(int s);
  void ReadSp(SpreadRecords& spread, int sp, int s);
  void ReadGeo(SpreadRecords& spread, int g, int s);

  DataLines lines_;
  Form form_;
  ReadOutcome& out_;
  // These last through the whole file, across spreads. With EndSp 1 on SP A and a null on SP B, SP
  // B gets 1 too.
  int16 endSp_ = 0, geoNumber_ = 0, layer_ = 0, xTrue_ = 0;
  // Indexed by layer less one, then spread less one; a pair is zero until an override sets it.
  real vv_[kLayerLimit][kSpreadLimit] = {}, vh_[kLayerLimit][kSpreadLimit] = {};
  real lastXLoc_ = 0;
};

// Title: 79 columns in both forms; every metric mark becomes a blank and
// makes the survey metric; trailing blanks carry nothing.
bool Reader::ReadTitle() {
  out_.record = "title";
  std::string line;
  if (!lines_.Next(line)) throw Stop{ReadStatus::kEndsEarly, "", "the file is empty"};
  std::size_t pos = 0;
  std::string title = ReadTextField(line, pos, kTitleColumns);
  TitleRecord& t = out_.records.title;
  // Case and position count: "endless" ends the reading, while "End" and " end" begin ordinary
  // titles.
  if (title.compare(0, 3, "end") == 0) {
    t.Title = line.substr(0, kTitleColumns);
    return false;
  }
  for (char& c : title)
    if (c == kMetricMark) {
      t.Metric = true;
      c = ' ';
    }
  // In an all-blank title nothing is found, npos + 1 wraps to 0, and the whole title is erased.
  title.erase(title.find_last_not_of(' ') + 1);
  t.Title = title;
  return true;
}

// The calls must stay in the order of the record's columns: Free-Field items have no columns and
// are told apart by their order alone.
void Reader::ReadControl() {
  using enum ControlField;
  ControlRecord& c = out_.records.control;
  RecordFields rec = Begin("control record");
  Int(rec, c.NumSpreads, Layout(NumSpreads));
  Int(rec, c.ExitNumber, Layout(ExitNumber));
  rec.Skip(Layout(Blank4));
  Int(rec, c.NumLayers, Layout(NumLayers));
  rec.Skip(Layout(Blank6));
  Int(rec, c.NumVelOverrides, Layout(NumVelOverrides));
  rec.Skip(Layout(Blank8));
  Real(rec, c.ElevScale, Layout(ElevScale));
  rec.Skip(Layout(Blank13));
  Real(rec, c.HorizScale, Layout(HorizScale));
  rec.Skip(Layout(Blank18));
  Real(rec, c.TimeScale, Layout(TimeScale));
  rec.Skip(Layout(Blank23));
  Real(rec, c.Datum1Elev, Layout(Datum1Elev));
  Real(rec, c.Datum1XLoc, Layout(Datum1XLoc));
  Real(rec, c.Datum2Elev, Layout(Datum2Elev));
  Real(rec, c.Datum2XLoc, Layout(Datum2XLoc));
  Real(rec, c.Slope, Layout(Slope));
  Real(rec, c.Intcpt, Layout(Intcpt));
  Real(rec, c.BLim, Layout(BLim));
  Real(rec, c.TLim, Layout(TLim));
  rec.Skip(Layout(Blank77));
  Int(rec, c.Trace, Layout(Trace));
  Int(rec, c.OffSP, Layout(OffSP));
  Int(rec, c.LDip, Layout(LDip));
  if (std::abs(c.ExitNumber) > kMaxExitMagnitude) c.ExitNumber = kExitBeyondRange;
  // A zero or blank count means one spread, so this has to come before the range check, which
  // would refuse 0.
  if (c.NumSpreads == 0) c.NumSpreads = 1;
  // ReadOverrides relies on this bound when it indexes vv_ and vh_ by spread.
  if (c.NumSpreads < 1 || c.NumSpreads > kSpreadLimit)
    Refuse("NumSpreads", std::to_string(c.NumSpreads) + " spreads; a survey has 1 to 5");
  if (c.NumLayers > kLayerLimit)
    Refuse("NumLayers", std::to_string(c.NumLayers) + " layers; a survey has 2 to 5");
}

void Reader::ReadOverrides() {
  using enum OverrideField;
  const int numSpreads = out_.records.control.NumSpreads;
  for (int k = 1; k <= out_.records.control.NumVelOverrides; ++k) {
    RecordFields rec = Begin("velocity override record " + std::to_string(k));
    Int(rec, layer_, Layout(Layer));
    // Checked before the layer becomes an index into the table. A null layer repeats the layer of
    // the record before; in the first record it is 0 and is refused.
    if (layer_ < 1 || layer_ > kLayerLimit)
      Refuse("Layer", "layer " + std::to_string(layer_) + "; layers are 1 to 5");
    VelOverrideRecord o;
    o.Layer = layer_;
    for (int s = 1; s <= numSpreads; ++s) {
      const std::string spread = " of spread " + std::to_string(s);
      // References into the kept table, so that a null velocity means the last one read for this
      // layer and spread: "2 1500 1800" followed by "2,,2000" gives 1500 and 2000.
      real& vv = vv_[layer_ - 1][s - 1];
      real& vh = vh_[layer_ - 1][s - 1];
      Real(rec, vv, Layout(Vv, s), spread);
      Real(rec, vh, Layout(Vh, s), spread);
      o.Vv[static_cast<std::size_t>(s - 1)] = vv;
      o.Vh[static_cast<std::size_t>(s - 1)] = vh;
    }
    out_.records.overrides.push_back(o);
  }
}

void Reader::ReadSp(SpreadRecords& spread, int sp, int s) {
  using enum SpField;
  RecordFields rec = Begin("SP record " + std::to_string(sp) + " of spread " + std::to_string(s));
  SpRecord r;
  // Starts as the spread's own letter because Free-Field lines carry none; the comparison below
  // then passes without a case for the form.
  char letter = spread.spread.SpreadSymbol;
  Char(rec, letter, Layout(SpreadSymbol));
  rec.Skip(Layout(Blank2));
  Char(rec, r.SpSymbol, Layout(SpSymbol));
  Real(rec, r.Elev, Layout(Elev));
  Real(rec, r.XLoc, Layout(XLoc));
  Real(rec, r.YLoc, Layout(YLoc));
  Real(rec, r.Depth, Layout(Depth));
  Real(rec, r.UpholeT, Layout(UpholeT));
  Real(rec, r.FudgeT, Layout(FudgeT));
  rec.Skip(Layout(Blank41));
  Int(rec, endSp_, Layout(EndSp));
  r.EndSp = endSp_;
  // Strictly less, so two SPs at the same X-Loc pass.
  if (r.XLoc < lastXLoc_)
    Refuse("XLoc", "the SP lies left of the SP before it; SPs go in order of X-Loc");
  if (letter != spread.spread.SpreadSymbol)
    Refuse("SpreadSymbol", std::string("spread letter ") + letter + ", not " + spread.spread.SpreadSymbol);
  lastXLoc_ = r.XLoc;
  spread.sps.push_back(r);
}

void Reader::ReadGeo(SpreadRecords& spread, int g, int s) {
  using enum GeoField;
  RecordFields rec = Begin("geophone record " + std::to_string(g) + " of spread " + std::to_string(s));
  GeoRecord r;
  char letter = spread.spread.SpreadSymbol;
  Char(rec, letter, Layout(SpreadSymbol));  // read, never compared
  // A null number keeps that of the geophone before, which can never equal g, so the check below
  // refuses it.
  Int(rec, geoNumber_, Layout(GeoNumber));
  Real(rec, r.Elev, Layout(Elev));
  Real(rec, r.XLoc, Layout(XLoc));
  Real(rec, r.YLoc, Layout(YLoc));
  const std::size_t numSps = spread.sps.size();
  for (std::size_t k = 1; k <= numSps; ++k) {
    const std::string ofSp = " of SP " + std::to_string(k);
    // Fresh for each time, so that a value left at -1 cannot raise the SP's maximum.
    int decimals = -1;
    Real(rec, r.T[k - 1], Layout(T, static_cast<int>(k)), ofSp, &decimals);
    rec.Skip(Layout(BlankT, static_cast<int>(k)));
    Int(rec, r.L[k - 1], Layout(L, static_cast<int>(k)), ofSp);
    int16& kept = spread.sps[k - 1].TimeDecimals;
    // A running maximum over the spread's geophones, capped at 9: after 15.25 the SP holds 2, and
    // a later 16.0 leaves it at 2.
    kept = static_cast<int16>(std::max<int>(kept, std::min(decimals, 9)));
  }
  if (geoNumber_ != g)
    Refuse("GeoNumber", "geophone number " + std::to_string(geoNumber_) + " in the place of geophone " +
                            std::to_string(g));
  if (r.XLoc < lastXLoc_)
    Refuse("XLoc", "the geophone lies left of the geophone before it; geophones go in order of X-Loc");
  for (std::size_t k = 1; k <= numSps; ++k) {
    // A reference, so the change to 0 lands in the record: 5 stays, 7 becomes 0, -1 stops the
    // reading.
    int16& l = r.L[k - 1];
    if (l < 0) Refuse("L of SP " + std::to_string(k), "layer " + std::to_string(l) + "; layers are 0 to 5");
    if (l > kLayerLimit) l = 0;  // zelmo takes such a layer as none
  }
  lastXLoc_ = r.XLoc;
  spread.geos.push_back(r);
}

void Reader::ReadSpread(int s) {
  using enum SpreadField;
  // Built locally and appended only once its last geophone is read, so a stop midway leaves no
  // partial spread in the outcome.
  SpreadRecords spread;
  SpreadRecord& r = spread.spread;
  {
    RecordFields rec = Begin("spread record of spread " + std::to_string(s));
    Char(rec, r.SpreadSymbol, Layout(SpreadSymbol));
    Int(rec, r.NumSps, Layout(NumSps));
    Int(rec, r.NumGeos, Layout(NumGeos));
    Real(rec, r.XShift, Layout(XShift));
    rec.Skip(Layout(Blank19));
    Int(rec, xTrue_, Layout(XTrue));
    r.XTrue = xTrue_;
  }
  if (r.NumSps < 1 || r.NumSps > kSpLimit)
    Refuse("NumSps", std::to_string(r.NumSps) + " SPs; a spread has 1 to 7");
  if (r.NumGeos < kMinGeos || r.NumGeos > kGeoLimit)
    Refuse("NumGeos", std::to_string(r.NumGeos) + " geophones; a spread has 6 to 50");
  lastXLoc_ = kLeftOfEveryXLoc;
  for (int sp = 1; sp <= r.NumSps; ++sp) ReadSp(spread, sp, s);
  // Each SP's time decimals: the most that any of its times carries, and
  // at least the writers' one.
  for (auto& sp : spread.sps) sp.TimeDecimals = 0;
  // Geophones are ordered among themselves; without this reset they would be measured against the
  // last SP.
  lastXLoc_ = kLeftOfEveryXLoc;
  for (int g = 1; g <= r.NumGeos; ++g) ReadGeo(spread, g, s);
  for (auto& sp : spread.sps)
    sp.TimeDecimals = static_cast<int16>(std::max<int>(sp.TimeDecimals, kMinWrittenDecimals));
  out_.records.spreads.push_back(std::move(spread));
}

// The control record comes first because its counts decide how many overrides and spreads follow.
// On success the status keeps its initial kRead.
void Reader::Read() {
  try {
    if (!ReadTitle()) {
      out_.status = ReadStatus::kEndTitle;
      return;
    }
    ReadControl();
    ReadOverrides();
    for (int s = 1; s <= out_.records.control.NumSpreads; ++s) ReadSpread(s);
  } catch (const Stop& stop) {
    out_.status = stop.status;
    // The last line taken, which for a record over several lines is the one the reading had
    // reached.
    out_.line = lines_.Number();
    out_.field = stop.field;
    out_.what = stop.what;
  }
}

}  // namespace

std::string ReadOutcome::Message() const {
  std::string where = "line " + std::to_string(line) + " (" + record + ")";
  if (!field.empty()) where += ", field " + field;
  return where + ": " + what;
}

ReadOutcome ReadDataFile(const std::string& text, Form form) {
  ReadOutcome out;
  out.form = form;
  // When lines end in CR alone the whole text counts as one line: the title takes it and the
  // control record is missing. The hint added below explains that otherwise puzzling message.
  Reader(text, form, out).Read();
  if (!out.Ok() && out.status != ReadStatus::kEndTitle && LinesEndInCrAlone(text))
    out.what += " (the file's lines end in CR alone; lines must end in LF or CR LF)";
  return out;
}

ReadOutcome ReadDataFile(const std::string& text) {
  // Used only to look at the control line; the reading itself starts again from the top. With
  // fewer than two lines Peek gives "", which counts as Conventional.
  DataLines lines(text);
  return ReadDataFile(text, FormOfControlLine(lines.Peek(2)));
}

}  // namespace zel::datafile
