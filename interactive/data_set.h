// The interactive programs' data set: one survey's data file in fixed
// tables (SurveyData, held by zelfix and zelnu alike), with the run state,
// the installation parameters, the screen colours, the key texts and the
// display lines their screens share, and zelfix's whole data set
// (EditorData). One data set is made at program start and handed by
// reference to every routine.
//
// Glossary used throughout the code of both interactive programs:
//   Screen: 25 rows of 80 columns, counted from 1 (row 1 at the top,
//     column 1 at the left); colours 0..15, attribute = 16 x back + fore.
//   g geophone (1..50), k SP (1..7), s spread (1..5), l layer (1..5).
//   Key text: what a key read gives: one character, or for an extended key
//     the zero character followed by the key's scan code (KeyTexts).
//   Number text: a number as the programs show and write it: at most seven
//     significant digits, "-" before a negative value, no zero before the
//     point (.5), no trailing zeros, no point for a whole number (20).
//   NoValue (-99999): a numeric item without a value; BigValue (99999) the
//     start of minimum searches.
//   Status values: what a screen routine hands back in its status (the
//     enum classes and constants below, one group per routine).
//   Texts are code page 437 bytes; integers 16-bit, reals 32-bit.
#pragma once

#include <cstdint>
#include <string>

#include "datafile/data_file.h"
#include "datafile/records.h"
#include "interactive/table.h"

namespace zel::interactive {

// The number types, capacities and NoValue of the suite's data file.
using datafile::int16;
using datafile::kGeoLimit;
using datafile::kLayerLimit;
using datafile::kNoValue;
using datafile::kSpLimit;
using datafile::kSpreadLimit;
using datafile::real;

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;
inline constexpr int kGeoLineSlots = 300;
inline constexpr int kFileListSlots = 370;
inline constexpr int kMenuItemCount = 10;
inline constexpr int kPikSymSlots = 8;
inline constexpr real kBigValue = 99999.0f;
// The geophone count and spacing (feet or metres) zelnu takes for a spread,
// and so the defaults ZEL.PRM may hold for them.
inline constexpr int kFewestGeophones = 6, kMostGeophones = 48;
inline constexpr real kLeastSpacing = 1, kMostSpacing = 1000;

// ---- Status values -------------------------------------------------------
// What the start-up (of both programs) and zelfix's SetupAndLoad hand back
// (zelfix's ScreenStatus).
enum class SetupStatus {
  kDone,       // started, and in zelfix a data file read: main menu
  kEscPicker,  // Esc in the data-file picker: ask whether to exit
  kGoodbye,    // Esc on the parameter screen: say good-bye
  kFatal,      // driver or font file missing: back to the shell
};
// What zelfix's WriteDataFile hands back.
enum class WriteStatus {
  kNothing,      // Esc, nothing written
  kEditAnother,  // file written, edit another file
  kLeave,        // file written, leave (exit question)
};
// What zelfix's PickDataFile hands back.
enum class PickStatus {
  kChosen,    // DataFileName chosen
  kParams,    // PgUp at the drive prompt: parameter screen
  kEmptyDir,  // no data files there: picker again
  kEsc,       // Esc at the drive prompt
};
// What the pick-file picker (of both programs) hands back; each program's
// import decides what a PgUp leads to.
enum class PikPickStatus {
  kChosen,          // a pick file named
  kEsc,             // Esc in the list
  kBackAtPrompt,    // PgUp at the drive or path prompt
  kBackOtherDrive,  // PgUp on the "try another drive" page
};
// What zelfix's ImportPikFiles hands back.
enum class ImportStatus {
  kDone,       // the accepted shots merged, or none accepted
  kBackedOut,  // PgUp at a drive or directory prompt: nothing added
};

// ---- Key texts (built at start-up) ----------------------------------------
struct KeyTexts {
  std::string KeyEnter, KeyEsc, KeyBksp, KeyUp, KeyDown, KeyLeft, KeyRight, KeyHome, KeyEnd,
      KeyPgUp, KeyPgDn, KeyIns, KeyDel, KeyCtrlIns, KeyHelp;
};

// ---- Shared text constants (built at start-up) -----------------------------
// BoxChar holds the line-drawing characters by their code page 437 codes.
inline constexpr unsigned char kBoxCodes[] = {179, 191, 192, 193, 194, 196, 203, 217, 218};
struct TextConstants {
  std::string BlankText, NulText, AnswerYes, AnswerNo, ZeroValueText, SlashText, BackslashText,
      PointText, MetricMark, GlyphRight, GlyphLeft, ArrowUp, ArrowDown, ArrowRight, ArrowLeft,
      QuoteText, PlusText;
  Table<std::string, 9> BoxChar;  // in the order of kBoxCodes
  std::string HintAnyKey, HintEscMenu, HintHelp, HintMoveKeys;
};

// ---- Installation parameters (ZEL.PRM, 17 fields in file order) ------------
struct InstallParams {
  int16 BriefMode = 0;     // 1: no tune, no parameter screen, no exit question, no good-bye
  int16 PrmInt2 = 1;       // carried unchanged
  int16 PrmInt3 = 0;       // carried unchanged
  int16 MonitorType = 1;   // 0 colour, 1 monochrome, -1 monochrome all bright
  int16 MetricUnits = 0;   // 0 feet, 1 metres
  int16 SoundMode = 1;     // 1 tunes, 0 peeps, -1 quiet
  int16 ScreenMode = 0;    // graphics mode of the plot, probed at every start
  int16 DefaultGeoCount = 24;
  real PrmReal1 = -20.0f;  // carried unchanged
  real PrmReal2 = 20.0f;   // carried unchanged
  real DefaultGeoSpacing = 20.0f;
  real PrmReal4 = 0.0f;    // carried unchanged
  std::string PrmText1 = "F";
  std::string PrmText2 = "        ";
  std::string PrmText3 = "DAT";
  std::string DataExt = "ZEL";  // extension of the data files
  std::string PrmText5 = "COM1";
};

// ---- Screen items set by the start-up --------------------------------------
struct ScreenItems {
  int16 ColorBack = 0, ColorBarBack = 0, ColorBarFore = 0, ColorText = 0, ColorHeading = 0,
        ColorHint = 0, ColorPrompt = 0;
  int16 PromptAttribute = 0;  // ColorPrompt on ColorBack as one attribute byte
  int16 BlockCursorStart = 0, BlockCursorStop = 0, LineCursorStart = 0, LineCursorStop = 0;
  int16 BlockCursor = 0, LineCursor = 0;  // 256 x first + last scan line
  Table<int16, 7> PlotColors;             // T-D plot colours by role
  Table<real, 5> PlotScreenGeometry;      // last column, bottom row, cell w, cell h, digit h
  Table<real, 4> PlotTransform;           // X origin, X scale, T origin, T scale
  std::string FontFileName;               // bare name of the plot's font file
  std::string FontDirectory;              // where the start-up found it ("" = current dir)
};

// ---- Items shared by the editor and the data-input program -----------------
// The start-up and the helpers work on these alone.
struct SharedItems {
  InstallParams install;
  ScreenItems screen;
  KeyTexts keys;
  TextConstants text;
  std::string UnitLabel;  // " ft" or " m "
  Table<std::string, kGeoLimit> GeoNumberText;  // " 1" .. " 9", "10" .. "50"
  int16 MenuChoice = 0;    // current main-menu item; the parameter screen's item too
  int16 SessionStage = 0;  // 0 until the first data file has been read
  real BigValue = 0;
  real NoValue = 0;
  std::string StartDir;    // drive, colon and directory current at start-up
  std::string StartDrive;  // its drive letter
  std::string PrmFolder;   // the folder the program started in, where ZEL.PRM is read and written
  std::string DataDrive, DataPath;  // last chosen in the data-file picker
  std::string PikDrive, PikPath;    // last chosen in the PIK picker
};

// The unit of the printer-plot scales in two columns, as the problem
// control and review screens label them ("ft/col", " m/col"): " m" for a
// metric survey, "ft" otherwise.
inline std::string ScaleUnitText(const SharedItems& d) { return d.UnitLabel == " m " ? " m" : "ft"; }

// ---- Problem items: title, control record, velocity overrides ----------------
struct ProblemItems {
  // At most 79 characters (78 when metric), without the metric mark; zelnu
  // holds it as typed, with its blanks, until the file is written.
  std::string Title;
  std::string TitleAsRead;  // what PgUp on the title screen restores
  int16 NumSpreads = 0;     // 1..5
  int16 ExitNumber = 0;     // -6..+6
  int16 NumLayers = 0;      // 2..5
  int16 NumVelOverrides = 0;  // 0..5
  std::string ElevScale, HorizScale, TimeScale;  // printer-plot scales, as texts
  Table<real, 4> DatumPoints;  // Datum1Elev, Datum1XLoc, Datum2Elev, Datum2XLoc
  std::string Datum1ElevText, Datum1XLocText, Datum2ElevText, Datum2XLocText;
  real Slope = 0, Intcpt = 0;  // datum equation, kept so a round trip leaves it
  real BLim = 0, TLim = 0;     // boundary-dip limit; time limit, ms
  std::string BLimText, TLimText;
  std::string Trace, OffSP, LDip;  // flags "0" or "1"
  // Override velocities; NoValue = none. zelnu keeps one pair per layer and
  // gives it to every spread when the file is written.
  Table<real, kSpreadLimit, kLayerLimit> Vv, Vh;
};

// ---- Per spread, per SP, per geophone and per arrival ------------------------
struct SpreadItems {
  Table<std::string, kSpreadLimit> SpreadSymbol;  // " " for a slot not in use
  Table<int16, kSpreadLimit> NumSps, NumGeos;
  Table<real, kSpreadLimit> XShift;
  Table<std::string, kSpreadLimit> XTrue;  // "1" true horizontal distances
  Table<std::string, kSpLimit, kSpreadLimit> SpSymbol;
  Table<real, kSpLimit, kSpreadLimit> SpElev, SpXLoc, SpYLoc, ShotDepth, UpholeTime, FudgeTime;
  // "1" left end, "2" right end, " "; zelnu keeps its end SPs by index and
  // makes these marks when the file is written.
  Table<std::string, kSpLimit, kSpreadLimit> EndSp;
  Table<int16, kSpLimit, kSpreadLimit> TimeDecimals;
  Table<real, kGeoLimit, kSpreadLimit> GeoElev, GeoXLoc, GeoYLoc;
  Table<real, kGeoLimit, kSpLimit, kSpreadLimit> ArrivalTime;  // ms; 0 = no arrival
  Table<int16, kGeoLimit, kSpLimit, kSpreadLimit> LayerNo;     // 0..5; 0 = none
};

// ---- Display and work tables -------------------------------------------------
struct DisplayItems {
  Table<std::string, kGeoLineSlots> GeoLines;  // 1..16 control labels, 50 s + g geophones
  Table<std::string, kFileListSlots> FileList;
  Table<std::string, kMenuItemCount> MenuItems;
  Table<int16, kSpLimit> TimeDecimalsWork;
  Table<std::string, kPikSymSlots> PikSym;
};

// ---- The survey both programs hold --------------------------------------------
// What the routines both programs share take (the T-D plot, the records of
// the data file): zelfix's and zelnu's data sets each extend it with their
// own items, so a field added here is seen by both.
struct SurveyData {
  SharedItems shared;
  ProblemItems problem;
  SpreadItems spreads;
  DisplayItems display;
  int16 SpreadIndex = 0;
};

// ---- The whole data set of the editor ----------------------------------------
struct EditorData : SurveyData {
  int16 MostGeos = 0;
  std::string DataFileName;
  // The file held as read or last written: its name in the host's case
  // and as typed, so it is written back to that very file, and its bytes,
  // to tell whether it was changed on disk since.
  std::string DataFileOpened;
  std::string DataFileBytes;
  SetupStatus ScreenStatus = SetupStatus::kDone;
  // The data set as last read from or written to disk, in its written
  // form: what the exit question compares with to tell unwritten edits.
  datafile::DataFileRecords RecordsOnDisk;
};

}  // namespace zel::interactive
