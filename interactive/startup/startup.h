// The start-up of both interactive programs: text constants, directories,
// installation parameters from ZEL.PRM, the graphics mode for the T-D plot,
// colours and cursor shapes, the Hercules-driver check, the start-up tune,
// the installation parameter screen and the check for the plot's font file.
#pragma once

#include <string>

#include "interactive/data_set.h"
#include "interactive/startup/prm_file.h"

namespace zel::interactive {

// What differs between the programs' start-ups: the name in the messages and
// where the parameter screen puts its welcome and its selection hint.
struct ProgramTexts {
  std::string name = "ZELFIX";
  int welcomeColumn = 6;
  int selectHintColumn = 13;
};

// Local state of one start-up.
struct StartupState {
  bool prmFound = false;     // ZEL.PRM read as 17 fields
  PrmReading prmReading;     // what the reading gave (message when incomplete)
  bool prmExists = false;    // a ZEL.PRM was there, readable or not
  int derivedMonitor = 0;    // 0 colour, 1 monochrome, from the adapter
  int egaMemory = 0;         // KB
};

// Runs the whole start-up. status: kGoodbye after Esc on the parameter
// screen, kFatal after a missing driver or font file; otherwise left.
void RunStartup(SharedItems& d, const ProgramTexts& program, SetupStatus& status);

// Step 2: StartDir, DataPath, StartDrive, BigValue, NoValue.
void TakeDirectories(SharedItems& d);

// Step 3: the 17 fields from ZEL.PRM in the current directory, or defaults.
void ReadPrmFile(SharedItems& d, StartupState& st);

// Step 4: the first graphics mode of 12, 11, 9, 10, 8, 3, 2 that works (0
// for none), -9 for mode 9 with less than 128 KB, and the monitor type.
void ProbeDisplay(SharedItems& d, StartupState& st);

// Step 5: the colour scheme of MonitorType, PromptAttribute and the cursor
// shapes of ScreenMode; then ColorBack on ColorBack.
void SetColours(SharedItems& d);

// Step 6: on a Hercules card, the driver must answer; else its message and
// kFatal. Returns whether the start-up may go on.
bool CheckHerculesDriver(SharedItems& d, const ProgramTexts& program, SetupStatus& status);

// Steps 9-10: the installation parameter screen. Returns true for PgDn
// (parameters accepted), false for Esc (status kGoodbye).
bool EditInstallParams(SharedItems& d, const ProgramTexts& program,
                       const std::string& notice, SetupStatus& status);

// Step 11: ZEL.PRM written anew in the current directory, through a
// temporary file. On failure: false and the reason in error.
bool WritePrmFile(const SharedItems& d, std::string& error);

// Step 12: the plot's font file of ScreenMode, looked for in the current
// directory and on PATH; the no-graphics warning for ScreenMode 0.
void CheckFontFile(SharedItems& d, const ProgramTexts& program, SetupStatus& status);

}  // namespace zel::interactive
