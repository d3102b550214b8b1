// The problem control screen, its checks and its two help screens.
#include "editor/screens/control_screen.h"

#include <cmath>

#include "interactive/helpers.h"
#include "interactive/number_text.h"
#include "interactive/screen_text.h"
#include "editor/screens/survey_rules.h"

namespace zel::editor {

namespace {

// Runs a one-column form of sixteen numbered fields and puts accepted entries into the problem
// items of the data set. The field number ties the code together: it selects the screen row, the
// edit width, the stored item and the test applied to it. The main loop offers a field's text for
// editing, has a changed text checked and stored, and only then acts on the key that ended the
// entry. A refusal comes back as a message text, and after it is shown the same field is offered
// again. The whole form is drawn on entry and after help; otherwise rows are repainted singly.
constexpr int kFieldCount = 16;
constexpr int kValueEnd = 28;     // last column of a value text
constexpr int kEditRight = 29;    // the right column EditNumber takes
constexpr int kMessageColumn = 32;
constexpr int kMenuSpreads = 4, kMenuLayers = 8, kMenuOverrides = 3;

// The order carries meaning. Row, kShapes and GeoLines are indexed by these numbers, starting at
// 1, and several tests use ranges such as kElevScale to kDatum2XLoc. The four datum fields must
// stay adjacent and in this order, since their offset from kDatum1Elev picks both the text and the
// datum point.
enum Field {
  kSpreads = 1, kExit, kLayers, kOverrides, kElevScale, kHorizScale, kTimeScale,
  kDatum1Elev, kDatum1XLoc, kDatum2Elev, kDatum2XLoc, kBLim, kTLim, kTrace, kOffSP, kLDip
};

struct FieldShape {
  int width, decimals;
};
// Entry 0 is filler, so that a field number indexes the table directly. A field moved in the enum
// has to be moved here too.
constexpr FieldShape kShapes[kFieldCount + 1] = {
    {0, 0}, {1, 0}, {2, 0}, {1, 0}, {1, 0}, {4, 1}, {4, 1}, {4, 1}, {7, 1},
    {7, 1}, {7, 1}, {7, 1}, {5, 1}, {4, 1}, {1, 1}, {1, 1}, {1, 1}};

int Row(int f) { return f + 6; }

// Gives a pointer into p, so that one lookup serves both reading and storing. Any f other than the
// first two yields TimeScale, so it is meant for the three scale fields alone.
std::string* ScaleText(ProblemItems& p, int f) {
  return f == kElevScale ? &p.ElevScale : f == kHorizScale ? &p.HorizScale : &p.TimeScale;
}
// f must be one of the four datum fields, as the index is not checked. For kDatum2Elev it is 10 -
// 8 = 2, the third text. The array is local, but the pointers in it lead into p and outlive the
// call.
std::string* DatumText(ProblemItems& p, int f) {
  std::string* texts[] = {&p.Datum1ElevText, &p.Datum1XLocText, &p.Datum2ElevText,
                          &p.Datum2XLocText};
  return texts[f - kDatum1Elev];
}
std::string* FlagText(ProblemItems& p, int f) {
  return f == kTrace ? &p.Trace : f == kOffSP ? &p.OffSP : &p.LDip;
}

// A limit shown with the decimals it holds (one at least), so a value
// passed over is shown as it stays and as it is written.
std::string LimitText(int width, real value) {
  std::string text = NumberText(value);
  const auto point = text.find('.');
  // Counts the characters after the point: for ".25" the point is at index 0, so 3 - 0 - 1 = 2
  // decimals. A text without a point gets one.
  const int decimals = point == std::string::npos ? 1 : static_cast<int>(text.size() - point - 1);
  return FormatNumber(width, 0, decimals, text);
}

std::string Formatted(int width, int decimals, std::string text) {
  return FormatNumber(width, 0, decimals, TrimText(text));
}

// The text of field f offered when the cursor arrives (asForm: as the whole
// form shows it, with the scales and datum texts as stored).
std::string FieldText(EditorData& d, int f, bool asForm) {
  ProblemItems& p = d.problem;
  switch (f) {
    case kSpreads: return NumberText(p.NumSpreads);
    case kExit: return NumberText(p.ExitNumber);
    case kLayers: return NumberText(p.NumLayers);
    case kOverrides: return NumberText(p.NumVelOverrides);
    case kElevScale: case kHorizScale: case kTimeScale: {
      // The stored text may differ from the formatted one, such as a plain "1". The caller
      // compares an entry with the formatted text it offered, so passing over the field leaves the
      // stored form alone.
      std::string text = *ScaleText(p, f);
      return asForm ? TrimText(text) : Formatted(4, 1, text);
    }
    case kDatum1Elev: case kDatum1XLoc: case kDatum2Elev: case kDatum2XLoc:
      return asForm ? *DatumText(p, f) : Formatted(7, 1, *DatumText(p, f));
    case kBLim: return LimitText(5, p.BLim);
    case kTLim: return LimitText(4, p.TLim);
    default: return *FlagText(p, f);
  }
}

// Right-aligns the text on kValueEnd: five characters start at column 29 - 5 = 24 and end at 28. A
// text longer than 28 characters starts at column 1 instead of a column off the screen.
void PrintValue(const SharedItems& sh, int f, ColorRole color, const std::string& text) {
  const int column = std::max(1, kValueEnd + 1 - static_cast<int>(text.size()));
  PrintIn(sh, Row(f), column, color, text);
}

void DrawRow(EditorData& d, int f, ColorRole color, const std::string& text) {
  PrintIn(d.shared, Row(f), 2, color, d.display.GeoLines(f));
  PrintValue(d.shared, f, color, text);
}

// The literal rows follow from Row: 11 to 13 stand beside the three scales (fields 5 to 7), and 14
// to 17 beside the four datum fields (8 to 11). Moving a field means moving its bracket as well.
void DrawBrackets(const SharedItems& sh) {
  const TextConstants& t = sh.text;
  const std::string corner191 = t.BoxChar(2), bar = t.BoxChar(1), corner217 = t.BoxChar(8);
  PrintTexts(sh, {
      {11, 30, &ScreenItems::ColorText, corner191},
      {12, 30, &ScreenItems::ColorText, bar + " All 3 should be 0.0 for automatic scaling."},
      {13, 30, &ScreenItems::ColorText, corner217},
      {14, 30, &ScreenItems::ColorText, corner191},
      {15, 30, &ScreenItems::ColorText, bar + " All 4 should be 0.0 for automatic datum fit."},
      {16, 30, &ScreenItems::ColorText, bar},
      {17, 30, &ScreenItems::ColorText, corner217},
  });
}

void DrawFixedLines(EditorData& d) {
  const SharedItems& sh = d.shared;
  ClearLine(sh, 24);
  PrintTexts(sh, {
      {24, 2, &ScreenItems::ColorHint,
       "Use " + sh.text.ArrowUp + " and " + sh.text.ArrowDown +
           " arrows or Home, End keys to move cursor."},
      {24, 56, &ScreenItems::ColorPrompt, "Press Esc when finished."},
      {2, 2, &ScreenItems::ColorHeading, HeadFor("PROBLEM CONTROL PARAMETERS for ", d.DataFileName, 2)},
      {2, 63, &ScreenItems::ColorHint, "Type ? for HELP."},
      {5, 2, &ScreenItems::ColorPrompt, "Edit the Problem Control Parameters below:"},
  });
}

void DrawForm(EditorData& d) {
  ClearScreen(d.shared);
  for (int f = 1; f <= kFieldCount; ++f) DrawRow(d, f, &ScreenItems::ColorText, FieldText(d, f, true));
  DrawBrackets(d.shared);
  DrawFixedLines(d);
}

// The paragraph colour: the prompt colour for the field under the cursor.
ColorRole For(bool current) { return current ? &ScreenItems::ColorPrompt : &ScreenItems::ColorText; }

// The spreads paragraph and the lead-in to the exit list share row 3, so only one of them is
// shown. k is 1 when the cursor was on the spreads field, and it moves the exit block down one
// row, from rows 4 to 10 to rows 5 to 11.
void DrawHelp1(const SharedItems& sh, int f) {
  const int k = f == kSpreads ? 1 : 0;
  const ColorRole exitBlock = For(f == kExit);
  const ColorRole note = f == kExit ? &ScreenItems::ColorHint : &ScreenItems::ColorText;
  const bool datum = f >= kDatum1Elev && f <= kDatum2XLoc;
  ClearScreen(sh);
  PrintIn(sh, 1, 19, &ScreenItems::ColorHeading, "HELP SCREEN 1 FOR PROBLEM CONTROL PARAMETERS");
  if (k == 1)
    PrintIn(sh, 3, 2, &ScreenItems::ColorPrompt,
            "No. of Spreads: (1 to 5) May overlap up to 90% or have gaps between them.");
  else
    PrintIn(sh, 3, 31, note, "ZELx programs terminate after:");
  // The first literal is split after \xF1 because a hex escape takes in every hex digit that
  // follows; unsplit, the 6 would become part of the escape.
  PrintTexts(sh, {
      {k + 4, 2, exitBlock, "Exit Number: (0 to \xF1" "6)   0 = T-D Plot of raw arrival times."},
      {k + 5, 27, exitBlock, "1 = T-D Plot of datum-corrected arrival times."},
      {k + 6, 27, exitBlock, "2 = T-D Plot of times with layer 1 removed."},
      {k + 7, 27, exitBlock, "3 = Depth model, delay-time approximation only."},
      {k + 8, 27, exitBlock, "4 = Depth model, 1 iteration of ray tracing."},
      {k + 9, 27, exitBlock, "5 = Depth model, 2 iterations of ray tracing."},
      {k + 10, 27, exitBlock, "6 = Depth model, 3 iterations of ray tracing."},
      {k + 6, 3, note, "Note: You can change"},
      {k + 7, 9, note, "Exit Number in"},
      {k + 8, 9, note, "ZELMO & ZELORA"},
      {k + 9, 9, note, "when  you  run"},
      {k + 10, 9, note, "these programs."},
  });
  // Row 11 is free only with k at 0; with k at 1 the line for exit 6 already stands there.
  if (k == 0) PrintIn(sh, 11, 26, exitBlock, "- Negative Exits suppress non-essential printout.");
  PrintTexts(sh, {
      {13, 2, For(f == kLayers),
       "No. of Layers: (2 to 5)  One for each layer assigned to arrival times."},
      {15, 2, For(f == kOverrides),
       "No. of Vel Overrides:    One for each layer with override velocities assigned."},
      {17, 2, For(f == kElevScale),
       "Elev Scale:  For printer plot of depth model (ft or m per printer-column)."},
      {18, 2, For(f == kHorizScale),
       "Horiz Scale: For printer plot of depth & T-D (ft or m per printer-line)."},
      {19, 2, For(f == kTimeScale),
       "Time Scale:  For printer plot of T-D curves  (ms per printer-column)."},
      {21, 2, For(datum),
       "Datum Pts:   Used to force datum through two specified Pts 1,2 (X-Loc,Elev)."},
      {22, 15, For(datum), "If Pts 1,2 are both (0,0), ZELx fits datum thru Geo coordinates."},
      {23, 15, For(datum), "In rough terrain you can use Pts 1,2 to keep datum above layer 2."},
      {25, 15, &ScreenItems::ColorHeading, "Press ? for HELP SCREEN 2, any other key to CONTINUE."},
  });
}

void DrawHelp2(const SharedItems& sh, int f) {
  ClearScreen(sh);
  PrintTexts(sh, {
      {1, 19, &ScreenItems::ColorHeading, "HELP SCREEN 2 FOR PROBLEM CONTROL PARAMETERS"},
      {3, 2, For(f == kBLim),
       "BLim    (Default=0.5) Limit of horizon slope used to compute direction of ray"},
      {4, 11, For(f == kBLim),
       "emerging from refractor.  Prevents wild rays if model dips are steep."},
      {6, 2, For(f == kTLim),
       "TLim    (Default=10 ms) Limit of the allowable time discrepancy between"},
      {7, 11, For(f == kTLim), "measured arrival times and corresponding computed times for rays"},
      {8, 11, For(f == kTLim), "traced through the depth model.  If the discrepancy exceeds TLim,"},
      {9, 11, For(f == kTLim), "the arrival time is treated as invalid, and is not used to define"},
      {10, 11, For(f == kTLim), "the model (indicated by '?' printed on tables and depth plots)."},
      {12, 2, For(f == kTrace), "Trace=0 (Default=0) Creates normal off-line printer file."},
      {13, 2, For(f == kTrace),
       "Trace=1  Generates voluminous printer file showing all ray-trace computations."},
      {15, 2, For(f == kOffSP),
       "OffSP=0 (Default=0) Phantoms Offset SP times to End SP for improved accuracy."},
      {16, 2, For(f == kOffSP),
       "OffSP=1  Disables tie of Offset SP times to End SP times, forcing rays to be"},
      {17, 11, For(f == kOffSP),
       "traced along layers extrapolated beyond End SP's. This option should"},
      {18, 11, For(f == kOffSP), "not be used if there are common-layer arrivals from the two SP's."},
      {20, 2, For(f == kLDip),
       "LDip=0  (Default=0) Rays are traced using computed dips of model layers."},
      {21, 2, For(f == kLDip), "LDip=1   Rays are traced with directions of emergence computed as if"},
      {22, 11, For(f == kLDip), "layers were flat and parallel with the ground surface.  LDip=1"},
      {23, 11, For(f == kLDip), "prevents rays from going wild if model dips are very erratic."},
      {25, 15, &ScreenItems::ColorHeading, "Press ? for HELP SCREEN 1, any other key to CONTINUE."},
  });
}

// The help screens, starting with the one of field f; "?" switches.
void ShowHelp(EditorData& d, int f) {
  // Fields 1 to 11 are explained on the first screen and 12 to 16 on the second. f stays the same
  // while the screens are switched, so the screen that does not explain the field shows no
  // highlighted paragraph for it.
  bool first = f <= kDatum2XLoc;
  for (;;) {
    if (first) DrawHelp1(d.shared, f);
    else DrawHelp2(d.shared, f);
    std::string key;
    WaitKey(key);
    if (key != d.shared.keys.KeyHelp) return;
    first = !first;
  }
}

std::string Ge0(const std::string& name) { return name + " must be \xF2 0."; }

// Tests a typed entry of field f and stores it; the refusal's message
// otherwise (empty when stored).
std::string CheckAndStore(EditorData& d, int f, const std::string& text, real value) {
  ProblemItems& p = d.problem;
  // Truncates toward zero, so a value of 2.9 counts as 2 in the comparisons with the counts below.
  const int whole = static_cast<int>(std::trunc(value));
  switch (f) {
    case kSpreads:
      // Retyping the present count is accepted with nothing to store. Only a different one sets
      // MenuChoice and is refused; the other two counts work the same way.
      if (whole == p.NumSpreads) return "";
      d.shared.MenuChoice = kMenuSpreads;
      return "Add or delete Spreads on MAIN MENU Screen 4.";
    case kExit:
      // Tests the value before truncation, so 6.5 is refused although its whole part, 6, would be
      // in range.
      if (value < -6 || value > 6) return "Exit Number must be between -6 and +6.";
      p.ExitNumber = static_cast<int16>(whole);
      return "";
    case kLayers:
      if (whole == p.NumLayers) return "";
      d.shared.MenuChoice = kMenuLayers;
      return "Change Layers on MAIN MENU Screen 8.";
    case kOverrides:
      if (whole == p.NumVelOverrides) return "";
      d.shared.MenuChoice = kMenuOverrides;
      return "Change Vel Overrides on MAIN MENU Screen 3.";
    case kElevScale: case kHorizScale: case kTimeScale: {
      const char* names[] = {"Elev Scale", "Horiz Scale", "Time Scale"};
      if (value < 0) return Ge0(names[f - kElevScale]);
      *ScaleText(p, f) = text;
      return "";
    }
    case kDatum1Elev: case kDatum2Elev:
    case kDatum1XLoc: case kDatum2XLoc: {
      const bool elev = f == kDatum1Elev || f == kDatum2Elev;
      if (elev && (value < -1000 || value > 15000)) return "Elev must be between -1,000 and 15,000.";
      if (!elev && (value < -10000 || value > 100000))
        return "X-Loc must be between -10,000 and 100,000.";
      // The number and its text are stored together and only after both range tests, so a refusal
      // leaves the pair as it was. Points are numbered from 1: the X-Loc of the second datum point
      // is 11 - 8 + 1 = 4.
      p.DatumPoints(f - kDatum1Elev + 1) = value;
      *DatumText(p, f) = text;
      return "";
    }
    case kBLim:
      if (value < 0 || value > 100) return "BLim must be between 0 and 100.";
      p.BLim = value;
      return "";
    case kTLim:
      if (value < 0 || value > 999) return "TLim must be between 0 and 999.";
      p.TLim = value;
      return "";
    default: {
      // Compares text, not value. Of single characters only 0 and 1 pass: "." sorts before "0" and
      // is refused, as is an empty text.
      if (text < "0" || text > "1") {
        return f == kTrace ? "Trace must be either 0 or 1."
               : f == kOffSP ? "OffSP must be either 0 or 1."
                             : "LDip  must be either 0 or 1.";
      }
      *FlagText(p, f) = text;
      return "";
    }
  }
}

// Shows the refusal on the field's own row, waits for one key and discards it, then restores what
// the message covered. It does not print the field's value again; the main loop does that on its
// next pass.
void ShowMessage(EditorData& d, int f, const std::string& message) {
  const SharedItems& sh = d.shared;
  Peep(sh);
  ClearLine(sh, 24);
  PrintIn(sh, Row(f), kMessageColumn, &ScreenItems::ColorPrompt, message);
  PrintIn(sh, 24, kMessageColumn, &ScreenItems::ColorPrompt, "Press any key to continue.");
  std::string key;
  WaitKey(key);
  // Blanks columns 32 to 80 by printing spaces with the background colour in both roles.
  PrintAt(Row(f), kMessageColumn, sh.screen.ColorBack, sh.screen.ColorBack, std::string(49, ' '));
  // Messages for fields 5 to 11 overwrite the bracket texts, which the blanking has just erased as
  // well.
  if (f >= kElevScale && f <= kDatum2XLoc) DrawBrackets(sh);
  // Removes the refused entry, so that no character of it remains beside a shorter stored value.
  PrintAt(Row(f), 22, sh.screen.ColorBack, sh.screen.ColorBack, std::string(8, ' '));
  DrawFixedLines(d);
}

}  // namespace

void EditControlData(EditorData& d) {
  SharedItems& sh = d.shared;
  const KeyTexts& k = sh.keys;
  // Must precede DrawForm, which prints NumLayers; the count offered and compared later is then
  // the same one.
  RecountKeptLayers(d);
  DrawForm(d);
  int f = 1;
  ColorRole rowColor = &ScreenItems::ColorText;
  std::string retyped;  // the text of an entry ended by a key the form does not use
  for (;;) {
    const FieldShape shape = kShapes[f];
    // After an unused key the typed text is offered again instead of the stored value. It was
    // already checked and stored, and since it now equals what is offered, it is not tested a
    // second time.
    const std::string offered = retyped.empty() ? FieldText(d, f, false) : retyped;
    retyped.clear();
    DrawRow(d, f, rowColor, offered);
    std::string text = offered, key;
    real value = static_cast<real>(ReadNumber(text));
    EditNumber(sh, Row(f), kEditRight, shape.width, shape.decimals, value, text, key);
    rowColor = &ScreenItems::ColorPrompt;
    // An untouched text skips the checks, so an out-of-range value read from a file survives being
    // passed over.
    if (text != offered) {
      const std::string message = CheckAndStore(d, f, text, value);
      if (!message.empty()) {
        ShowMessage(d, f, message);
        // The key that ended a refused entry is dropped. With 9 typed for Exit Number and then
        // Esc, the form stays open on that field and offers the stored number again.
        continue;
      }
    }
    const int left = f;
    if (key == k.KeyDown || key == k.KeyEnter) {
      if (f < kFieldCount) ++f;
    } else if (key == k.KeyUp) {
      if (f > 1) --f;
    } else if (key == k.KeyPgDn || key == k.KeyEnd) {
      f = kFieldCount;
    } else if (key == k.KeyPgUp || key == k.KeyHome) {
      f = 1;
    } else if (key == k.KeyEsc) {
      return;
    } else if (key == k.KeyHelp) {
      ShowHelp(d, f);
      // Help has cleared the screen, so the whole form is drawn again; f is unchanged and the
      // cursor returns to the same field.
      DrawForm(d);
      continue;
    } else {
      Peep(sh);
      retyped = text;
      continue;
    }
    // The row left shows the value it holds now.
    PrintIn(sh, Row(left), 2, &ScreenItems::ColorText, d.display.GeoLines(left));
    // Clears columns 22 to 29 before the value is printed. A value of seven characters starts at
    // 22, and a shorter one would otherwise leave old digits to its left.
    PrintAt(Row(left), 22, sh.screen.ColorBack, sh.screen.ColorBack, std::string(8, ' '));
    PrintValue(sh, left, &ScreenItems::ColorText, FieldText(d, left, false));
  }
}

}  // namespace zel::editor
