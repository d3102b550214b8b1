// Problem control question and form, override question and table, slope
// question, and the flow between them.
#include "input/problem_control.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "interactive/helpers.h"
#include "interactive/number_entry.h"
#include "interactive/number_text.h"
#include "input/input_helpers.h"
#include "input/xshift_screen.h"

namespace zel::input {
namespace {

// Leads the user through the last pages of a new data set as a small state machine: each page is a
// method that draws itself, reads keys, stores what was accepted and returns the page to show
// next, until kDone ends the loop. All pages work directly on the caller's data set, so a value
// accepted on one page is kept when the user pages back. The control form and the override table
// both read their numbers through EditFormNumber, which limits only the characters typed; the
// range tests and the storing are left to the caller. The layer count is taken from the arrivals
// before the first page, because the form uses it as its lower limit.
enum class Screen { kXShifts, kControlQuestion, kControlForm, kOverrideQuestion, kOverrideTable, kSlope, kDone };

constexpr int kFields = 15;
constexpr int kElevScaleField = 4, kHorizScaleField = 5;
constexpr std::size_t kVelocityCell = 7;       // columns of a velocity on the override table
constexpr int kVvCellColumn = 30, kVhCellColumn = 54;
// One past the last column of an entry: a text of n characters is printed from column 29 - n, so
// "0.5" fills columns 26 to 28.
constexpr int kFormRight = 29;
constexpr int kMessageColumn = 32;
// The refusal text in OverrideTable spells this number out, so the two have to change together.
constexpr real kVelocityLimit = 99999;
// One-character strings in the screen's 8-bit character set, so each takes a single column when
// joined into a message.
const std::string kUp(1, '\x18'), kDown(1, '\x19'), kAtLeast(1, '\xF2'), kAtMost(1, '\xF3');

// width and decimals limit what can be typed into a field. ControlForm also derives the sign rule
// from width: a field one character wide takes no sign.
struct FieldShape {
  const char* label;
  int width, decimals;
};
// The form's fields, row f + 7.
constexpr FieldShape kShapes[kFields] = {
    {"Exit Number", 2, 0},           {"No. of Layers", 1, 0},
    {"No. of Vel Overrides", 1, 0},  {"Elev Scale,  ft/col", 4, 1},
    {"Horiz Scale, ft/row", 4, 1},   {"Time Scale,  ms/col", 4, 1},
    {"Datum Pt 1,  Elev", 7, 1},     {"  \"    \" 1,  X-Loc", 7, 1},
    {"Datum Pt 2,  Elev", 7, 1},     {"  \"    \" 2,  X-Loc", 7, 1},
    {"BLim", 5, 1},                  {"TLim", 4, 1},
    {"Trace", 1, 1},                 {"OffSP", 1, 1},
    {"LDip", 1, 1}};

// field1 and field2 are an inclusive range that ShowHelp tests the current field against, so the
// lines marked 7, 10 light up for each of the four datum fields. In the table below, the literal
// broken before "6)" keeps the 6 from being read as part of the hex escape.
struct HelpLine {
  int row, column;
  const char* text;
  int field1, field2;  // the fields whose paragraph it is (0: heading or note)
};
// Help screen 1 (fields 1 to 10) and 2 (fields 11 to 15); field 1's
// paragraph is the exit block, -1 marks the note beside it.
constexpr HelpLine kHelp1[] = {
    {3, 31, "ZELx programs terminate after:", -1, -1},
    {4, 2, "Exit Number: (0 to \xF1" "6)   0 = T-D Plot of raw arrival times.", 1, 1},
    {5, 27, "1 = T-D Plot of datum-corrected arrival times.", 1, 1},
    {6, 27, "2 = T-D Plot of times with layer 1 removed.", 1, 1},
    {7, 27, "3 = Depth model, delay-time approximation only.", 1, 1},
    {8, 27, "4 = Depth model, 1 iteration of ray tracing.", 1, 1},
    {9, 27, "5 = Depth model, 2 iterations of ray tracing.", 1, 1},
    {10, 27, "6 = Depth model, 3 iterations of ray tracing.", 1, 1},
    {6, 3, "Note: You can change", -1, -1},
    {7, 9, "Exit Number in", -1, -1},
    {8, 9, "ZELMO & ZELORA", -1, -1},
    {9, 9, "when  you  run", -1, -1},
    {10, 9, "these programs.", -1, -1},
    {11, 26, "- Negative Exits suppress non-essential printout.", 1, 1},
    {13, 2, "No. of Layers: (2 to 5)  One for each layer assigned to arrival times.", 2, 2},
    {15, 2, "No. of Vel Overrides:    One for each layer with override velocities assigned.", 3, 3},
    {17, 2, "Elev Scale:  For printer plot of depth model (ft or m per printer-column).", 4, 4},
    {18, 2, "Horiz Scale: For printer plot of depth & T-D (ft or m per printer-line).", 5, 5},
    {19, 2, "Time Scale:  For printer plot of T-D curves  (ms per printer-column).", 6, 6},
    {21, 2, "Datum Pts:   Used to force datum through two specified Pts 1,2 (X-Loc,Elev).", 7, 10},
    {22, 15, "If Pts 1,2 are (0,0), datum is fitted automatically through Geos.", 7, 10},
    {23, 15, "In rough terrain, specify Pts 1,2 to keep datum above layer 2.", 7, 10},
};
// ShowHelp opens on this page for fields above 10; a paragraph moved between the two tables needs
// that test changed as well.
constexpr HelpLine kHelp2[] = {
    {3, 2, "BLim    (Default=0.5) Limit of horizon slope used to compute direction of ray", 11, 11},
    {4, 11, "emerging from refractor.  Prevents wild rays if model dips are steep.", 11, 11},
    {6, 2, "TLim    (Default=10 ms) Limit of the allowable time discrepancy between", 12, 12},
    {7, 11, "measured arrival times and corresponding computed times for rays", 12, 12},
    {8, 11, "traced through the depth model.  If the discrepancy exceeds TLim,", 12, 12},
    {9, 11, "the arrival time is treated as invalid, and is not used to define", 12, 12},
    {10, 11, "the model (indicated by '?' printed on tables and depth plots).", 12, 12},
    {12, 2, "Trace=0 (Default=0) Creates normal off-line printer file.", 13, 13},
    {13, 2, "Trace=1  Generates voluminous printer file showing all ray-trace computations.", 13, 13},
    {15, 2, "OffSP=0 (Default=0) Phantoms Offset SP times to End SP for improved accuracy.", 14, 14},
    {16, 2, "OffSP=1  Disables tie of Offset SP times to End SP times, forcing rays to be", 14, 14},
    {17, 11, "traced along layers extrapolated beyond End SP's. This option should", 14, 14},
    {18, 11, "not be used if there are common-layer arrivals from the two SP's.", 14, 14},
    {20, 2, "LDip=0  (Default=0) Rays are traced using computed dips of model layers.", 15, 15},
    {21, 2, "LDip=1   Rays are traced with directions of emergence computed as if", 15, 15},
    {22, 11, "layers were flat and parallel with the ground surface.  LDip=1", 15, 15},
    {23, 11, "prevents rays from going wild if model dips are very erratic.", 15, 15},
};

std::string Formatted(int width, int decimals, std::string text) { return interactive::FormatNumberTrailWithin(width, 0, decimals, text); }

class ProblemScreens {
 public:
  explicit ProblemScreens(InputData& d) : d_(d), s_(d.shared.screen), k_(d.shared.keys), p_(d.problem) {}

  // The recount must come first: recounted_ keeps its result as the fewest layers the form will
  // accept. It is not repeated when PgUp leads back to the X-shifts, so a larger number typed in
  // the form survives paging back and forth within one run.
  void Run() {
    RecountInputLayers(d_);
    recounted_ = p_.NumLayers;
    Screen at = Screen::kXShifts;
    while (at != Screen::kDone) {
      switch (at) {
        case Screen::kXShifts:
          EnterXShifts(d_);
          at = Screen::kControlQuestion;
          break;
        case Screen::kControlQuestion: at = ControlQuestion(); break;
        case Screen::kControlForm: at = ControlForm(); break;
        case Screen::kOverrideQuestion: at = OverrideQuestion(); break;
        case Screen::kOverrideTable: at = OverrideTable(); break;
        case Screen::kSlope: at = SlopeQuestion(); break;
        case Screen::kDone: break;
      }
    }
  }

 private:
  // The label of field f; the scales are in the survey's units.
  std::string Label(int f) const {
    const std::string unit = interactive::ScaleUnitText(d_.shared);
    if (f == kElevScaleField) return "Elev Scale,  " + unit + "/col";
    if (f == kHorizScaleField) return "Horiz Scale, " + unit + "/row";
    return kShapes[f - 1].label;
  }

  // The offered text of field f, as the form shows it.
  std::string Offered(int f) const {
    switch (f) {
      case 1: return std::to_string(p_.ExitNumber);
      case 2: return std::to_string(p_.NumLayers);
      case 3: return std::to_string(p_.NumVelOverrides);
      case 4: return Formatted(4, 1, p_.ElevScale);
      case 5: return Formatted(4, 1, p_.HorizScale);
      case 6: return Formatted(4, 1, p_.TimeScale);
      case 7: return Formatted(7, 1, p_.Datum1ElevText);
      case 8: return Formatted(7, 1, p_.Datum1XLocText);
      case 9: return Formatted(7, 1, p_.Datum2ElevText);
      case 10: return Formatted(7, 1, p_.Datum2XLocText);
      case 11: return Formatted(5, 1, interactive::NumberText(p_.BLim));
      case 12: return Formatted(4, 1, interactive::NumberText(p_.TLim));
      case 13: return p_.Trace;
      case 14: return p_.OffSP;
      default: return p_.LDip;
    }
  }

  void DrawRow(int f) {
    const int row = f + 7;
    Print(row, 2, s_.ColorText, Label(f));
    Print(row, 22, s_.ColorText, std::string(8, ' '));
    std::string text = Offered(f);
    interactive::TrimText(text);
    Print(row, kFormRight - static_cast<int>(text.size()), s_.ColorText, text);
  }

  // Brackets the scales (rows 11 to 13) and the datum points (rows 14 to 17). The notes share
  // their columns with refusal messages, which is why ShowMessage draws them again.
  void DrawNotes() {
    Print(11, 30, s_.ColorText, "\xBF");
    Print(12, 30, s_.ColorText, "\xB3 All 3 should be 0.0 for automatic scaling.");
    Print(13, 30, s_.ColorText, "\xD9");
    Print(14, 30, s_.ColorText, "\xBF");
    Print(15, 30, s_.ColorText, "\xB3 All 4 should be 0.0 for automatic datum fit.");
    Print(16, 30, s_.ColorText, "\xB3");
    Print(17, 30, s_.ColorText, "\xD9");
  }

  // Does not clear the screen; both callers do so first.
  void DrawForm() {
    Print(6, 2, s_.ColorHeading, "PROBLEM CONTROL PARAMETERS");
    for (int f = 1; f <= kFields; ++f) DrawRow(f);
    DrawNotes();
  }

  // The question whether to edit the parameters, the form below it.
  Screen ControlQuestion() {
    interactive::ClearScreen(d_.shared);
    std::string* texts[4] = {&p_.Datum1ElevText, &p_.Datum1XLocText, &p_.Datum2ElevText, &p_.Datum2XLocText};
    for (int k = 1; k <= 4; ++k)
      *texts[k - 1] = p_.DatumPoints(k) == kNoValue ? "0.0" : interactive::NumberText(p_.DatumPoints(k));
    DrawForm();
    Print(24, 25, s_.ColorHeading, "Press PgUp for previous screen.");
    Print(2, 2, s_.ColorPrompt, "Do you want to edit PROBLEM CONTROL PARAMETERS below? (Y/N):");
    Print(4, 6, s_.ColorHint, "(Answer `N' to accept the default values listed below.)");
    std::string answer = "Y", key;
    input::InputChoice(d_.shared, 2, 62, 1, answer, key);
    if (answer == d_.shared.text.AnswerNo) return Screen::kOverrideQuestion;
    if (key == k_.KeyPgUp) return Screen::kXShifts;
    return Screen::kControlForm;
  }

  void DrawEditLines() {
    interactive::ClearLine(d_.shared, 24);
    Print(24, 2, s_.ColorHint, "Use " + kUp + " " + kDown + " keys to move cursor;");
    Print(24, 31, s_.ColorPrompt, "Press Esc when finished;");
    Print(24, 56, s_.ColorHint, "PgUp for previous screen.");
    interactive::ClearLine(d_.shared, 2);
    interactive::ClearLine(d_.shared, 3);
    Print(3, 2, s_.ColorPrompt, "Edit Problem Control Parameters.");
    Print(3, 56, s_.ColorHint, "Press `?' for HELP.");
    interactive::ClearLine(d_.shared, 4);
  }

  void ShowMessage(int f, const std::string& message) {
    const int row = f + 7;
    interactive::Peep(d_.shared);
    interactive::ClearLine(d_.shared, 24);
    Print(row, kMessageColumn, s_.ColorPrompt, message);
    Print(24, kMessageColumn, s_.ColorPrompt, "Press any key to continue.");
    std::string key;
    interactive::WaitKey(key);
    Print(row, kMessageColumn, s_.ColorText, std::string(49, ' '));
    if (f >= 4 && f <= 10) DrawNotes();
    DrawEditLines();
  }

  // Checks and stores a typed entry of field f; the message when refused.
  std::string Store(int f, FormEntry e) {
    if (e.text == "-" || e.text == "+") e.text = "0";  // a lone sign is 0
    const real v = e.value;
    auto flag = [&](std::string& item, const char* name) -> std::string {
      if (e.text == "0" || e.text == "1") {
        item = e.text;
        return "";
      }
      return std::string(name) + " must be either 0 or 1.";
    };
    switch (f) {
      case 1:
        if (v < -6 || v > 6) return "Exit Number must be between -6 and +6.";
        p_.ExitNumber = static_cast<int16>(std::trunc(v));
        return "";
      case 2: {
        // Fewer layers than the plots assigned would leave arrivals unused.
        const int lowest = std::max<int>(2, recounted_);
        if (e.text.size() != 1 || e.text[0] < '0' + lowest || e.text[0] > '5')
          return "No. of Layers must be between " + std::to_string(lowest) + " and 5.";
        p_.NumLayers = static_cast<int16>(e.text[0] - '0');
        return "";
      }
      case 3:
        if (v < 0 || v > p_.NumLayers) return "No. of Vel Overrides must be " + kAtMost + " No. of Layers.";
        p_.NumVelOverrides = static_cast<int16>(std::trunc(v));
        interactive::ClearToEol(d_.shared, 10, kMessageColumn);
        if (p_.NumVelOverrides == 1) Print(10, kMessageColumn, s_.ColorPrompt, "You will have to add a Vel Override later.");
        else if (p_.NumVelOverrides > 1)
          Print(10, kMessageColumn, s_.ColorPrompt, "You will have to add Vel Overrides later. ");
        return "";
      case 4:
        if (v < 0) return "Elev Scale must be " + kAtLeast + " 0.";
        p_.ElevScale = e.text;
        return "";
      case 5:
        if (v < 0) return "Horiz Scale must be " + kAtLeast + " 0.      ";
        p_.HorizScale = e.text;
        return "";
      case 6:
        if (v < 0) return "Time Scale must be " + kAtLeast + " 0.";
        p_.TimeScale = e.text;
        return "";
      case 7:
      case 9:
        if (v < -1000 || v > 15000) return "Elev must be between -1,000 and 15,000.";
        p_.DatumPoints(f - 6) = v;
        (f == 7 ? p_.Datum1ElevText : p_.Datum2ElevText) = e.text;
        return "";
      case 8:
      case 10:
        if (v < -10000 || v > 100000) return "X-Loc must be between -10,000 and 100,000.";
        p_.DatumPoints(f - 6) = v;
        (f == 8 ? p_.Datum1XLocText : p_.Datum2XLocText) = e.text;
        return "";
      case 11:
        if (v < 0 || v > 100) return "BLim must be between 0 and 100.";
        p_.BLim = v;
        return "";
      case 12:
        if (v < 0 || v > 999) return "TLim must be between 0 and 999.";
        p_.TLim = v;
        return "";
      case 13: return flag(p_.Trace, "Trace");
      case 14: return flag(p_.OffSP, "OffSP");
      default: return flag(p_.LDip, "LDip ");
    }
  }

  // The two help screens, "?" there switching between them; the paragraph
  // of field f in the prompt colour (the note beside the exit block in the
  // hint colour).
  void ShowHelp(int f) {
    bool first = f <= 10;
    for (;;) {
      interactive::ClearScreen(d_.shared);
      Print(1, 19, s_.ColorHeading,
            first ? "HELP SCREEN 1 FOR PROBLEM CONTROL PARAMETERS" : "HELP SCREEN 2 FOR PROBLEM CONTROL PARAMETERS");
      for (const HelpLine& h : first ? std::span<const HelpLine>(kHelp1) : std::span<const HelpLine>(kHelp2)) {
        int colour = s_.ColorText;
        if (h.field1 == -1 && f == 1) colour = s_.ColorHint;
        else if (h.field1 > 0 && f >= h.field1 && f <= h.field2) colour = s_.ColorPrompt;
        Print(h.row, h.column, colour, h.text);
      }
      Print(25, 15, s_.ColorHeading,
            first ? "Press ? for HELP SCREEN 2, any other key to CONTINUE."
                  : "Press ? for HELP SCREEN 1, any other key to CONTINUE.");
      std::string key;
      interactive::WaitKey(key);
      if (key != "?") break;
      first = !first;
    }
    interactive::ClearScreen(d_.shared);
    DrawForm();
    DrawEditLines();
  }

  // The form: a typed entry is tested and stored whatever key ended it; a
  // field passed without typing keeps its value.
  Screen ControlForm() {
    DrawEditLines();
    int f = 1;
    for (;;) {
      const FieldShape& shape = kShapes[f - 1];
      const FormEntry e = EditFormNumber(d_, f + 7, kFormRight, shape.width, shape.decimals, shape.width > 1,
                                         Offered(f));
      if (e.typed) {
        const std::string message = Store(f, e);
        if (!message.empty()) {
          ShowMessage(f, message);
          DrawRow(f);
          continue;
        }
      }
      DrawRow(f);
      const std::string& key = e.key;
      if (key == k_.KeyDown || key == k_.KeyEnter) f = std::min(f + 1, kFields);
      else if (key == k_.KeyUp) f = std::max(f - 1, 1);
      else if (key == k_.KeyEnd) f = kFields;
      else if (key == k_.KeyHome) f = 1;
      else if (key == k_.KeyEsc) return Screen::kOverrideQuestion;
      else if (key == k_.KeyPgUp) return Screen::kXShifts;
      else if (key == "?") ShowHelp(f);
      else interactive::Peep(d_.shared);
    }
  }

  Screen OverrideQuestion() {
    interactive::ClearScreen(d_.shared);
    Print(9, 2, s_.ColorHeading, "This option lets you override vel's computed by ZELx from time-distance data.");
    Print(12, 34, s_.ColorHint, "You may enter:");
    Print(14, 2, s_.ColorHint, "Vertical velocities (Vv) for rays traveling through layers from top to bottom,");
    Print(15, 39, s_.ColorHint, "and");
    Print(16, 2, s_.ColorHint, "Horizontal (Vh) velocities for rays critically refracted along tops of layers.");
    Print(19, 6, s_.ColorText, "You can simulate velocity anisotropy by entering Vh different than Vv.");
    Print(21, 10, s_.ColorText, "If you enter Vv only, that same value will also be used for Vh.");
    Print(22, 10, s_.ColorText, "If you enter Vh only, that value will be ignored (no override).");
    Print(24, 25, s_.ColorHeading, "Press PgUp for previous screen.");
    Print(6, 12, s_.ColorPrompt, " Do you want to enter VELOCITY OVERRIDE values? (Y/N): ");
    std::string answer = "N", key;
    input::InputChoice(d_.shared, 6, 66, 1, answer, key);
    if (key == k_.KeyPgUp) return Screen::kControlQuestion;
    if (answer == d_.shared.text.AnswerNo) {
      // No overrides: none is written, whatever the table held before a
      // step back (it keeps them, should the answer become Y again).
      p_.NumVelOverrides = 0;
      return Screen::kSlope;
    }
    return Screen::kOverrideTable;
  }

  // Both ways to the slope question pass through here, so NumVelOverrides agrees with the table
  // whatever was typed in the form.
  Screen Recount() {
    p_.NumVelOverrides = static_cast<int16>(CountVelOverrides(d_));
    return Screen::kSlope;
  }

  // A velocity's cell, 7 columns from column 30 (Vv) or 54 (Vh): five
  // underscores in columns 31-35 (55-59) for none, else its number text
  // ending there; the blanks around it wipe what an entry left.
  static std::string VelocityCell(real v) {
    const std::string text = v == kNoValue ? "_____" : interactive::NumberText(v);
    return std::string(kVelocityCell - 1 - std::min(text.size(), kVelocityCell - 1), ' ') + text + " ";
  }
  void DrawVelocity(int layer, bool vertical) {
    Print(2 * layer + 6, vertical ? kVvCellColumn : kVhCellColumn, s_.ColorText,
          VelocityCell(vertical ? d_.inputProblem.Vv(layer) : d_.inputProblem.Vh(layer)));
  }

  Screen OverrideTable() {
    interactive::ClearScreen(d_.shared);
    Print(2, 26, s_.ColorHeading, "VELOCITY OVERRIDE INFORMATION");
    Print(5, 15, s_.ColorText, "Layer     Vertical Velocity     Horizontal Velocity");
    Print(6, 15, s_.ColorText,
          std::string(5, '\xC4') + std::string(5, ' ') + std::string(17, '\xC4') + std::string(5, ' ') +
              std::string(19, '\xC4'));
    for (int l = 1; l <= p_.NumLayers; ++l) {
      Print(2 * l + 6, 16, s_.ColorText, " " + std::to_string(l));
      DrawVelocity(l, true);
      DrawVelocity(l, false);
    }
    Print(22, 7, s_.ColorHint, "Use " + kDown + " " + kUp + ", Home or End keys to select the velocity to enter or change.");
    Print(24, 16, s_.ColorPrompt, "Press Esc when finished;");
    Print(24, 41, s_.ColorHint, "PgUp for previous screen.");
    int layer = 1;
    bool vertical = true;
    for (;;) {
      real& v = vertical ? d_.inputProblem.Vv(layer) : d_.inputProblem.Vh(layer);
      interactive::ClearLine(d_.shared, 20);
      Print(20, vertical ? 7 : 6, s_.ColorHeading,
            std::string(vertical ? "Enter vertical velocity for Layer" : "Enter horizontal velocity for Layer") +
                " " + std::to_string(layer) + ". Enter 0 or leave blank to skip.");
      const std::string offered = v == kNoValue ? "     " : interactive::NumberText(v) + " ";
      const int row = 2 * layer + 6;
      const FormEntry e = EditFormNumber(d_, row, vertical ? 36 : 60, 6, 1, true, offered);
      // An entry that passes its test is stored whatever key ended it.
      if (e.typed) {
        if (e.value < 0 || e.value > kVelocityLimit) {
          interactive::Peep(d_.shared);
          interactive::ErrorSound(d_.shared);
          interactive::PrintAt(18, 10, 15, 0, " Velocity must be in the range 0 to 99,999. Please try again. ");
          DrawVelocity(layer, vertical);  // no digit of the refused entry stays
          continue;
        }
        interactive::ClearLine(d_.shared, 18);
        v = e.value == 0 ? kNoValue : e.value;
      }
      DrawVelocity(layer, vertical);
      const std::string& key = e.key;
      if (key == k_.KeyEnter || key == k_.KeyRight) vertical = false;
      else if (key == k_.KeyLeft) vertical = true;
      else if (key == k_.KeyDown) layer = std::min<int>(layer + 1, p_.NumLayers);
      else if (key == k_.KeyUp) layer = std::max(layer - 1, 1);
      else if (key == k_.KeyHome) layer = 1;
      else if (key == k_.KeyEnd) layer = p_.NumLayers;
      else if (key == k_.KeyEsc) return Recount();
      else if (key == k_.KeyPgUp) return Screen::kControlQuestion;
      else interactive::Peep(d_.shared);
    }
  }

  Screen SlopeQuestion() {
    for (int s = 1; s <= p_.NumSpreads; ++s) d_.spreads.XTrue(s) = "0";
    interactive::ClearScreen(d_.shared);
    Print(13, 36, s_.ColorHint, "YOU SHOULD");
    Print(15, 5, s_.ColorHint, "Answer Y");
    Print(15, 14, s_.ColorText, "- IF you use cables with fixed takeouts to measure Geo spacings.");
    Print(17, 5, s_.ColorHint, "Answer N");
    Print(17, 14, s_.ColorText, "- IF you surveyed Geo locations and corrected for ground slope.");
    Print(24, 25, s_.ColorHeading, "Press PgUp for previous screen.");
    Print(10, 3, s_.ColorPrompt, "Do you want ZELx to correct SP & Geo X-Loc's for slope of surface? (Y/N): ");
    std::string answer = "Y", key;
    input::InputChoice(d_.shared, 10, 76, 1, answer, key);
    if (key == k_.KeyPgUp) return Screen::kOverrideQuestion;
    if (answer == d_.shared.text.AnswerNo)
      for (int s = 1; s <= p_.NumSpreads; ++s) d_.spreads.XTrue(s) = "1";
    return Screen::kDone;
  }

  InputData& d_;
  const interactive::ScreenItems& s_;
  const interactive::BackPrinter Print{s_};
  const interactive::KeyTexts& k_;
  ProblemItems& p_;
  // The fewest layers the form accepts, set by Run from the arrivals.
  int recounted_ = 2;
};

}  // namespace

void EnterProblemControl(InputData& d) { ProblemScreens(d).Run(); }

void RecountInputLayers(InputData& d) {
  int highest = 2;
  const SpreadItems& q = d.spreads;
  for (int s = 1; s <= std::min<int>(d.problem.NumSpreads, kSpreadLimit); ++s)
    for (int k = 1; k <= std::min<int>(q.NumSps(s), kSpLimit); ++k)
      for (int g = 1; g <= std::min<int>(q.NumGeos(s), kGeoLimit); ++g)
        if (q.ArrivalTime(g, k, s) + q.FudgeTime(k, s) > 0)
          highest = std::max<int>(highest, std::min<int>(q.LayerNo(g, k, s), kLayerLimit));
  d.problem.NumLayers = static_cast<int16>(highest);
}

int CountVelOverrides(const InputData& d) {
  int n = 0;
  for (int l = 1; l <= std::min<int>(d.problem.NumLayers, kLayerLimit); ++l)
    if (d.inputProblem.Vv(l) != kNoValue || d.inputProblem.Vh(l) != kNoValue) ++n;
  return n;
}

FormEntry EditFormNumber(InputData& d, int row, int right, int width, int decimals, bool signs,
                         const std::string& offered) {
  const interactive::ScreenItems& s = d.shared.screen;
  const interactive::KeyTexts& k = d.shared.keys;
  const int start = std::max(1, right - static_cast<int>(offered.size()));
  interactive::PrintAt(row, start, s.ColorBarFore, s.ColorBarBack, offered);
  std::string trimmed = offered;
  interactive::TrimText(trimmed);
  const interactive::NumberEntry entry = interactive::EnterNumber(
      d.shared,
      {.width = width,
       .decimals = decimals,
       .signs = signs ? interactive::Signs::kFirstOnly : interactive::Signs::kNever,
       .secondPoint = interactive::SecondPoint::kRefused,
       .refusedKeyTakesOffer = true,
       .offered = trimmed,
       .ends = [&](const std::string& key) { return EndsCell(k, key) || key == "?"; },
       .show = [&](const std::string& typed, interactive::EntryChange change) {
         // After Backspace one blank covers the character it removed.
         const std::size_t clear = change == interactive::EntryChange::kBackspace ? 1 : 0;
         const int at = std::max(1, std::min(start, right - static_cast<int>(typed.size())));
         interactive::PrintAt(row, at, s.ColorPrompt, s.ColorBack, typed + std::string(clear, ' '));
       },
       .offerTaken = [&] {
         interactive::PrintAt(row, start, s.ColorPrompt, s.ColorBack, std::string(offered.size(), ' '));
       }});
  FormEntry e{.typed = entry.typed, .text = entry.text, .key = entry.key};
  if (e.typed) e.value = interactive::ReadNumber(e.text);
  return e;
}

}  // namespace zel::input
