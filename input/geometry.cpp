// Phases 1 to 3 of the spread geometry; phases 4 and 5 follow in
// ruler.cpp and exact_data.cpp.
#include "input/geometry.h"

#include <algorithm>

#include "interactive/helpers.h"
#include "interactive/number_text.h"
#include "interactive/screen_io.h"
#include "interactive/services/screen_services.h"
#include "input/exact_data.h"
#include "input/input_helpers.h"
#include "input/ruler.h"
#include "input/spread_import.h"

namespace zel::input {

using interactive::ClearLine;
using interactive::PrintAt;

namespace {

// Row 20 serves two purposes in phase 1: refusals appear here, and so does the final Y/N question.
// AskParameter clears it on every accepted value, so no old refusal is left there by the time the
// question is drawn.
constexpr int kMessageRow = 20;
constexpr int kFieldColumn = 64;

// The three parameters of phase 1: prompt row, range, message.
struct Parameter {
  // The row is also the parameter's identity: PromptText picks its wording by comparing rows, so
  // moving a prompt means changing it here and nowhere else.
  int row;
  real low, high;
  const char* message;
  int messageColumn;
};
constexpr Parameter kCount{8, interactive::kFewestGeophones, interactive::kMostGeophones,
                           " Number MUST be in the range 6 to 48. Please try again. ", 12};
constexpr Parameter kSpacing{10, interactive::kLeastSpacing, interactive::kMostSpacing,
                             " Spacing MUST be in the range 0 to 1000. Please try again. ", 11};
constexpr Parameter kElevation{
    12, -1000, 15000, " Elevation MUST be in the range -1000 to 15000. Please try again. ", 8};

// Any row other than those of kCount and kSpacing gets the elevation wording, so a fourth
// parameter would need its own test before the last return.
std::string PromptText(const InputData& d, int row) {
  const std::string sym = d.spreads.SpreadSymbol(d.SpreadIndex);
  if (row == kCount.row) return "Enter number of geophones (6 to 48) for Spread " + sym + ":";
  if (row == kSpacing.row) return "Enter geophone spacings (1 to 1000) for Spread " + sym + ":";
  return "Enter geo elevations (-1000 to 15000),  Spread " + sym + ":";
}

void DrawParameterScreen(InputData& d) {
  interactive::SharedItems& s = d.shared;
  const interactive::ScreenItems& c = s.screen;
  interactive::ClearScreen(s);
  PrintAt(2, d.TitleColumn, c.ColorText, c.ColorBack, d.problem.Title);
  DrawSpreadBox(d, 3);
  PrintAt(6, 14, c.ColorText, c.ColorBack, "Enter spread symbol (use any keyboard character):");
  PrintAt(6, 64, c.ColorPrompt, c.ColorBack, " " + d.spreads.SpreadSymbol(d.SpreadIndex) + " ");
}

void UpHint(InputData& d) {
  const interactive::ScreenItems& c = d.shared.screen;
  PrintAt(22, 22, c.ColorHeading, c.ColorBack,
          "Press " + d.shared.text.ArrowUp + " to return to the previous line.");
}

// One parameter: the value offered is edited; a value in range is stored
// whatever key ended the field (Up then steps back). Returns the key.
std::string AskParameter(InputData& d, const Parameter& p, real& value) {
  interactive::SharedItems& s = d.shared;
  const interactive::ScreenItems& c = s.screen;
  for (;;) {
    PrintAt(p.row, 14, c.ColorPrompt, c.ColorBack, PromptText(d, p.row));
    real typed = value;
    std::string key;
    EditNumber(s, p.row, kFieldColumn, typed, key);
    const bool inRange = typed >= p.low && typed <= p.high;
    if (inRange) {
      value = typed;
      ClearLine(s, kMessageRow);
      return key;
    }
    if (key == s.keys.KeyUp) return key;
    interactive::ErrorSound(s);
    PrintAt(kMessageRow, p.messageColumn, kWhiteOnBlack, 0, p.message);
    ClearLine(s, p.row);
  }
}

void ShowAccepted(InputData& d, int row, real value, bool withUnit) {
  const interactive::ScreenItems& c = d.shared.screen;
  PrintAt(row, 14, c.ColorText, c.ColorBack, PromptText(d, row));
  interactive::ClearToEol(d.shared, row, kFieldColumn);
  PrintAt(row, kFieldColumn, c.ColorPrompt, c.ColorBack,
          interactive::NumberText(value) + (withUnit ? d.shared.UnitLabel : ""));
}

// Phase 1. Returns false when the user steps back to the import.
bool AskSpreadParameters(InputData& d, real& spacing, real& elevation) {
  interactive::SharedItems& s = d.shared;
  SpreadItems& sp = d.spreads;
  const int sIndex = d.SpreadIndex;
  DrawParameterScreen(d);
  UpHint(d);
  int step = 1;
  for (;;) {
    if (step == 1) {
      if (d.OfferedGeoCount == 0) d.OfferedGeoCount = s.install.DefaultGeoCount;
      sp.NumGeos(sIndex) = d.OfferedGeoCount;
      real count = sp.NumGeos(sIndex);
      const std::string key = AskParameter(d, kCount, count);
      if (key == s.keys.KeyUp) return false;
      sp.NumGeos(sIndex) = static_cast<int16>(count);  // truncated: 6.9 gives 6
      d.OfferedGeoCount = sp.NumGeos(sIndex);
      ShowAccepted(d, kCount.row, sp.NumGeos(sIndex), false);
      // A spread without imported shots is offered the installation's
      // spacing (shots picked to whole milliseconds are imported shots too).
      if (s.SessionStage < 2 && d.work.ImportedGeos == 0)
        d.CurrentSpacing = s.install.DefaultGeoSpacing;
      step = 2;
    } else if (step == 2) {
      UpHint(d);
      real value = d.CurrentSpacing;
      const std::string key = AskParameter(d, kSpacing, value);
      if (value >= kSpacing.low && value <= kSpacing.high) d.CurrentSpacing = spacing = value;
      if (key == s.keys.KeyUp) {
        ClearLine(s, kSpacing.row);
        step = 1;
        continue;
      }
      ShowAccepted(d, kSpacing.row, value, true);
      step = 3;
    } else if (step == 3) {
      if (s.SessionStage < 2) d.CurrentElevation = 0;
      real value = d.CurrentElevation;
      const std::string key = AskParameter(d, kElevation, value);
      if (value >= kElevation.low && value <= kElevation.high) {
        d.CurrentElevation = elevation = value;
        s.SessionStage = 2;
      }
      if (key == s.keys.KeyUp) {
        ClearLine(s, kElevation.row);
        step = 2;
        continue;
      }
      ShowAccepted(d, kElevation.row, value, true);
      step = 4;
    } else {
      const interactive::ScreenItems& c = s.screen;
      ClearLine(s, 22);
      PrintAt(kMessageRow, 19, c.ColorPrompt, c.ColorBack, "Are spread parameters OK so far? (Y/N):");
      std::string answer = "Y", key;
      input::InputChoice(s, kMessageRow, 58, 1, answer, key);
      return answer != "N";
    }
  }
}

// The change menu's option texts, rows 11, 13, 15, 17.
std::string OptionText(const InputData& d, int option, bool changed) {
  const std::string q(1, '"');
  // Ditto marks standing under "of", "individual" and "geophones" of option 1. After the 19
  // characters of option 2 they fall at offsets 23, 30 and 40. Option 3 is one character longer,
  // so it drops the first blank to keep the same columns.
  const std::string ditto = std::string(4, ' ') + q + std::string(6, ' ') + q + std::string(9, ' ') +
                            q + std::string(5, ' ');
  (void)d;
  switch (option) {
    case 1: return " 1. Change elevations of individual geophones. ";
    case 2: return " 2. Change spacings" + ditto;
    case 3: return " 3. Change Y-offsets" + ditto.substr(1);
    default:
      return changed ? " 4. No more changes - proceed with shotpoint data entry. "
                     : " 4. No changes - proceed with shotpoint data entry. ";
  }
}

// Phase 3: returns once option 4 is chosen.
void ChangeMenu(InputData& d, real spacing, real elevation, bool importedGaps) {
  interactive::SharedItems& s = d.shared;
  const interactive::ScreenItems& c = s.screen;
  const interactive::KeyTexts& k = s.keys;
  bool flags[4] = {false, false, false, false};
  for (;;) {
    const bool changed = flags[1] || flags[2] || flags[3];
    interactive::ClearScreen(s);
    DrawSpreadBox(d, 1);
    PrintAt(5, 9, c.ColorPrompt, c.ColorBack, "Elevation: " + interactive::NumberText(elevation));
    // An irregular imported spread keeps its own gaps: no one spacing is used.
    PrintAt(5, 35, c.ColorPrompt, c.ColorBack,
            "Spacing: " + (importedGaps ? std::string("as imported") : interactive::NumberText(spacing)));
    PrintAt(5, 60, c.ColorPrompt, c.ColorBack, "Y-offset: 0");
    PrintAt(7, 9, c.ColorHeading, c.ColorBack,
            "Values listed above will be used for ALL geophones on Spread " +
                d.spreads.SpreadSymbol(d.SpreadIndex));
    PrintAt(8, 22, c.ColorHeading, c.ColorBack, "unless you make changes indicated below:");
    for (int o = 1; o <= 4; ++o)
      PrintAt(2 * o + 9, 18, c.ColorText, c.ColorBack, OptionText(d, o, changed));
    PrintAt(20, 22, c.ColorPrompt, c.ColorBack, "Type the NUMBER of your choice:");
    PrintAt(22, 38, c.ColorHint, c.ColorBack, "- OR -");
    PrintAt(24, 13, c.ColorHint, c.ColorBack,
            "Use " + s.text.ArrowDown + " " + s.text.ArrowUp +
                " arrow keys to select option, then press Enter.");
    const int offered = !flags[1] ? 1 : !flags[2] ? 2 : !flags[3] ? 3 : 4;
    int choice = offered;
    PrintAt(2 * choice + 9, 18, c.ColorBarFore, c.ColorBarBack, OptionText(d, choice, changed));
    int chosen = 0;
    while (chosen == 0) {
      std::string answer = interactive::NumberText(choice), key;
      input::InputChoice(s, 20, 53, 0, answer, key);
      const bool digit = answer.size() == 1 && answer[0] >= '1' && answer[0] <= '4';
      if (!digit) {
        interactive::Peep(s);
        PrintAt(2 * choice + 9, 18, c.ColorText, c.ColorBack, OptionText(d, choice, changed));
        choice = offered;
        PrintAt(2 * choice + 9, 18, c.ColorBarFore, c.ColorBarBack, OptionText(d, choice, changed));
      } else if ((key == k.KeyDown && choice < 4) || (key == k.KeyUp && choice > 1)) {
        PrintAt(2 * choice + 9, 18, c.ColorText, c.ColorBack, OptionText(d, choice, changed));
        choice += key == k.KeyDown ? 1 : -1;
        PrintAt(2 * choice + 9, 18, c.ColorPrompt, c.ColorBarBack, OptionText(d, choice, changed));
      } else if (key == k.KeyDown || key == k.KeyUp) {
        // at the first or last option nothing moves
      } else if (key == answer) {
        chosen = answer[0] - '0';
      } else if (key == k.KeyEnter) {
        chosen = choice;
      } else {
        interactive::Peep(s);
      }
    }
    if (chosen == 4) return;
    flags[chosen] = true;
    EditGeophoneValues(d, chosen == 1   ? GeoEditorKind::Elevation
                          : chosen == 2 ? GeoEditorKind::Spacing
                                        : GeoEditorKind::YOffset);
  }
}

}  // namespace

std::string BareText(real value) { return interactive::NumberText(value); }

bool FillSpread(InputData& d, real spacing, real elevation) {
  SpreadItems& sp = d.spreads;
  SpreadWork& w = d.work;
  const int s = d.SpreadIndex;
  const int n = sp.NumGeos(s);
  for (int g = 1; g <= n; ++g) {
    if (g < kGeoLimit) {
      w.GeoSpacing(g) = spacing;
      w.GapText(g) = CellText(spacing);
    }
    sp.GeoElev(g, s) = elevation;
    d.inputSpreads.GeoElevText(g, s) = CellText(elevation);
    sp.GeoYLoc(g, s) = 0;
    d.inputSpreads.GeoYLocText(g, s) = "    0   ";
  }
  // The imported geophone locations of an irregular spread are kept as the
  // gaps' spacings while the user keeps the spacing the import offered.
  bool importedGaps = false;
  if (w.ImportedGeos >= n && spacing == w.ImportedSpacing) {
    for (int g = 1; g < n; ++g) {
      const real gap = sp.GeoXLoc(g + 1, s) - sp.GeoXLoc(g, s);
      if (gap < 0 || gap > 1000) continue;
      w.GeoSpacing(g) = gap;
      w.GapText(g) = CellText(gap);
      importedGaps = importedGaps || gap != spacing;
    }
  }
  for (int k = 1; k <= kSpLimit; ++k) {
    if (k > sp.NumSps(s)) w.SpDist(k) = kNoValue;
    sp.SpElev(k, s) = elevation;
    d.inputSpreads.SpElevText(k, s) = OneDecimalText(elevation);
    sp.SpYLoc(k, s) = sp.ShotDepth(k, s) = sp.UpholeTime(k, s) = sp.FudgeTime(k, s) = 0;
    d.inputSpreads.SpYLocText(k, s) = d.inputSpreads.ShotDepthText(k, s) = d.inputSpreads.UpholeTimeText(k, s) =
        d.inputSpreads.FudgeTimeText(k, s) = "0.0";
  }
  return importedGaps;
}

void EnterSpreadGeometry(InputData& d, StepStatus& status) {
  real spacing = d.CurrentSpacing, elevation = d.CurrentElevation;
  if (!AskSpreadParameters(d, spacing, elevation)) {
    status = StepStatus::kBackToImport;
    return;
  }
  const bool importedGaps = FillSpread(d, spacing, elevation);
  ChangeMenu(d, spacing, elevation, importedGaps);
  PlaceShotpoints(d);
  EnterExactShotpointData(d);
}

}  // namespace zel::input
