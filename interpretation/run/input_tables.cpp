// The input tables written while the data file is read: report header,
// problem control, velocity overrides, and per spread the shotpoint table
// and the table of arrival times (ms, fudge time included) and layers.
#include "interpretation/run/input_tables.h"

#include <string>

#include "interpretation/run/report_format.h"
#include "interpretation/run/report_output.h"

namespace zel {
namespace {

constexpr int kTablePauseThreshold = 22;

// Copies all N characters, trailing blanks included. FixedText has no terminator, so the length
// must come from the array and not from a C string.
template <int N>
std::string TextOf(const FixedText<N>& t) {
  return std::string(t.c.begin(), t.c.end());
}

std::string UnitText(const Model& m) { return TextOf(m.UnitLabel); }

// The screen switch of the shotpoint and geophone tables: ScreenOn and the
// answer to the table question.
char TablesSwitch(const Model& m) {
  // Returns a switch character and not a bool, because callers pass it on as the screen argument
  // of WriteReportLine.
  return SwitchOn(m.ScreenOn) && SwitchOn(m.ShowTables) ? m.LetterX : m.BlankChar;
}

// The count grows even when the tables are off the screen; both switches go along to PauseIfDue
// with the threshold.
void PauseAfterTableLines(Model& m, int lines) {
  m.LineCount = static_cast<int16>(m.LineCount + lines);
  PauseIfDue(m, kTablePauseThreshold, {m.ScreenOn, m.ShowTables});
}

void WriteHeaderLines(Model& m) {
  const RunState& r = m.run;
  WritePrinterLine(m, Blanks(23) + "ZELMO V-3.2  ---  SEISMIC REFRACTION INTERPRETATION " +
                          "PROGRAM  ---  QUENNICK");
  WritePrinterLine(m, "");
  WritePrinterLine(m, "");
  WritePrinterLine(m, " DATA FILE: " + FormatText(TextOf(m.InputFileName), 32) + " PRINT FILE: " +
                          FormatText(TextOf(m.PrintFileName), 32) + "  RUN DATE AND TIME: " +
                          FormatInt(r.RunDate[1], 2) + "-" + FormatInt(r.RunDate[2], 2, 2) + "-" +
                          FormatInt(r.RunDate[0], 4) + " at " + FormatInt(r.RunDate[3], 2) + ":" +
                          FormatInt(r.RunDate[4], 2, 2));
  WritePrinterLine(m, "");
  WritePrinterLine(m, " TITLE: " + FormatText(TextOf(m.Title), 79));
  WritePrinterLine(m, "");
}

void WritePrinterControlTable(Model& m) {
  const std::string unit = UnitText(m);
  WritePrinterLine(m, " PROBLEM CONTROL DATA" + Blanks(10) + "Printer Plot  Scales" + Blanks(5) +
                          "D a t u m    O v e r r i d e    V a l u e s" + Blanks(5) +
                          "Special Control Parameters");
  WritePrinterLine(m, Blanks(31) + "Elev    Horiz   Time" + Blanks(5) + "P o i n t  1    P o i n t  2" +
                          Blanks(5) + "Equation" + Blanks(21) + "Trace Off  L");
  std::string heading = " Sprds  Exit  Layers  V-Over " + FormatText(unit, 3) + "/col " +
                        FormatText(unit, 3) + "/row  ms/col";
  // Once per datum point: 4 + 12 = 16 characters, the width of the two 8-wide values printed
  // below.
  for (int k = 0; k < 2; ++k) heading += Blanks(4) + "Elev   X-Loc";
  heading += Blanks(3) + "Slope  Intcpt   BLim    TLim   Print  SP Dip";
  WritePrinterLine(m, heading);
  std::string rule = " -----  ----";
  // Thirteen columns, Layers through TLim, of two blanks and six dashes each: 12 + 13 * 8 = 116
  // characters before the last three rules.
  for (int k = 0; k < 13; ++k) rule += "  ------";
  WritePrinterLine(m, rule + "  ----- --- ---");
  // The counts and two blanks fill 1 + 3 + 7 + 7 + 8 + 2 = 28 columns, so the elevation scale ends
  // in column 36, at the edge of its rule (12 + 3 * 8). A changed width shifts every value after
  // it away from its heading.
  WritePrinterLine(m, Blanks(1) + FormatInt(m.NumSpreads, 3) + FormatInt(m.ExitNumber, 7) +
                          FormatInt(m.NumLayers, 7) + FormatInt(m.NumVelOverrides, 8) + Blanks(2) +
                          FormatReal(m.ElevScale, 8, 1) + FormatReal(m.HorizScale, 8, 1) +
                          FormatReal(m.TimeScale, 8, 1) + FormatReal(m.Datum1Elev, 8, 1) +
                          FormatReal(m.Datum1XLoc, 8, 1) + FormatReal(m.Datum2Elev, 8, 1) +
                          FormatReal(m.Datum2XLoc, 8, 1) + FormatReal(m.Slope, 8, 4) +
                          FormatReal(m.Intcpt, 7, 1) + FormatReal(m.BLim, 8, 2) +
                          FormatReal(m.TLim, 8, 1) + FormatInt(m.Trace, 6) + FormatInt(m.OffSP, 5) +
                          FormatInt(m.LDip, 4));
}

void WriteScreenControlTable(Model& m) {
  const std::string unit = UnitText(m);
  WriteScreenLine(m, "");
  WriteScreenLine(m, "");
  WriteScreenLine(m, " TITLE: " + FormatText(TextOf(m.Title), 79));
  WriteScreenLine(m, " PROBLEM CONTROL DATA:");
  WriteScreenLine(m, "");
  WriteScreenLine(m, " S E L V  PRINT PLOT SCALES  D A T U M  O V E R R I D E" + Blanks(3) +
                         "SPECIAL    T O");
  // Narrow columns are headed downward over five lines: S, p, r, d, s stands above the spread
  // count and T, r, a, c, e above Trace. A blank added to or dropped from one line breaks these
  // words.
  WriteScreenLine(m, " p x a O" + Blanks(50) + "CONTROL" + Blanks(4) + "r f L");
  WriteScreenLine(m, " r i y v  Elev Horiz  Time   Point1/Point2    Equation" + Blanks(3) +
                         "PARAMETERS  a f D");
  WriteScreenLine(m, " d t r e" + Blanks(61) + "c S i");
  WriteScreenLine(m, " s . s r " + FormatText(unit, 3) + "/c" + FormatText(unit, 3) +
                         "/row ms/c   Elev    X-Loc  Slope Intcp" + "  BLim  TLim  e P p");
  WriteScreenLine(m, std::string(" - - - -  ---- ------ ----  ------") +
                         " -------  ----- -----  ----  ----  - - -");
  // This row takes 74 columns against 130 on the printer; the second datum point is left for a row
  // of its own.
  WriteScreenLine(m, Blanks(1) + FormatInt(m.NumSpreads, 1) + FormatInt(m.ExitNumber, 2) +
                         FormatInt(m.NumLayers, 2) + FormatInt(m.NumVelOverrides, 2) +
                         FormatReal(m.ElevScale, 6, 1) + FormatReal(m.HorizScale, 6, 1) +
                         FormatReal(m.TimeScale, 6, 1) + FormatReal(m.Datum1Elev, 8, 1) +
                         FormatReal(m.Datum1XLoc, 8, 1) + FormatReal(m.Slope, 7, 4) +
                         FormatReal(m.Intcpt, 6, 1) + FormatReal(m.BLim, 5, 2) +
                         FormatReal(m.TLim, 7, 1) + Blanks(1) + FormatInt(m.Trace, 2) +
                         FormatInt(m.OffSP, 2) + FormatInt(m.LDip, 2));
  // In the row above, 1 + 1 + 2 + 2 + 2 + 6 + 6 + 6 = 26 columns come before the first datum
  // point, so the second one lands right under it.
  WriteScreenLine(m, Blanks(26) + FormatReal(m.Datum2Elev, 8, 1) + FormatReal(m.Datum2XLoc, 8, 1));
}

}  // namespace

// The two switches are independent, so either table, both or neither may be written. The run
// header goes to the printer alone.
void PrintProblemControl(Model& m) {
  if (SwitchOn(m.PrinterOn)) {
    WriteHeaderLines(m);
    WritePrinterControlTable(m);
  }
  if (SwitchOn(m.ScreenOn)) WriteScreenControlTable(m);
}

void PrintOverrideHeadings(Model& m) {
  std::string spreads, columns, rules;
  // Each spread adds 14 characters to both strings, the same step as the two 7-wide velocities of
  // PrintOverrideLine. Printer and screen share these strings and differ only in their left
  // margin.
  for (int s = 1; s <= m.NumSpreads; ++s) {
    spreads += Blanks(6) + "Spread" + FormatInt(s, 2);
    columns += Blanks(1) + "   Vv     Vh ";
  }
  if (SwitchOn(m.PrinterOn)) {
    std::string printerRules;
    for (int s = 1; s <= m.NumSpreads; ++s) printerRules += Blanks(1) + "------ ------";
    WritePrinterLine(m, "");
    WritePrinterLine(m, " VELOCITY OVERRIDES");
    WritePrinterLine(m, "");
    WritePrinterLine(m, Blanks(6) + spreads);
    WritePrinterLine(m, Blanks(2) + "Layer " + columns);
    WritePrinterLine(m, Blanks(2) + "-----" + printerRules);
  }
  if (SwitchOn(m.ScreenOn)) {
    // Screen rules have four dashes per velocity where the printer has six, but are padded to the
    // same 14 characters because the headings above them are shared.
    for (int s = 1; s <= m.NumSpreads; ++s) rules += Blanks(1) + " ----   ---- ";
    WriteScreenLine(m, " VELOCITY OVERRIDES");
    WriteScreenLine(m, "");
    WriteScreenLine(m, spreads);
    WriteScreenLine(m, " L" + columns);
    WriteScreenLine(m, " -" + rules);
  }
}

// The row comes from m.Layer, so the caller must set it and fill that layer's velocities for all
// spreads first. Zero decimals suit values per second: 1500 prints in full, while the same
// velocity per ms, 1.5, would lose its fraction.
void PrintOverrideLine(Model& m) {
  // Printed as read, per second, before the reader turns them per ms.
  std::string velocities;
  for (int s = 1; s <= m.NumSpreads; ++s)
    velocities += FormatReal(m.Vv(s, m.Layer), 7, 0) +
                  FormatReal(m.Vh(s, m.Layer), 7, 0);
  WritePrinterLine(m, Blanks(4) + FormatInt(m.Layer, 1) + Blanks(2) + velocities);
  if (SwitchOn(m.ScreenOn)) WriteScreenLine(m, Blanks(1) + FormatInt(m.Layer, 1) + velocities);
}

void AskShowTables(Model& m) {
  // Cleared before the early return, so a choice made for an earlier problem cannot survive when
  // the screen is off.
  m.ShowTables = m.BlankChar;
  if (!SwitchOn(m.ScreenOn)) return;
  WriteScreenLine(m, "");
  WriteScreenLine(m, "");
  const char answer =
      AskChar(m, std::string(" Table of SP & Geophone data? (Press Enter to Display,") + " S to Suppress): ");
  // Only a blank answer turns the tables on; any other character suppresses them, not just S.
  if (answer == m.BlankChar) m.ShowTables = m.LetterT;
  // Restarts the count so that lines written before the question do not bring on the first pause
  // of the tables.
  m.LineCount = 0;
}

// Relies on AskShowTables having run for this problem, since ShowTables decides whether the
// heading reaches the screen.
void PrintSpreadHeading(Model& m, int s) {
  const char screen = TablesSwitch(m);
  std::string counts = "  Spread " + FormatText(std::string(1, m.SpreadSymbol(s)), 1) + "," +
                       FormatInt(m.NumSps(s), 2) + " Shotpoints," + FormatInt(m.NumGeos(s), 3);
  // A zero shift is written as fixed text, because FormatReal would give .0 padded to 8 columns
  // instead of 0.0.
  if (m.XShift(s) == 0.0f)
    counts += " Geophones, X-Shift = 0.0, X-True =" + FormatInt(m.XTrue, 2);
  else
    counts += " Geophones, X-Shift =" + FormatReal(m.XShift(s), 8, 1) + ", X-True =" + FormatInt(m.XTrue, 2);
  // The first two rules end at character 12, as do the 3 blanks, symbol and 8-wide elevation of
  // PrintSpLine; the next five step by 9 like its values.
  std::string rule = "  -- -------";
  for (int k = 0; k < 6; ++k) rule += " --------";
  WriteReportLine(m, "", screen);
  WriteReportLine(m, "", screen);
  WriteReportLine(m, " SHOTPOINT AND GEOPHONE INPUT DATA", screen);
  WriteReportLine(m, "", screen);
  WriteReportLine(m, counts, screen);
  WriteReportLine(m, "", screen);
  WriteReportLine(m, std::string("  SP   Elev     X-Loc    Y-Loc    Depth Uphole T  Fudge T") + "  End SP",
                  screen);
  WriteReportLine(m, rule, screen);
  PauseAfterTableLines(m, 6);
}

// EndSp is a single field, not an array by SP, so it must hold this shotpoint's value at the time
// of the call.
void PrintSpLine(Model& m, int sp, int s) {
  WriteReportLine(m,
                  Blanks(3) + FormatText(std::string(1, m.SpSymbol(sp, s)), 1) +
                      FormatReal(m.SpElev(sp, s), 8, 1) + FormatReal(m.SpXLoc(sp, s), 9, 1) +
                      FormatReal(m.SpYLoc(sp, s), 9, 1) + FormatReal(m.ShotDepth(sp, s), 9, 1) +
                      FormatReal(m.UpholeTime(sp, s), 9, 1) + FormatReal(m.FudgeTime(sp, s), 9, 1) +
                      FormatInt(m.EndSp, 6),
                  TablesSwitch(m));
  PauseAfterTableLines(m, 1);
}

void PrintArrivalHeading(Model& m, int s) {
  const char screen = TablesSwitch(m);
  std::string printerSps, printerRules, screenSps, screenRules;
  // Each SP takes 9 characters on the printer (time 7, layer 2) and 7 on the screen (5 and 2).
  // Headings, rules and the rows of PrintGeoLine must keep these steps together.
  for (int k = 1; k <= m.NumSps(s); ++k) {
    const std::string symbol = FormatText(std::string(1, m.SpSymbol(k, s)), 1);
    printerSps += Blanks(5) + "SP " + symbol;
    printerRules += "  --T---L";
    screenSps += Blanks(3) + "SP " + symbol;
    screenRules += Blanks(1) + "--T--L";
  }
  const std::string title = Blanks(12) + "Arrival Times + Fudge T and Layers represented";
  WriteReportLine(m, "", screen);
  WriteReportLine(m, title, screen);
  WriteReportLine(m, "", screen);
  WriteReportLine(m, "  Geo  Elev     X-Loc    Y-Loc " + printerSps, "  G  Elev      X   Y  " + screenSps,
                  screen);
  // The part left of the first SP matches the rows: 2 + 2 + 8 + 9 + 9 + 2 = 32 characters on the
  // printer and 1 + 2 + 7 + 7 + 4 + 1 = 22 on the screen.
  WriteReportLine(m, "  --- ------" + std::string(" --------") + " --------" + Blanks(2) + printerRules,
                  "  - ------ ------ --- " + screenRules, screen);
  // Counts the five heading lines without offering a pause, so none is requested here between the
  // heading and its first geophone row.
  m.LineCount = static_cast<int16>(m.LineCount + 5);
}

void PrintGeoLine(Model& m, int g, int s) {
  ReportLine& printer = m.io.composedLine;
  // The buffer belongs to the model and is reused for each row, so old text must be cleared before
  // appending.
  printer.Clear();
  AppendBlanks(printer, 2);
  AppendInt(printer, g, 2);
  AppendReal(printer, m.GeoElev(g, s), 8, 1);
  AppendReal(printer, m.GeoXLoc(g, s), 9, 1);
  AppendReal(printer, m.GeoYLoc(g, s), 9, 1);
  AppendBlanks(printer, 2);
  // Times are printed as ArrivalTime holds them. Nothing is added here, so the fudge time named in
  // the title must already be included.
  for (int k = 1; k <= m.NumSps(s); ++k) {
    AppendReal(printer, m.ArrivalTime(g, k, s), 7, 1);
    AppendInt(printer, m.LayerNo(g, k, s), 2);
  }
  // The screen's shorter line only when the table is shown there.
  std::string screen;
  if (SwitchOn(TablesSwitch(m))) {
    // Whole numbers keep the screen row short; the tenths appear only in the printer row.
    screen = Blanks(1) + FormatInt(g, 2) + FormatReal(m.GeoElev(g, s), 7, 0) +
             FormatReal(m.GeoXLoc(g, s), 7, 0) + FormatReal(m.GeoYLoc(g, s), 4, 0) + Blanks(1);
    for (int k = 1; k <= m.NumSps(s); ++k)
      screen += FormatReal(m.ArrivalTime(g, k, s), 5, 0) + FormatInt(m.LayerNo(g, k, s), 2);
  }
  WriteReportLine(m, printer.Text(), screen, TablesSwitch(m));
  PauseAfterTableLines(m, 1);
}

// Writes nothing itself: it adds 3 to the line count and calls PauseIfDue once more after the
// spread's last row.
void CloseSpreadTables(Model& m) { PauseAfterTableLines(m, 3); }

}  // namespace zel
