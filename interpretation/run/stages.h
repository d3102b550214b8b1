// The stages of one problem, in the order the problem loop runs them, and
// the entry points that the run control, the refractor analysis and the
// ray tracing call across their folders.
#pragma once

#include "interpretation/run/model.h"

namespace zel {

// --- Run control and data input (interpretation/run) ---

// The whole run: welcome text, then one problem per data file until a
// blank name. Returns the process exit status (0 normal, 1 input error).
int MainProgram(Model& m);

// Reads the open data file into the data model with every check and
// prints the input tables as it goes.
void LoadProblem(Model& m);

// X-shift and slope correction of the X-Locs.
void PrepareGeometry(Model& m);
// Layer-1 velocity from the direct arrivals; completes the override velocities.
void Layer1Velocity(Model& m);
// Offsets, plot distances, end SPs and plot limits.
void SetupPlotScales(Model& m);
// Datum line and datum-corrected arrival times.
void CorrectToDatum(Model& m);
// Alternates the refractor analysis and the ray tracing until StopAnalysis.
void DepthModelLoop(Model& m);

// --- Velocity analysis and first depth model (interpretation/analysis) ---

// Layer velocities, phantoming, first approximation and layer-1 removal.
void AnalyzeRefractors(Model& m);
// Delay-time first approximation of boundary 1.
void FirstApproximation(Model& m);
// Rebuild of boundary 1 and removal of layer 1 from the arrival times.
void RemoveLayer1(Model& m);
// Completes boundary `boundary` below every geophone and SP; sets it to 0
// when no spread had a defined geophone.
void FILLIN(Model& m, int16& boundary);

// --- Ray tracing, result tables and printer plots (interpretation/raytrace) ---

// Ray-tracing passes, boundary by boundary, then the result tables.
void TraceDepthModel(Model& m);
// Ray end points, depths and elevations, velocities; the depth-plot question.
void PrintResultTables(Model& m);
// Time-distance printer plot of the kind TdPlotType names.
void PlotTimeDistance(Model& m);
// Depth printer plot of the boundaries and ray end points.
void PlotDepthSection(Model& m);

}  // namespace zel
