// The stages of one problem, in the order the problem loop runs them, and
// the entry points that the run control, the refractor analysis and the
// ray tracing call across their folders.
#pragma once

#include "interpretation/run/model.h"

namespace zel {

// --- Run control and data input (interpretation/run) ---

// The whole run: welcome text, then one problem per data file until a
// blank name. Returns the process exit status (0 normal, 1 input error).
// Needs m.io.console, m.io.clock and m.io.files set (and m.io.argv for a
// blank printer-file name). A RunAbort thrown by any stage ends the run
// here: its message is written to the screen whole, as one line (no
// carriage-control position), the printer file written so far is flushed
// and closed, and its status is returned. End of input at the data-file
// prompt is a normal end (status 0); at any other prompt it is RunAbort 1.
int MainProgram(Model& m);

// Reads the open data file into the data model with every check and
// prints the input tables as it goes. Reads m.run.DataText from
// m.run.DataPos (a line ends with LF or CR LF), counting lines in
// m.run.DataLine. It ends in one of four ways:
//  - every record read: m.run.TitleEnd and m.run.ReadFailed are false and
//    the problem goes on with PrepareGeometry;
//  - the title begins "end": m.run.TitleEnd is true, nothing was written;
//    the loop takes the restart point without a message;
//  - a check failed (SP or geophone out of order, wrong spread letter on a
//    Conventional SP line, geophone out of place, or a count the data model
//    cannot hold, for which the reader has already written one line naming
//    the data-file line): m.run.ReadFailed is true; the loop writes the
//    read-error exit (" Error reading data file. Program terminated." with
//    its empty lines, screen and printer file) and takes the restart point;
//  - a number that cannot be read, or a file that ends early: throws
//    RunAbort(1, message) naming the file, the line and the field.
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
// Delay-time first approximation of boundary 1. A spread without a
// critical refraction (V2 <= V1) ends it through VelocityInversionStop with
// StopAnalysis 'y'; the caller then must not go on with RemoveLayer1.
void FirstApproximation(Model& m);
// Rebuild of boundary 1 and removal of layer 1 from the arrival times. Ends
// in one state: StopAnalysis 'y' (FILLIN failed, or ExitNumber <= 2 after
// the removal), ResumeRayTrace 'y' with Layer1Pass + 1, RayPass =
// Layer1Pass + 1, CurBoundary 1, CurLayer 2 (boundary 1 to the ray
// tracing again), or neither flag (go on with layer 3). IterateFlag is left
// to the refractor analysis.
void RemoveLayer1(Model& m);
// Completes boundary `boundary` below every geophone and SP; sets it to 0
// when no spread had a defined geophone.
void FILLIN(Model& m, int16& boundary);

// --- Ray tracing, result tables and printer plots (interpretation/raytrace) ---

// Ray-tracing passes, boundary by boundary, then the result tables.
// Every return sets one flag: IterateFlag 'y' after a pass on the base of
// layer 1 handed over with ResumeRayTrace 'y' (which it resets to 'n'), or
// StopAnalysis 'y' (velocity inversion, FILLIN without a depth point, or
// after PrintResultTables, which sets it too; setting it twice is harmless).
void TraceDepthModel(Model& m);
// Ray end points, depths and elevations, velocities; the depth-plot question
// and the depth plot. Ends the problem: sets StopAnalysis to 'y' itself, so
// TraceDepthModel returns straight after calling it.
void PrintResultTables(Model& m);
// Time-distance printer plot of the kind TdPlotType names.
void PlotTimeDistance(Model& m);
// Depth printer plot of the boundaries and ray end points.
void PlotDepthSection(Model& m);

}  // namespace zel
