// The offer of an extra geophone standing for an end geophone moved in
// toward the spread while its end shot was fired.
#include <algorithm>
#include <cmath>

#include "interactive/helpers.h"
#include "interactive/number_text.h"
#include "interactive/services/screen_services.h"
#include "input/arrival_times.h"
#include "input/input_helpers.h"

namespace zel::input {
namespace {

// A geophone's place taken by another (location, elevation, every SP's time).
void CopyGeophone(SpreadItems& sp, int s, int from, int to) {
  sp.GeoXLoc(to, s) = sp.GeoXLoc(from, s);
  sp.GeoYLoc(to, s) = sp.GeoYLoc(from, s);
  sp.GeoElev(to, s) = sp.GeoElev(from, s);
  for (int k = 1; k <= kSpLimit; ++k) sp.ArrivalTime(to, k, s) = sp.ArrivalTime(from, k, s);
}

// The distance the end geophone was moved, 0..spacing, asked on `row`.
real AskDistance(InputData& d, int row, int column, const std::string& question, real spacing) {
  const interactive::ScreenItems& c = d.shared.screen;
  for (;;) {
    interactive::PrintAt(row, column, c.ColorPrompt, c.ColorBack, question);
    real distance = static_cast<real>(std::trunc(spacing * 10 / 2 + 0.499) / 10);
    const int at = 67 + static_cast<int>(interactive::SignedNumberText(distance).size());
    interactive::PrintAt(row, at, c.ColorPrompt, c.ColorBack, d.shared.UnitLabel);
    std::string key;
    EditNumber(d.shared, row, 67, distance, key);
    interactive::ClearLine(d.shared, 24);
    if (distance >= 0 && distance <= spacing) return distance;
    interactive::ErrorSound(d.shared);
    interactive::PrintAt(24, 11, 15, 0,
                    " Distance must be in the range 0 to" + interactive::SignedNumberText(spacing) +
                        ". Please try again. ");
    interactive::ClearLine(d.shared, row);
  }
}

}  // namespace

void OfferEndGeophones(InputData& d) {
  const int s = d.SpreadIndex;
  SpreadItems& sp = d.spreads;
  const InputSpreads& own = d.inputSpreads;
  const interactive::ScreenItems& c = d.shared.screen;
  interactive::ClearScreen(d.shared);
  const int n = sp.NumGeos(s);
  if (sp.NumSps(s) <= 1 || (own.LeftEndSp(s) == 0 && own.RightEndSp(s) == 0) || n < 2 || n >= kGeoLimit) {
    interactive::ClearScreen(d.shared);
    return;
  }
  const interactive::BackPrinter print{c};
  print(2, 26, c.ColorHeading, "AN OLD SEISMIC REFRACTION TRICK");
  print(4, 5, c.ColorText, "Some geophysicists like to put the End Shots at the same location as the");
  print(5, 6, c.ColorText, "End Geophones in order to get good reciprocal times for the End Shots.");
  print(7, 32, c.ColorHeading, "BUT IF YOU DO THIS");
  print(9, 3, c.ColorText, "Before you shoot the End Shot, you usually move the End Geophone temporarily");
  print(10, 3, c.ColorText, "away from the Shot and in toward the next geophone, so it won't get blasted!");
  print(13, 9, c.ColorHint, "If you use this trick, ZELNU can insert an additional geophone to");
  print(14, 10, c.ColorHint, "represent the temporary position of each relocated End Geophone.");
  DrawFrame(112, kFrameSingle, 112, 0, 15, 32, 17, 48);
  interactive::PrintAt(16, 34, c.ColorHeading, c.ColorBack,
                  "Spread   of" + interactive::SignedNumberText(d.problem.NumSpreads));
  interactive::PrintAt(16, 41, c.ColorPrompt, c.ColorBack, std::to_string(s));
  const std::string sym = sp.SpreadSymbol(s);
  print(18, 5, c.ColorPrompt, "SPREAD " + sym + ": Do you want ZELNU to insert additional geophone(s)? (Y/N):");
  std::string answer = "N", key;
  input::InputChoice(d.shared, 18, 73, 1, answer, key);
  if (answer != d.shared.text.AnswerYes) {
    interactive::ClearScreen(d.shared);
    return;
  }
  const real d1 = std::fabs(sp.GeoXLoc(2, s) - sp.GeoXLoc(1, s));
  const real dN = std::fabs(sp.GeoXLoc(n, s) - sp.GeoXLoc(n - 1, s));
  const std::string question = "SPREAD " + sym + ": Left End, Right End, or Both? (L,R,B):";
  for (;;) {
    interactive::ClearLine(d.shared, 18);
    print(18, 10, c.ColorPrompt, question);
    answer = own.LeftEndSp(s) == 0 ? "R" : own.RightEndSp(s) == 0 ? "L" : "B";
    input::InputChoice(d.shared, 18, 58, 0, answer, key);
    print(18, 10, c.ColorText, question);
    if (answer == "L" || answer == "R" || answer == "B") break;
    interactive::Peep(d.shared);
  }
  bool leftDone = false;
  if (answer != "R") {
    if (own.LeftEndSp(s) == 0) {
      interactive::ErrorSound(d.shared);
      interactive::PrintAt(24, 21, 15, 0, " Sorry, there is no Left End Shotpoint! ");
    } else {
      const real distance = AskDistance(d, 20, 11, "LEFT END:  How far did you move Geo  #1 toward Geo  #2?", d1);
      const int m = ++sp.NumGeos(s);
      for (int g = m; g >= 3; --g) CopyGeophone(sp, s, g - 1, g);
      for (int k = 1; k <= kSpLimit; ++k) sp.ArrivalTime(2, k, s) = 0;
      const int e = own.LeftEndSp(s);
      sp.ArrivalTime(2, e, s) = sp.ArrivalTime(1, e, s);
      sp.ArrivalTime(1, e, s) = 0;
      sp.GeoXLoc(2, s) = sp.GeoXLoc(1, s) + distance;
      sp.GeoYLoc(2, s) = sp.GeoYLoc(3, s);
      sp.GeoElev(2, s) = (sp.GeoElev(1, s) + sp.GeoElev(3, s)) / 2;
      leftDone = true;
    }
  }
  if (answer != "L" && sp.NumGeos(s) < kGeoLimit) {
    if (own.RightEndSp(s) == 0) {
      interactive::ErrorSound(d.shared);
      interactive::PrintAt(24, 7, 15, 0, " Sorry, there is no Right End Shotpoint! Press any key to continue. ");
      interactive::WaitKey(key);
    } else {
      if (leftDone) print(20, 11, c.ColorText, "LEFT END:  How far did you move Geo  #1 toward Geo  #2?");
      const real distance = AskDistance(
          d, 22, 10,
          "RIGHT END:  How far did you move Geo #" + std::to_string(n) + " toward Geo #" + std::to_string(n - 1) + "?",
          dN);
      const int m = ++sp.NumGeos(s);
      CopyGeophone(sp, s, m - 1, m);
      for (int k = 1; k <= kSpLimit; ++k) sp.ArrivalTime(m - 1, k, s) = 0;
      const int e = own.RightEndSp(s);
      sp.ArrivalTime(m - 1, e, s) = sp.ArrivalTime(m, e, s);
      sp.ArrivalTime(m, e, s) = 0;
      sp.GeoXLoc(m - 1, s) = sp.GeoXLoc(m, s) - distance;
      sp.GeoYLoc(m - 1, s) = sp.GeoYLoc(m - 2, s);
      sp.GeoElev(m - 1, s) = (sp.GeoElev(m, s) + sp.GeoElev(m - 2, s)) / 2;
    }
  }
  interactive::ClearScreen(d.shared);
}

}  // namespace zel::input
