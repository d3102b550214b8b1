// The input tables: what the data-file reader has read, written to the
// printer file (up to 131 columns) and to the screen (80 columns) at fixed
// points of the reading. LoadProblem calls these in the order of the file.
#pragma once

#include "interpretation/run/model.h"

namespace zel {

// Report header and problem-control table, printer file then screen; the
// exit number is shown with its sign. Adds nothing to LineCount.
void PrintProblemControl(Model& m);

// Headings of the velocity-override table (per second), both sinks.
void PrintOverrideHeadings(Model& m);
// One override record's line: layer m.Layer, velocities per second as read.
void PrintOverrideLine(Model& m);

// Clears ShowTables and, with the screen on, asks whether the shotpoint and
// geophone tables go to the screen (Enter shows them); LineCount := 0.
void AskShowTables(Model& m);

// Heading of spread s's shotpoint table; LineCount + 6, may pause.
void PrintSpreadHeading(Model& m, int s);
// Table line of SP sp of spread s, with the End SP mark m.EndSp as read
// (length unit, ms); LineCount + 1, may pause.
void PrintSpLine(Model& m, int sp, int s);
// Heading of spread s's arrival-time table; LineCount + 5.
void PrintArrivalHeading(Model& m, int s);
// Table line of geophone g of spread s: position (length unit) and every
// SP's time plus fudge time (ms) and layer; LineCount + 1, may pause.
void PrintGeoLine(Model& m, int g, int s);
// Closing count of a spread's tables; LineCount + 3, may pause.
void CloseSpreadTables(Model& m);

}  // namespace zel
