// The interpretation program's data model: every value of one problem that
// outlives a single routine call, in named blocks of fixed size.
//
// Glossary used throughout the interpretation code:
//   g geophone (1..50), p shotpoint or SP (1..7), s spread (1..5),
//   l layer (1..5), b boundary (1..4; boundary b is the base of layer b),
//   side 1 = arrivals right of the SP (increasing X), side 2 = left of it.
//   Distances and elevations are in the survey's length unit (ft or m),
//   times in ms, velocities in length unit per ms (the data file and the
//   reports use length unit per second).
//   V1, V2: velocities of the layers above and below the boundary in hand;
//   ic: critical angle, sin ic = V1/V2.
//   Layer term: thickness of a layer below a point divided by its vertical
//   velocity, ms; 0 means not yet known, as does a boundary elevation of 0.
//   End point: where the ray of an arrival leaves (geophone side) or enters
//   (SP side) the boundary in hand.
//   Offset: SP-to-geophone distance.
//
// Reals are 32-bit and counts and flags 16-bit, as the reports rely on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "datafile/data_file.h"
#include "interpretation/run/fixed_array.h"
#include "interpretation/run/run_io.h"

namespace zel {

// The number types and capacities of the suite's data file.
using datafile::int16;
using datafile::kGeoLimit;
using datafile::kLayerLimit;
using datafile::kSpLimit;
using datafile::kSpreadLimit;
using datafile::real;

inline constexpr int kBoundaryLimit = 4;
inline constexpr int kSides = 2;
inline constexpr int kNameLength = 32;
inline constexpr int kTitleLength = datafile::kTitleColumns;  // what is read of the title line
inline constexpr int kPrinterPlotWidth = 103;
inline constexpr int kScreenPlotWidth = 53;
inline constexpr real kSentinel = 999999.0f;

constexpr int G = kGeoLimit, P = kSpLimit, S = kSpreadLimit, L = kLayerLimit,
              B = kBoundaryLimit, D = kSides;

// A fixed text of N blanks.
template <int N>
constexpr FixedText<N> BlankText() {
  FixedText<N> text;
  text.c.fill(' ');
  return text;
}

struct RunFiles {
  static constexpr FixedText<kNameLength> BlankName = BlankText<kNameLength>();
  FixedText<kNameLength> InputFileName;
  FixedText<kNameLength> PrintFileName;
  // The letters of the dialogue's answers and the on values of the switches.
  static constexpr char LetterB = 'b';
  static constexpr char LetterC = 'c';
  char DataFormat = 0;  // 'c' Conventional, 't' Free-Field
  static constexpr char LetterP = 'p';
  static constexpr char LetterT = 't';
  static constexpr char LetterX = 'x';
  char OutputType = 0;  // 'p' printer file, 'b' both, 't' screen
};

struct OutputSwitches {
  char ScreenOn = 0;
  char PrinterOn = 0;
  char ShowVelocityTables = 0;
  char ShowTables = 0;
  char PauseOn = 0;
  char ScreenOutput = 0;
  int16 LineCount = 0;
};

struct StopFlags {
  char StopAnalysis = 0;
  char ResumeRayTrace = 0;
};

struct IterateFlagBlock {
  char IterateFlag = 0;
};

struct ControlInts {
  int16 Side = 0;
  static constexpr int16 FirstLayer = 1;  // the source layer of geophone rays
  int16 OverrideAssigned = 0;
  int16 RayPass = 0;
  int16 ExitNumber = 0;
  int16 XTrue = 0;
  static constexpr int16 NoGeophone = 0;  // the geophone of an SP's trace rows
  int16 CurSp = 0;
  int16 FirstSp = 0;
  int16 EndSp = 0;
  int16 CurNumSps = 0;
  int16 CurGeo = 0;
  int16 CurNumGeos = 0;
  int16 GeoNumber = 0;
  int16 Layer = 0;
  int16 CurBoundary = 0;
  int16 CurLayer = 0;
  int16 CurSpread = 0;
  int16 NegativeExit = 0;
  int16 NumVelOverrides = 0;
};

struct TextConsts {
  static constexpr char BlankChar = ' ';
  static constexpr char QuestionMark = '?';
  FixedText<kPrinterPlotWidth> PrinterPlotLine;
  FixedText<kScreenPlotWidth> ScreenPlotLine;
  static constexpr FixedText<7> PlotSymbols{{':', '+', '#', '-', 's', '*', '>'}};
  static constexpr FixedText<kLayerLimit> LayerDigits{{'1', '2', '3', '4', '5'}};
  FixedText<kTitleLength> Title;
  FixedText<3> UnitLabel;
};

struct SpreadCounts {
  int16 NumSpreads = 0;
  Table<int16, S> NumSps;
  Table<int16, S> NumGeos;
};

struct SpreadSymbols {
  Table<char, S> SpreadSymbol;
  Table<char, P, S> SpSymbol;
};

struct ShotpointData {
  Table<int16, S> LeftEndSp;
  Table<int16, S> RightEndSp;
  Table<real, P, S, L - 1> SpLayerTime;
  Table<real, P, S, B> SpBoundaryElev;
  Table<real, P, S> SpXLoc;
  Table<real, P, S> SpElev;
  Table<int16, P, S> SpSourceLayer;
};

struct Elevations {
  Table<real, G, S> GeoElev;
  Table<real, P, S> ShotElev;
};

struct GeophoneData {
  Table<real, G, S> GeoXLoc;
  Table<real, G, S, B> GeoBoundaryElev;
  real Slope = 0;
  int16 LDip = 0;
};

struct ArrivalTimes {
  Table<real, G, P, S> ArrivalTime;
  Table<real, G, P, S> UncorrectedTime;
  Table<real, G> FitDistance;
};

struct LayerCodes {
  Table<int16, G, P, S> LayerNo;
};

struct LayerVelocities {
  Table<real, S, L> Vv;
  Table<real, S, L> Vh;
};

struct LayerTimes {
  Table<real, G, S, L - 1> GeoLayerTime;
  int16 OffSP = 0;
};

struct Offsets {
  Table<int16, P, S> GeoLeftOfSp;
  Table<int16, P, S> GeoRightOfSp;
  Table<real, G, P, S> Offset;
};

struct PlotSetup {
  int16 NumLayers = 0;
  int16 NumBoundaries = 0;
  Table<real, G, P, S> PlotDistance;
  real TimeScale = 0;
  real HorizScale = 0;
  real HalfHorizScale = 0;
  real ElevScale = 0;
  real PlotXMin = 0;
  real PlotXMax = 0;
  int16 TdPlotType = 0;
};

struct RayControl {
  real BLim = 0;
  int16 Trace = 0;
  real TanCriticalAngle = 0;
};

struct RegressionResults {
  Table<real, L> RegressionVelocity;
  Table<real, L> RegressionPoints;
};

struct HobsonOvertonResults {
  Table<real, L> HobsonOvertonVelocity;
  Table<real, L> HobsonOvertonPoints;
};

struct RayEndPoints {
  Table<real, G, P, S> EndPointX;
  Table<real, G, P, S> EndPointElev;
  Table<real, P, S, B, D> SpEndPointX;
  Table<real, P, S, B, D> SpEndPointElev;
};

struct EndPointMarks {
  Table<char, G, P, S> ArrivalMark;
  Table<char, P, S, B, D> SpPointMark;
};

// The remaining input values and work values of the problem that
// InitProblem leaves as the previous problem left them.
struct ModelWork {
  real Intcpt = 0;
  static constexpr real Sentinel = kSentinel;
  Table<real, S> SpreadDip;
  real DeltaX = 0;
  real MeanElev = 0;
  real Datum1Elev = 0;
  real Datum2Elev = 0;
  Table<real, G, S> GeoDatumElev;
  Table<real, G> WindowMeanElev;
  real PointCount = 0;
  real CountAll = 0;
  real CountSpread = 0;
  real CountSp = 0;
  real SumAll = 0;
  real SumSpread = 0;
  real SumSp = 0;
  real TLim = 0;
  Table<real, P> SpDatumCorr;
  real UpperVelocity = 0;
  real MeanX = 0;
  real Datum1XLoc = 0;
  real Datum2XLoc = 0;
  real LastXLoc = 0;
  Table<real, G, S> GeoYLoc;
  Table<real, B> BoundaryDepth;
  Table<real, P> SpEndPointDepth;
  Table<real, G, P> GeoEndPointDepth;
};

// The per-SP input tables and the work tables of the datum correction and
// the depth model, cleared before each problem.
struct WorkTables {
  Table<real, P> SpDirectVelocity;
  Table<real, 4> RayScratch;
  Table<real, P, S> SpDatumElev;
  Table<real, G, S, D> GeoRayElev;
  Table<real, G, D> GeoDatumY;
  Table<real, G, D> GeoSideElev;
  Table<real, P, S, D> SpRayElev;
  Table<real, G, S> CorrectedGeoXLoc;
  Table<real, G, S, D> GeoRayX;
  Table<real, G, D> GeoSideX;
  Table<real, G> WindowMeanX;
  Table<real, P, S, D> SpRayX;
  Table<real, G, D> GeoDatumTime;
  Table<real, P, S> FudgeTime;
  Table<real, G, S, D> GeoRayTime;
  Table<real, G, P, S> GeoUpperTime;
  Table<real, G, D> GeoSideTime;
  Table<real, P, S, D> SpRayTime;
  Table<real, P, S> UpholeTime;
  Table<real, G> GeoDatumCorr;
  Table<real, G, P, S> DirectVelocity;
  Table<real, G, D> GeoDatumDistance;
  Table<real, G, D> GeoDatumX;
  Table<real, S> XShift;
  Table<real, G> GeoUpperOffset;
  Table<real, P, S> SpYLoc;
  Table<real, P, S> ShotDepth;
};

struct RayGeometry {
  real SignedSlope = 0;
  real LowerVelocitySec = 0;
  real HalfSpacing = 0;
  real DatumRise = 0;
  real SpDatumY = 0;
  real LowerVelocity = 0;
  real MeanSpEndPointX = 0;
  real SpFootX = 0;
  real FitPointCount = 0;
  real VelocityRoot = 0;
  real DatumSecant = 0;
  real SlantLength = 0;
  real HalfIntercept = 0;
  real MeanSpRayTime = 0;
  real SpDatumTime = 0;
  real RefractorTime = 0;
  real SpSlantTime = 0;
  real FitVelocity = 0;
  real HalfInterceptK = 0;
  real SlantFactor = 0;
  real windowLeft = 0;
  real windowRight = 0;
  real SpDatumDistance = 0;
  real SpDatumX = 0;
  real ShiftX = 0;
  real DepthWork = 0;
  real ShiftAlong = 0;
  real ShiftDown = 0;
};

struct WorkIndices {
  int16 Layer1Pass = 0;
  int16 LastSp = 0;
  int16 TimeSp = 0;
  int16 EdgeEntrySp = 0;
  int16 PhantomDone = 0;
  int16 RangeFirstGeo = 0;
  int16 RangeLastGeo = 0;
  int16 NeighbourGeo = 0;
};

struct RayTraceInts {
  int16 ShotCase = 0;
  int16 PassesLeft = 0;
  int16 UpperBoundary = 0;
};

// Run-level values of the problem loop, kept for the whole run.
struct RunState {
  bool DataFileOpen = false;
  bool PrintFileOpen = false;
  int16 PleaseWaitCount = 0;
  int16 RunDate[5] = {};  // year, month, day, hour, minute
  int16 ExitAnswer = 0;
  char TdPlotDefault = ' ';
  // The open data file: its name as typed (trimmed), its whole text, and
  // the read position (byte offset and the number of the last line read).
  std::string DataFileName;
  std::string DataText;
  std::size_t DataPos = 0;
  int DataLine = 0;
  // How LoadProblem ended (both false: every record was read). Set by
  // LoadProblem at its start and end; read by the problem loop.
  bool TitleEnd = false;    // the title begins "end": restart, no message
  bool ReadFailed = false;  // a check failed: the read-error exit
  // The screen's last line was left open by a prompt (or a message written
  // without a line end); the next screen write starts a new line.
  bool ScreenLineOpen = false;
  // The printer file's name as created (a blank typed name is replaced by
  // a command-line argument or a name asked for again).
  std::string PrinterPath;
};

// One problem's data model and the run's console, clock and printer file.
// Every routine of the interpretation program takes it by reference.
struct Model : RunFiles,
               OutputSwitches,
               StopFlags,
               IterateFlagBlock,
               ControlInts,
               TextConsts,
               SpreadCounts,
               SpreadSymbols,
               ShotpointData,
               Elevations,
               GeophoneData,
               ArrivalTimes,
               LayerCodes,
               LayerVelocities,
               LayerTimes,
               Offsets,
               PlotSetup,
               RayControl,
               RegressionResults,
               HobsonOvertonResults,
               RayEndPoints,
               EndPointMarks,
               ModelWork,
               WorkTables,
               RayGeometry,
               WorkIndices,
               RayTraceInts {
  RunState run;
  RunIo io;
};

// Clears the per-problem blocks and tables and sets the flags before each
// problem; leaves the fields that carry over from one problem to the next
// untouched.
void InitProblem(Model& m);

}  // namespace zel
