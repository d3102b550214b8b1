// The help page of the shotpoint screen: one paragraph per field, the
// current field's in the prompt colour.
#include "editor/screens/shotpoint_help.h"

#include "interactive/helpers.h"

namespace zel::editor {

// Clears the screen and prints one paragraph for each of the eight fields, the one for `field` in
// the prompt colour, then waits for a key. The paragraphs come from a fixed table that also holds
// their rows, so nothing is laid out at run time. The old page is not put back: the caller has to
// redraw its own, as the shotpoint screen does.
void ShowShotpointHelp(EditorData& d, int field) {
  const ScreenItems& s = d.shared.screen;
  struct Paragraph {
    int row;
    std::vector<const char*> lines;  // the first at column 3, the others at column 5
  };
  // Entry f - 1 belongs to field f, so the order must follow the field numbers. A paragraph needs
  // its rows free: X-Loc at 7 takes 7 and 8.
  static const Paragraph kParagraphs[kShotpointFields] = {
      {3, {"SP Symbol may be any letter, number or special character on the keyboard."}},
      {5, {"Surface Elevation at the shotpoint may range from -1,000 to 15,000."}},
      {7,
       {"X-Loc (inline coordinate of the SP) increases from left to right, and is",
        "referenced to the spread origin (X = 0). Range: -10,000 to 100,000."}},
      {10,
       {"Y-Loc (transverse coord of the SP) is measured perpendicular to the X-axis,",
        "and is referenced to the spread origin (Y = 0). Range: -1,000 to 1,000."}},
      {13, {"Shot Depth is measured down from the surface. Range: -10 (air shot) to 1,000."}},
      {15, {"Uphole Time (optional) may range from 0 to 1,000 ms; it is ignored when 0."}},
      {17,
       {"Fudge Time (optional) can be used to correct timing errors and anomalous vel-",
        "ocity near the SP.  ZELx adds FudgeT to all arrivals from the SP, so for",
        "lag due to hole fatigue it should be negative. Range: -1,000 to 1,000."}},
      {21,
       {"End SP (optional) specifies the End SP (Left End SP = 1, Right End SP = 2.",
        "ZELx finds End SPs automatically if they are OUTSIDE the End Geos, but if",
        "are INSIDE, you must specify 1 or 2 so ZELx won't make them interior SPs."}},
  };
  ClearScreen(d.shared);
  PrintAt(1, 26, s.ColorHeading, s.ColorBack, "HELP SCREEN FOR SHOTPOINT DATA");
  for (int f = 1; f <= kShotpointFields; ++f) {
    const Paragraph& p = kParagraphs[f - 1];
    // A field outside 1..8 matches no paragraph, and all stay in the text colour.
    const int colour = f == field ? s.ColorPrompt : s.ColorText;
    for (std::size_t i = 0; i < p.lines.size(); ++i)
      PrintAt(p.row + static_cast<int>(i), i == 0 ? 3 : 5, colour, s.ColorBack, p.lines[i]);
  }
  PrintAt(25, 28, s.ColorPrompt, s.ColorBack, d.shared.text.HintAnyKey);
  std::string key;
  WaitKey(key);
}

}  // namespace zel::editor
