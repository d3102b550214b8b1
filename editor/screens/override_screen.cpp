// The velocity override screen with its insertion, deletion and help.
#include "editor/screens/override_screen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "interactive/helpers.h"
#include "interactive/number_text.h"
#include "interactive/screen_text.h"
#include "editor/screens/survey_rules.h"

namespace zel::editor {

namespace {

// Highest velocity accepted, the limit itself included. The refusal message in EditField spells
// out the same figure, so the two must change together.
constexpr real kTopVelocity = 50000;

// What the screen does next.
enum class Next { kFullDraw, kTable, kEdit, kLeave };

struct OverrideScreen {
  EditorData& d;
  std::vector<int> layers;  // the override list: one layer a table row
  // Counts from 1, so the layer of the current row is layers[row - 1]. Editing and deleting need a
  // list that is not empty; Run sends an empty one to EmptyPage instead.
  int row = 1;              // current table row
  int field = 0;            // 0 Vv, 1 Vh
  // Carries the layer from Insert to the next Rebuild, which puts the cursor on its row.
  int newLayer = 0;         // the layer just inserted, 0 for none

  SharedItems& sh() { return d.shared; }
  int Count() const { return static_cast<int>(layers.size()); }
  // Table rows are two screen rows apart: rows 1 to 5 fall on 10, 12, 14, 16 and 18.
  static int ScreenRow(int r) { return 2 * r + 8; }
  // One column past the cell, as in the geophone fields. For spread 1 this gives 15 for Vv and 21
  // for Vh, so the six-wide cells are 9 to 14 and 15 to 20, where DrawRow prints them.
  static int Right(int s, int f) { return f == 0 ? 12 * s + 3 : 12 * s + 9; }
  // Returns a reference into the problem data, so assigning through it is the store itself.
  real& Velocity(int s, int f, int layer) {
    return f == 0 ? d.problem.Vv(s, layer) : d.problem.Vh(s, layer);
  }

  static std::string Cell(real v) {
    // A missing velocity still takes six blanks; otherwise the Vh printed right behind it in
    // DrawRow would slide into the Vv cell.
    if (v == kNoValue) return std::string(6, ' ');
    std::string text = NumberText(v);
    return FormatNumber(6, 0, 0, text);
  }

  void BottomHints() {
    ClearLine(sh(), 20);
    ClearLine(sh(), 22);
    PrintIn(sh(), 22, 9, &ScreenItems::ColorHint, sh().text.HintMoveKeys);
    ClearLine(sh(), 24);
    PrintIn(sh(), 24, 24, &ScreenItems::ColorHeading, sh().text.HintEscMenu);
  }

  void FullDraw() {
    ClearScreen(sh());
    PrintTexts(sh(), {
        {2, 2, &ScreenItems::ColorHeading, HeadFor("VELOCITY OVERRIDES for ", d.DataFileName, 2)},
        {2, 63, &ScreenItems::ColorHint, sh().text.HintHelp},
        {4, 2, &ScreenItems::ColorPrompt, "Edit Velocity Override data."},
        {4, 38, &ScreenItems::ColorHint, "Press Ins to insert a Vel Override layer,"},
        {5, 44, &ScreenItems::ColorHint, "Del to delete a Vel Override layer."},
    });
    BottomHints();
  }

  void Headings() {
    PrintIn(sh(), 7, 3, &ScreenItems::ColorText, "Layer");
    PrintIn(sh(), 8, 4, &ScreenItems::ColorText, "No.");
    PrintIn(sh(), 9, 3, &ScreenItems::ColorText, "-----");
    std::string second, third;
    for (int s = 1; s <= d.problem.NumSpreads; ++s) {
      PrintIn(sh(), 7, 12 * s + 1, &ScreenItems::ColorText, "Spread" + sh().GeoNumberText(s));
      second += "Vv    Vh    ";
      third += "----------  ";
    }
    PrintIn(sh(), 8, 13, &ScreenItems::ColorText, second);
    PrintIn(sh(), 9, 11, &ScreenItems::ColorText, third);
  }

  void DrawRow(int r) {
    const int layer = layers[r - 1];
    PrintIn(sh(), ScreenRow(r), 4, &ScreenItems::ColorText, sh().GeoNumberText(layer));
    for (int s = 1; s <= d.problem.NumSpreads; ++s)
      PrintIn(sh(), ScreenRow(r), 12 * s - 3, &ScreenItems::ColorText,
              Cell(d.problem.Vv(s, layer)) + Cell(d.problem.Vh(s, layer)));
  }

  // The list of the layers written, in ascending order.
  void Rebuild() {
    layers = DeriveOverrideLayers(d);
    // The upper bound is at least 1 even for an empty list, because std::clamp requires that the
    // low bound not exceed the high one. After a deletion this also pulls the row back onto the
    // table.
    row = std::clamp(row, 1, std::max(1, Count()));
    // A new layer is sorted in by number, so its row has to be looked up. Resetting newLayer keeps
    // later rebuilds from moving the cursor back there.
    if (newLayer != 0) {
      const auto at = std::find(layers.begin(), layers.end(), newLayer);
      if (at != layers.end()) row = static_cast<int>(at - layers.begin()) + 1;
      newLayer = 0;
    }
  }

  bool Listed(int layer) const { return std::find(layers.begin(), layers.end(), layer) != layers.end(); }

  void Help() {
    ClearScreen(sh());
    const ColorRole t = &ScreenItems::ColorText;
    PrintTexts(sh(), {
        {1, 21, &ScreenItems::ColorHeading, "HELP SCREEN FOR VELOCITY OVERRIDE DATA"},
        {3, 3, t, "The `No. of Vel Overrides' in the Problem Control Data indicates"},
        {4, 3, t, "the number of layers for which Vel Override values are assigned."},
        {6, 3, t, "Velocity override values may be assigned to any or all layers (or none)."},
        {8, 3, t, "Different velocities may be assigned to the same layer in different spreads."},
        {10, 3, t, "Velocity anisotropy can be simulated by assigning a horizontal velocity (Vh)"},
        {11, 3, t, "different from the vertical velocity (Vv) for the same spread and layer."},
        {13, 3, t, "If Vh is blank or zero, ZELx assumes Vh = Vv for that spread and layer."},
        {15, 3, t, "If Vv is blank or zero in Spreads 2-5, ZELx uses Vv assigned to Spread 1."},
        {16, 35, t, "Non-zero Vv must be assigned to Spread 1."},
        {17, 3, t, "Example:"},
        {18, 14, t, "Spread 1    Spread 2    Spread 3"},
        {19, 5, t, "Layer    Vv    Vh    Vv    Vh    Vv    Vh"},
        {20, 5, t, "-----   ----------  ----------  ----------"},
        {21, 5, t, "  1      700   725   700   675   650     0"},
        {23, 5, t, "  3     5200     0  5400"},
        {25, 28, &ScreenItems::ColorPrompt, sh().text.HintAnyKey},
    });
    std::string key;
    WaitKey(key);
  }

  // Ins: a new override layer. Returns the key that abandoned it (Esc or
  // "?"), or an empty text when a layer was added.
  std::string Insert() {
    // Reads a layer number on the row below the table and repeats until it is usable or abandoned.
    // Until then no velocity is changed, so giving up needs no undoing.
    const ColorRole t = &ScreenItems::ColorText, p = &ScreenItems::ColorPrompt;
    const std::string first = "To add an Override Layer, first enter the number of the layer you wish to add.";
    const std::string second = "Then enter Velocity Override values in the appropriate blanks.";
    PrintIn(sh(), 20, 2, p, first);
    ClearLine(sh(), 22);
    PrintIn(sh(), 22, 9, t, second);
    ClearLine(sh(), 24);
    PrintIn(sh(), 24, 19, p, "Press Esc or ? to abort this `Ins' procedure.");
    // Offers the lowest layer not yet listed, relying on the ascending order. For layers 1 and 3,
    // the second entry is 3 > 2, so 2 is offered; for 1 and 2 there is no gap and the offer stays
    // 3; an empty list gives 1.
    int offer = Count() + 1;
    for (int i = 1; i <= Count(); ++i)
      if (layers[i - 1] > i) {
        offer = i;
        break;
      }
    for (;;) {
      std::string answer = NumberText(offer), key;
      InputChoice(sh(), ScreenRow(Count() + 1), 4, 0, answer, key);
      // Tested before the answer is read, so whatever was typed with Esc or "?" is dropped.
      if (key == sh().keys.KeyEsc || key == sh().keys.KeyHelp) return key;
      PrintIn(sh(), 20, 2, t, first);
      PrintIn(sh(), 22, 9, p, second);
      ClearLine(sh(), 24);
      const int layer = RoundToInteger(ReadNumber(answer));
      // The number of layers in the model is tested first: with 4 layers, a 7 gets this message,
      // while a 0 gets the one about 1 to 5.
      if (layer > d.problem.NumLayers) {
        WarningSound(sh());
        ClearLine(sh(), 20);
        PrintAlert(20, 3, "Layer number exceeds number of layers shown on T-D Plot!  Please try again.");
      } else if (layer < 1 || layer > kLayerLimit) {
        ErrorSound(sh());
        ClearLine(sh(), 20);
        PrintAlert(20, 8, " Layer number must be between 1 and 5.  Please try again! ", 12);
      } else if (Listed(layer)) {
        WarningSound(sh());
        ClearLine(sh(), 20);
        PrintAlert(20, 6, " There is already a Velocity Override for Layer" + SignedNumberText(layer) +
                              ".  Please try again! ");
      } else {
        // Zero marks the velocity as present but not yet filled in, unlike kNoValue. TryLeave will
        // not let the screen close until spread 1 has a Vv above 0 for this layer.
        d.problem.Vv(1, layer) = 0;
        d.problem.Vh(1, layer) = kNoValue;
        newLayer = layer;
        return "";
      }
    }
  }

  // Del: removes the override of the chosen row's layer after a Y.
  // Returns the key that abandoned it (Esc or "?"), else an empty text.
  std::string Delete() {
    const KeyTexts& k = sh().keys;
    PrintIn(sh(), 20, 4, &ScreenItems::ColorPrompt,
            "To delete an Override Layer put cursor on Layer No., then press Del again.");
    ClearLine(sh(), 22);
    PrintIn(sh(), 22, 2, &ScreenItems::ColorText,
            "Vel Override for that layer will be deleted; ZELx will use computed velocity.");
    ClearLine(sh(), 24);
    PrintIn(sh(), 24, 19, &ScreenItems::ColorPrompt, "Press Esc or ? to abort this `Del' procedure.");
    for (;;) {
      // Taken before the key is handled, so the row being left can be repainted without its bar at
      // the end of the loop, when row may already point elsewhere.
      const std::string digit = NumberText(layers[row - 1]);
      PrintBar(sh(), ScreenRow(row), 5, digit);
      ShowTextCursor(sh(), ScreenRow(row), 5);
      std::string key;
      WaitKey(key);
      const int before = row;
      if (key == k.KeyUp) {
        row = std::max(1, row - 1);
      } else if (key == k.KeyDown) {
        row = std::min(Count(), row + 1);
      } else if (key == k.KeyPgUp || key == k.KeyHome) {
        row = 1;
      } else if (key == k.KeyPgDn || key == k.KeyEnd) {
        row = Count();
      } else if (key == k.KeyEsc || key == k.KeyHelp) {
        PrintIn(sh(), ScreenRow(row), 5, &ScreenItems::ColorText, digit);
        return key;
      } else if (key == k.KeyDel) {
        // The layer comes from the row the bar is on now, which may differ from the row where Del
        // was first pressed.
        const int layer = layers[row - 1];
        ClearLine(sh(), 24);
        PrintIn(sh(), 24, 6, &ScreenItems::ColorPrompt,
                "Are you sure you want to delete Vel Override for Layer" + SignedNumberText(layer) +
                    "? (Y/N):");
        // The answer starts as No, so a deletion takes a deliberate Yes.
        std::string answer = sh().text.AnswerNo, end;
        InputChoice(sh(), 24, 70, 1, answer, end);
        if (answer == sh().text.AnswerYes) {
          // Clears the layer up to kSpreadLimit, not just the spreads in use, so no velocity of it
          // remains in a spread that is added later.
          for (int s = 1; s <= kSpreadLimit; ++s) d.problem.Vv(s, layer) = d.problem.Vh(s, layer) = kNoValue;
          row = 1;
        }
        // Yes and No both end here with an empty text. The caller redraws the page in either case,
        // and Rebuild then reads the list from the velocities.
        return "";
      } else {
        Peep(sh());
      }
      if (row != before) PrintIn(sh(), ScreenRow(before), 5, &ScreenItems::ColorText, digit);
    }
  }

  // Esc: every listed layer needs a Vv above 0 in spread 1.
  Next TryLeave() {
    // Stops at the first layer without a usable Vv and moves the cursor to that very cell: its
    // row, spread 1, field Vv. Returning kEdit leaves the message on row 22 while the user types.
    for (int r = 1; r <= Count(); ++r) {
      const int layer = layers[r - 1];
      if (d.problem.Vv(1, layer) > 0) continue;
      ErrorSound(sh());
      ClearLine(sh(), 20);
      ClearLine(sh(), 22);
      ClearLine(sh(), 24);
      PrintAlert(22, 3, " You must assign a non-zero Vv to Spread 1, Layer" + sh().GeoNumberText(layer) +
                            ", or delete the override. ");
      row = r;
      d.SpreadIndex = 1;
      field = 0;
      return Next::kEdit;
    }
    Rebuild();
    return Next::kLeave;
  }

  // An Ins or Del abandoned with Esc or "?": that key acts as on the table.
  Next AfterAbandon(const std::string& key) {
    // Esc goes through the same check as on the table, so abandoning an insertion does not get
    // past a missing Vv. Help has cleared the screen, hence the full draw after it.
    if (key == sh().keys.KeyEsc) return Count() == 0 ? Next::kLeave : TryLeave();
    Help();
    return Next::kFullDraw;
  }

  // The page without overrides: only "?", Ins and Esc.
  Next EmptyPage() {
    PrintIn(sh(), 20, 16, &ScreenItems::ColorPrompt, "There are no Velocity Overrides in this data set.");
    ClearLine(sh(), 22);
    PrintIn(sh(), 22, 17, &ScreenItems::ColorText, "To add a Vel Override Layer press the Ins key.");
    for (;;) {
      std::string key;
      WaitKey(key);
      if (key == sh().keys.KeyHelp) {
        Help();
        return Next::kFullDraw;
      }
      // With no layer listed there is nothing to check, so Esc leaves at once without TryLeave.
      if (key == sh().keys.KeyEsc) return Next::kLeave;
      if (key == sh().keys.KeyIns) {
        const std::string abandoned = Insert();
        // The comma expression shows the help page first and then yields kFullDraw.
        if (!abandoned.empty()) return abandoned == sh().keys.KeyEsc ? Next::kLeave : (Help(), Next::kFullDraw);
        Headings();
        return Next::kTable;
      }
      Peep(sh());
    }
  }

  // Edits the current field once and acts on its key.
  Next EditField() {
    const KeyTexts& k = sh().keys;
    const int s = d.SpreadIndex;
    const int layer = layers[row - 1];
    // Refers to the cell being edited and stays with it when row, field or spread change further
    // down.
    real& held = Velocity(s, field, layer);
    const int right = Right(s, field);
    // Blanks the old number by printing spaces in background on background, so the edit starts on
    // an empty cell.
    PrintAt(ScreenRow(row), right - 6, sh().screen.ColorBack, sh().screen.ColorBack, std::string(6, ' '));
    // A missing velocity is offered as 0 with leading blanks, and a negative one without its sign.
    // Neither is written back unless the text changes, so passing over the cell keeps what is
    // held.
    const std::string offered = held == kNoValue ? "   0" : NumberText(std::fabs(held));
    std::string text = offered, key;
    real value = static_cast<real>(ReadNumber(text));
    EditNumber(sh(), ScreenRow(row), right, 6, 0, value, text, key);
    ClearLine(sh(), 22);
    if (text != offered) {
      // The key that ended a refused entry is ignored. The message stays up during the next edit,
      // since row 22 is cleared only after EditNumber returns.
      if (value < 0 || value > kTopVelocity) {
        ErrorSound(sh());
        PrintAlert(22, 12, " Velocity must be between 0 and 50,000.  Please try again. ");
        return Next::kEdit;
      }
      // Typing 0 into a blank cell leaves it blank instead of storing a zero; 0 typed over an
      // existing velocity, such as 5200, is stored.
      if (!(value == 0 && held == kNoValue)) held = value;
    }
    // Comes before the key is handled, so that messages printed below by Ins or Esc are not wiped
    // in the same pass.
    BottomHints();
    // Captures row by reference, so it has to run before a branch changes row; otherwise the
    // velocity would be painted on the new row.
    auto redrawLeft = [&] { PrintIn(sh(), ScreenRow(row), right - 6, &ScreenItems::ColorText, Cell(held)); };
    const int last = d.problem.NumSpreads;
    if (key == k.KeyRight || key == k.KeyEnter) {
      redrawLeft();
      // Steps from Vv to Vh and then to the Vv of the next spread; on the Vh of the last spread
      // the cursor stays. Left runs the same path backwards.
      if (field == 0) field = 1;
      else if (s < last) { d.SpreadIndex = static_cast<int16>(s + 1); field = 0; }
    } else if (key == k.KeyLeft) {
      redrawLeft();
      if (field == 1) field = 0;
      else if (s > 1) { d.SpreadIndex = static_cast<int16>(s - 1); field = 1; }
    } else if (key == k.KeyUp) {
      redrawLeft();
      row = std::max(1, row - 1);
    } else if (key == k.KeyDown) {
      redrawLeft();
      row = std::min(Count(), row + 1);
    } else if (key == k.KeyPgUp) {
      redrawLeft();
      row = 1;
    } else if (key == k.KeyPgDn) {
      redrawLeft();
      row = Count();
    } else if (key == k.KeyHome) {
      redrawLeft();
      d.SpreadIndex = 1;
      field = 0;
    } else if (key == k.KeyEnd) {
      redrawLeft();
      d.SpreadIndex = static_cast<int16>(last);
      field = 1;
    } else if (key == k.KeyHelp) {
      Help();
      return Next::kFullDraw;
    } else if (key == k.KeyIns) {
      redrawLeft();
      bool free = false;
      // Insertion needs at least one layer of the model without an override. Without this test
      // Insert would ask for a number it then refuses every time, leaving Esc or "?" as the only
      // way out.
      for (int l = 1; l <= d.problem.NumLayers; ++l) free = free || !Listed(l);
      if (!free) {
        Peep(sh());
        PrintIn(sh(), 20, 9, &ScreenItems::ColorPrompt,
                "There is a Vel Override for every layer shown on the T-D Plot.");
        PrintIn(sh(), 22, 1, &ScreenItems::ColorText,
                "You must add another layer on the T-D Plot before you can insert a Vel Override.");
        return Next::kEdit;
      }
      const std::string abandoned = Insert();
      if (!abandoned.empty()) return AfterAbandon(abandoned);
      Headings();
      // Goes through the table step so that Rebuild picks up the new layer and moves the cursor to
      // it.
      return Next::kTable;
    } else if (key == k.KeyDel) {
      redrawLeft();
      const std::string abandoned = Delete();
      if (!abandoned.empty()) return AfterAbandon(abandoned);
      // Needs the full page, because Delete has written over rows 20 to 24 and may have shortened
      // the table.
      return Next::kFullDraw;
    } else if (key == k.KeyEsc) {
      redrawLeft();
      return TryLeave();
    } else {
      Peep(sh());
    }
    return Next::kEdit;
  }

  void Run() {
    d.SpreadIndex = 1;
    Next next = Next::kFullDraw;
    for (;;) {
      if (next == Next::kLeave) return;
      if (next == Next::kFullDraw) {
        FullDraw();
        Headings();
        next = Next::kTable;
      }
      // Also reached straight after a full draw, which sets next to kTable above. The list is
      // rebuilt before anything is drawn from it.
      if (next == Next::kTable) {
        Rebuild();
        if (Count() == 0) {
          next = EmptyPage();
          continue;
        }
        for (int r = 1; r <= Count(); ++r) DrawRow(r);
        // Clears the rows below the list, up to the five the table can hold, so that nothing of a
        // longer list stays behind.
        for (int r = Count() + 1; r <= 5; ++r) ClearLine(sh(), ScreenRow(r));
        // Each table step puts the cursor on Vv of spread 1, while the row is the one Rebuild
        // settled on.
        d.SpreadIndex = 1;
        field = 0;
      }
      next = EditField();
    }
  }
};

}  // namespace

void EditVelOverrides(EditorData& d) {
  // The list starts empty and is filled by the first table step in Run, before any row is read
  // from it.
  OverrideScreen screen{d, {}};
  screen.Run();
}

}  // namespace zel::editor
