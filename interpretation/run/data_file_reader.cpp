// LoadProblem: reads one survey's data file, in the Conventional or the
// Free-Field form, into the data model with the defaults of the control
// values, the exit-point question, the order and numbering checks of the
// SP and geophone records, and the input tables as it goes.
#include <cstdlib>
#include <string>
#include <utility>

#include "datafile/data_lines.h"
#include "datafile/record_fields.h"
#include "interpretation/run/input_tables.h"
#include "interpretation/run/report_format.h"
#include "interpretation/run/report_output.h"
#include "interpretation/run/stages.h"

namespace zel {
namespace {

constexpr int kMaxExitMagnitude = 6;
constexpr int kDefaultExit = 6;
constexpr int kMinLayers = 2;
constexpr int kMinGeos = 6;
constexpr real kDefaultBLim = 0.5f;
constexpr real kDefaultTLim = 10.0f;
constexpr real kPerMsFromPerSecond = 1000.0f;

// Next line of the data file, without its line end (LF or CR LF); false at
// the end of the file.
bool TakeDataLine(Model& m, std::string& line) {
  RunState& r = m.run;
  if (!datafile::NextLine(r.DataText, r.DataPos, line)) return false;
  ++r.DataLine;
  return true;
}

std::string Count(long value) {
  return FormatInt(value, static_cast<int>(std::to_string(value).size()));
}

// A number of things: "1 geophone", "7 geophones".
std::string Count(long value, const std::string& thing) {
  return Count(value) + " " + thing + (value == 1 ? "" : "s");
}

[[noreturn]] void FileEndsEarly(const Model& m, const std::string& record, const std::string& field) {
  std::string where = field.empty() ? "" : ", field " + field;
  std::string message = "Input error in data file " + m.run.DataFileName + ": the file ends after line " +
                        std::to_string(m.run.DataLine) + ", inside the " + record + where + ".";
  if (datafile::LinesEndInCrAlone(m.run.DataText))
    message += " Its lines end in CR alone; the program reads lines that end in LF or CR LF.";
  throw RunAbort(1, message);
}

[[noreturn]] void Unreadable(const Model& m, const std::string& record, const std::string& field,
                             const std::string& what) {
  throw RunAbort(1, "Input error in data file " + m.run.DataFileName + ", line " +
                        std::to_string(m.run.DataLine) + " (" + record + "), field " + field + ": " +
                        what + ".");
}

// One record of the data file in the form the user chose, read field by
// field from the record layouts of the data-file module; a field that
// cannot be read, or a file that ends inside the record, ends the run.
class RecordReader {
 public:
  RecordReader(Model& m, std::string record) : m_(m), record_(std::move(record)), fields_(Begin()) {}

  bool Conventional() const { return fields_.Conventional(); }

  void Int(int16& target, const datafile::FieldLayout& f, const std::string& suffix = "") {
    Guard(f.name + suffix, [&] { fields_.Int(target, f); });
  }
  void Real(real& target, const datafile::FieldLayout& f, const std::string& suffix = "") {
    Guard(f.name + suffix, [&] { fields_.Real(target, f); });
  }
  // A1; the spread letter of SP and geophone lines is Conventional only,
  // and keeps the value given in the Free-Field form.
  void Char(char& target, const datafile::FieldLayout& f) {
    Guard(f.name, [&] { fields_.Char(target, f); });
  }
  void Skip(const datafile::FieldLayout& f) { fields_.Skip(f); }

 private:
  datafile::RecordFields Begin() {
    std::string line;
    if (!TakeDataLine(m_, line)) FileEndsEarly(m_, record_, "");
    const auto form =
        m_.DataFormat == m_.LetterT ? datafile::Form::kFreeField : datafile::Form::kConventional;
    return datafile::RecordFields(form, std::move(line),
                                  [this](std::string& next) { return TakeDataLine(m_, next); });
  }

  template <class Read>
  void Guard(const std::string& field, Read read) {
    try {
      read();
    } catch (const datafile::FieldError& e) {
      Unreadable(m_, record_, field, e.what());
    } catch (const datafile::DataEndError&) {
      FileEndsEarly(m_, record_, field);
    }
  }

  Model& m_;
  std::string record_;
  datafile::RecordFields fields_;
};

// A record the program refuses (a count that the data model cannot hold or
// the program cannot work with, an SP or geophone out of order or out of
// place): one line naming the data-file line, then the read-error exit.
void RefuseCount(Model& m, const std::string& what) {
  WriteReportLine(m, " Data file line " + Count(m.run.DataLine) + ": " + what, m.LetterX);
  m.run.ReadFailed = true;
}

// Title: 79 columns in both forms. False when it begins "end", which ends
// the problem without a word. Every metric mark becomes a blank and sets
// the unit label to metres.
bool ReadTitle(Model& m) {
  std::string line;
  if (!TakeDataLine(m, line)) FileEndsEarly(m, "title", "");
  std::size_t pos = 0;
  const std::string title = datafile::ReadTextField(line, pos, kTitleLength);
  if (title.compare(0, 3, "end") == 0) return false;
  for (int i = 1; i <= kTitleLength; ++i) {
    char c = title[i - 1];
    if (c == datafile::kMetricMark) {
      m.UnitLabel(1) = ' ';
      m.UnitLabel(2) = ' ';
      m.UnitLabel(3) = 'm';
      c = ' ';
    }
    m.Title(i) = c;
  }
  return true;
}

void ReadControlRecord(Model& m) {
  using datafile::Layout;
  using enum datafile::ControlField;
  RecordReader rec(m, "control record");
  rec.Int(m.NumSpreads, Layout(NumSpreads));
  rec.Int(m.run.ExitAnswer, Layout(ExitNumber));
  rec.Skip(Layout(Blank4));
  rec.Int(m.NumLayers, Layout(NumLayers));
  rec.Skip(Layout(Blank6));
  rec.Int(m.NumVelOverrides, Layout(NumVelOverrides));
  rec.Skip(Layout(Blank8));
  rec.Real(m.ElevScale, Layout(ElevScale));
  rec.Skip(Layout(Blank13));
  rec.Real(m.HorizScale, Layout(HorizScale));
  rec.Skip(Layout(Blank18));
  rec.Real(m.TimeScale, Layout(TimeScale));
  rec.Skip(Layout(Blank23));
  rec.Real(m.Datum1Elev, Layout(Datum1Elev));
  rec.Real(m.Datum1XLoc, Layout(Datum1XLoc));
  rec.Real(m.Datum2Elev, Layout(Datum2Elev));
  rec.Real(m.Datum2XLoc, Layout(Datum2XLoc));
  rec.Real(m.Slope, Layout(Slope));
  rec.Real(m.Intcpt, Layout(Intcpt));
  rec.Real(m.BLim, Layout(BLim));
  rec.Real(m.TLim, Layout(TLim));
  rec.Skip(Layout(Blank77));
  rec.Int(m.Trace, Layout(Trace));
  rec.Int(m.OffSP, Layout(OffSP));
  rec.Int(m.LDip, Layout(LDip));
}

// Defaults of the control values, in their order, and the run's date.
void ApplyControlDefaults(Model& m) {
  if (std::abs(m.run.ExitAnswer) > kMaxExitMagnitude) m.run.ExitAnswer = kDefaultExit;
  m.ExitNumber = m.run.ExitAnswer;
  if (m.NumLayers <= 1) m.NumLayers = kMinLayers;
  if (m.NumSpreads == 0) m.NumSpreads = 1;
  if (m.BLim == 0.0f) m.BLim = kDefaultBLim;
  if (m.TLim == 0.0f) m.TLim = kDefaultTLim;
  m.NumBoundaries = static_cast<int16>(m.NumLayers - 1);
  RunDateTime now;
  if (m.io.clock) now = m.io.clock->Now();
  const int parts[5] = {now.year, now.month, now.day, now.hour, now.minute};
  for (int k = 0; k < 5; ++k) m.run.RunDate[k] = static_cast<int16>(parts[k]);
}

// Spreads and layers beyond what the data model holds.
bool ControlCountsFit(Model& m) {
  if (m.NumSpreads < 1 || m.NumSpreads > kSpreadLimit) {
    RefuseCount(m, Count(m.NumSpreads, "spread") + "; the program takes 1 to " + Count(kSpreadLimit) + ".");
    return false;
  }
  if (m.NumLayers > kLayerLimit) {
    RefuseCount(m, Count(m.NumLayers, "layer") + "; the program takes 2 to " + Count(kLayerLimit) + ".");
    return false;
  }
  return true;
}

// The exit point: the file's value is the default; a non-zero answer
// replaces it, and a magnitude above 6 is taken as +6.
void AskExitPoint(Model& m) {
  WriteScreenLine(m, "");
  WriteScreenLine(m, "");
  int answer = AskInteger(
      m, " Enter EXIT POINT for ZELMO (+6 to -6)  Default=" + FormatInt(m.ExitNumber, 2) + ": ", 2);
  if (std::abs(answer) > kMaxExitMagnitude) answer = kDefaultExit;
  m.run.ExitAnswer = static_cast<int16>(answer);
  if (answer != 0) m.ExitNumber = static_cast<int16>(answer);
}

// Velocity overrides, per second in the file and in the table, held per ms.
bool ReadVelocityOverrides(Model& m) {
  if (m.NumVelOverrides == 0) return true;
  PrintOverrideHeadings(m);
  for (m.Side = 1; m.Side <= m.NumVelOverrides; ++m.Side) {
    using datafile::Layout;
    using enum datafile::OverrideField;
    RecordReader rec(m, "velocity override record " + std::to_string(m.Side));
    rec.Int(m.Layer, Layout(Layer));
    if (m.Layer < 1 || m.Layer > kLayerLimit) {
      RefuseCount(m, "velocity override for layer " + Count(m.Layer) + "; layers are 1 to " +
                         Count(kLayerLimit) + ".");
      return false;
    }
    for (int s = 1; s <= m.NumSpreads; ++s) {
      const std::string spread = " of spread " + std::to_string(s);
      rec.Real(m.Vv(s, m.Layer), Layout(Vv, s), spread);
      rec.Real(m.Vh(s, m.Layer), Layout(Vh, s), spread);
    }
    PrintOverrideLine(m);
    for (int s = 1; s <= m.NumSpreads; ++s) {
      m.Vv(s, m.Layer) /= kPerMsFromPerSecond;
      m.Vh(s, m.Layer) /= kPerMsFromPerSecond;
    }
  }
  return true;
}

bool ReadSpreadRecord(Model& m, int s) {
  using datafile::Layout;
  using enum datafile::SpreadField;
  RecordReader rec(m, "spread record of spread " + std::to_string(s));
  rec.Char(m.SpreadSymbol(s), Layout(SpreadSymbol));
  rec.Int(m.NumSps(s), Layout(NumSps));
  rec.Int(m.NumGeos(s), Layout(NumGeos));
  rec.Real(m.XShift(s), Layout(XShift));
  rec.Skip(Layout(Blank19));
  rec.Int(m.XTrue, Layout(XTrue));
  const std::string spread = "spread " + Count(s) + " has ";
  if (m.NumSps(s) < 1 || m.NumSps(s) > kSpLimit) {
    RefuseCount(m, spread + Count(m.NumSps(s), "shotpoint") + "; the program takes 1 to " + Count(kSpLimit) + ".");
    return false;
  }
  if (m.NumGeos(s) < kMinGeos || m.NumGeos(s) > kGeoLimit) {
    RefuseCount(m, spread + Count(m.NumGeos(s), "geophone") + "; the program takes " + Count(kMinGeos) +
                       " to " + Count(kGeoLimit) + ".");
    return false;
  }
  return true;
}

// SP sp of spread s; false when it lies left of the previous SP or, in the
// Conventional form, carries another spread's letter.
bool ReadSpRecord(Model& m, int sp, int s) {
  using datafile::Layout;
  using enum datafile::SpField;
  RecordReader rec(m, "SP record " + std::to_string(sp) + " of spread " + std::to_string(s));
  char letter = m.SpreadSymbol(s);
  rec.Char(letter, Layout(SpreadSymbol));
  rec.Skip(Layout(Blank2));
  rec.Char(m.SpSymbol(sp, s), Layout(SpSymbol));
  rec.Real(m.SpElev(sp, s), Layout(Elev));
  rec.Real(m.SpXLoc(sp, s), Layout(XLoc));
  rec.Real(m.SpYLoc(sp, s), Layout(YLoc));
  rec.Real(m.ShotDepth(sp, s), Layout(Depth));
  rec.Real(m.UpholeTime(sp, s), Layout(UpholeT));
  rec.Real(m.FudgeTime(sp, s), Layout(FudgeT));
  rec.Skip(Layout(Blank41));
  rec.Int(m.EndSp, Layout(EndSp));
  if (m.SpXLoc(sp, s) < m.LastXLoc) {
    RefuseCount(m, "SP " + Count(sp) + " of spread " + Count(s) + " lies left of SP " + Count(sp - 1) +
                       "; the SPs of a spread go in order of X-Loc.");
    return false;
  }
  if (rec.Conventional() && letter != m.SpreadSymbol(s)) {
    RefuseCount(m, "SP " + Count(sp) + " of spread " + Count(s) + " carries spread letter " +
                       FormatText(std::string(1, letter), 1) + ", not " +
                       FormatText(std::string(1, m.SpreadSymbol(s)), 1) + ".");
    return false;
  }
  PrintSpLine(m, sp, s);
  m.ShotElev(sp, s) = m.SpElev(sp, s) - m.ShotDepth(sp, s);
  if (m.EndSp == 1) m.LeftEndSp(s) = static_cast<int16>(sp);
  if (m.EndSp == 2) m.RightEndSp(s) = static_cast<int16>(sp);
  m.LastXLoc = m.SpXLoc(sp, s);
  return true;
}

// Geophone g of spread s with every SP's time (ms) and layer; false when
// it is numbered out of place, lies left of the previous geophone, or
// carries a negative layer number.
bool ReadGeoRecord(Model& m, int g, int s) {
  const std::string geo = "geophone record " + std::to_string(g) + " of spread " + std::to_string(s);
  using datafile::Layout;
  using enum datafile::GeoField;
  RecordReader rec(m, geo);
  char letter = m.SpreadSymbol(s);
  rec.Char(letter, Layout(SpreadSymbol));  // read, never compared
  rec.Int(m.GeoNumber, Layout(GeoNumber));
  rec.Real(m.GeoElev(g, s), Layout(Elev));
  rec.Real(m.GeoXLoc(g, s), Layout(XLoc));
  rec.Real(m.GeoYLoc(g, s), Layout(YLoc));
  for (int k = 1; k <= m.CurNumSps; ++k) {
    const std::string ofSp = " of SP " + std::to_string(k);
    rec.Real(m.ArrivalTime(g, k, s), Layout(T, k), ofSp);
    rec.Skip(Layout(BlankT, k));
    rec.Int(m.LayerNo(g, k, s), Layout(L, k), ofSp);
  }
  if (m.GeoNumber != g) {
    RefuseCount(m, "geophone number " + Count(m.GeoNumber) + " in the place of geophone " + Count(g) +
                       " of spread " + Count(s) + ".");
    return false;
  }
  if (m.GeoXLoc(g, s) < m.LastXLoc) {
    RefuseCount(m, "geophone " + Count(g) + " of spread " + Count(s) + " lies left of geophone " +
                       Count(g - 1) + "; the geophones of a spread go in order of X-Loc.");
    return false;
  }
  for (int k = 1; k <= m.CurNumSps; ++k) {
    if (m.LayerNo(g, k, s) < 0) {
      RefuseCount(m, "layer number " + Count(m.LayerNo(g, k, s)) + " for SP " + Count(k) + " at geophone " +
                         Count(g) + "; layer numbers are 0 to " + Count(kLayerLimit) + ".");
      return false;
    }
  }
  for (int k = 1; k <= m.CurNumSps; ++k) {
    real& t = m.ArrivalTime(g, k, s);
    if (t != 0.0f) t = t + m.FudgeTime(k, s);
    if (t <= 0.0f) m.LayerNo(g, k, s) = 0;
    m.UncorrectedTime(g, k, s) = t;
    if (m.LayerNo(g, k, s) > kLayerLimit) m.LayerNo(g, k, s) = 0;
  }
  PrintGeoLine(m, g, s);
  m.LastXLoc = m.GeoXLoc(g, s);
  return true;
}

// The SP and geophone records of spread s with their tables.
bool ReadSpread(Model& m, int s) {
  if (!ReadSpreadRecord(m, s)) return false;
  PrintSpreadHeading(m, s);
  m.LastXLoc = -m.Sentinel;
  m.CurNumSps = m.NumSps(s);
  for (m.CurSp = 1; m.CurSp <= m.CurNumSps; ++m.CurSp)
    if (!ReadSpRecord(m, m.CurSp, s)) return false;
  PrintArrivalHeading(m, s);
  m.LastXLoc = -m.Sentinel;
  m.CurNumGeos = m.NumGeos(s);
  for (m.CurGeo = 1; m.CurGeo <= m.CurNumGeos; ++m.CurGeo)
    if (!ReadGeoRecord(m, m.CurGeo, s)) return false;
  CloseSpreadTables(m);
  return true;
}

// The whole reading sequence; false when a check failed.
bool ReadProblem(Model& m) {
  if (!ReadTitle(m)) {
    m.run.TitleEnd = true;
    return true;
  }
  ReadControlRecord(m);
  ApplyControlDefaults(m);
  if (!ControlCountsFit(m)) return false;
  AskExitPoint(m);
  PrintProblemControl(m);
  m.NegativeExit = 0;
  if (m.ExitNumber < 0) {
    m.ExitNumber = static_cast<int16>(-m.ExitNumber);
    m.NegativeExit = 1;
  }
  if (!ReadVelocityOverrides(m)) return false;
  AskShowTables(m);
  for (m.CurSpread = 1; m.CurSpread <= m.NumSpreads; ++m.CurSpread)
    if (!ReadSpread(m, m.CurSpread)) return false;
  return true;
}

}  // namespace

void LoadProblem(Model& m) {
  m.run.TitleEnd = false;
  m.run.ReadFailed = false;
  if (!ReadProblem(m)) m.run.ReadFailed = true;
}

}  // namespace zel
