// The shots of one pick-file import as plain values: ordered by shot
// location, given free SP symbols, compared with each other by majority
// (geophone count, spacing, line name) and with the data set's units,
// reversed one by one, and merged with the spread's SPs in X-Loc order.
#pragma once

#include <string>
#include <vector>

#include "interactive/data_set.h"
#include "interactive/pik/pik_file.h"

namespace zel::interactive {

struct PikShot {
  std::string Name;      // the file's name as picked
  PikFile File;          // as read; SpLoc and the times change when reversed
  std::string Symbol;    // the SP symbol it will take
  bool Reversed = false;
  // The table's difference marks.
  bool MarkLineNo = false, MarkNumGeos = false, MarkSpacing = false, MarkUnits = false;
};

// The shot's file name as the import's lists show it: right-aligned in
// its 12 columns, a longer name shortened at its start.
std::string ShownShotName(const std::string& name);

// Whether a units text means feet (" ft"); any other text means metres.
bool UnitsInFeet(const std::string& units);

// Shots in ascending order of shot location; equal locations keep the
// order they were read in. Everything of a shot moves with it.
void OrderShots(std::vector<PikShot>& shots);

// Each shot in turn takes the first of the letters A..G that neither an SP
// of spread s nor an earlier shot uses.
void GiveSymbols(std::vector<PikShot>& shots, const EditorData& d, int s);

struct ShotComparison {
  bool warning = false;  // some shot is marked
  int numGeos = 0;       // the geophone count most shots share (the first shot's on a tie)
};

// Marks the shots that differ from the majority in geophone count, spacing
// (compared exactly) or line name, and every shot whose distance unit is
// not the data set's (unitLabel): their locations would be taken in the
// wrong unit.
ShotComparison CompareShots(std::vector<PikShot>& shots, const std::string& unitLabel);

// Reverses the shot's direction over its own geophone lines: the times of
// lines j and n + 1 - j change places (the middle one of an odd n stays)
// and the shot location x becomes GeoLoc(1) - x + GeoLoc(n). Twice
// restores the shot.
void ReverseShot(PikShot& shot);

// A pick as the data file holds it: the time field has five columns, so a
// pick of 100 ms or more to the hundredth is taken to the tenth (117.71
// gives 117.7), as the file will be written and interpreted; a pick the
// field holds with `decimals` decimals is taken as it is.
real PickAsFileHoldsIt(real time, int decimals);

// The shots added to spread s as new SPs, all SPs in X-Loc order (an
// existing SP before an imported one at the same X-Loc), each existing SP
// keeping everything of its own (end-SP mark included); an imported SP has
// its shot location, the ground elevation there (GroundElevationAtSp, as
// zelnu offers it), zeros for Y-Loc, depth, uphole and fudge time, no
// end-SP mark, the shot's time decimals, the times of geophones
// 1..NumGeos (0 where the file has no line) and no layers. The display
// lines of the spread are rebuilt. False, and nothing changed, when the
// spread would hold more than 7 SPs.
bool MergeShots(EditorData& d, int s, const std::vector<PikShot>& shots);

}  // namespace zel::interactive
