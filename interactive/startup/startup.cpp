// The start-up: everything the programs need before a data file is picked.
#include "interactive/startup/startup.h"

#include "interactive/fitted_text.h"
#include "interactive/services/dos_services.h"
#include "interactive/helpers.h"
#include "interactive/screen_io.h"
#include "interactive/services/screen_services.h"
#include "interactive/startup/text_constants.h"
#include "interactive/startup/tune.h"
#include "platform/machine.h"

namespace zel::interactive {

namespace {

// Colour schemes by MonitorType: back, bar back, bar fore, text, heading,
// hint, prompt.
struct ColourScheme {
  int back, barBack, barFore, text, heading, hint, prompt;
};
constexpr ColourScheme kMonochrome{0, 7, 0, 7, 7, 7, 15};
constexpr ColourScheme kMonochromeBright{0, 15, 0, 15, 15, 15, 15};
constexpr ColourScheme kColour{1, 5, 14, 11, 10, 13, 14};

// Graphics modes in the order they are tried, with the plot's font file,
// geometry and PlotColors 2..7 (monochrome bright, otherwise); -1 = none given.
struct PlotMode {
  int mode;
  const char* font;
  real geometry[5];
  int brightColours[6];
  int colours[6];
};
constexpr PlotMode kPlotModes[] = {
    {12, "EGA80.FON", {639, 479, 8, 14, 9}, {7, 7, 7, 7, 15, 15}, {11, 13, 7, 12, 15, 14}},
    {11, "EGA80.FON", {639, 479, 8, 14, 9}, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}},
    {9, "EGA80.FON", {639, 349, 8, 14, 9}, {15, 7, 7, 7, 7, 15}, {11, 13, 7, 12, 15, 14}},
    {-9, "EGA80.FON", {639, 349, 8, 14, 9}, {2, -1, 1, 3, 2, 1}, {2, 2, 2, 2, 1, 1}},
    {10, "EGA80.FON", {639, 349, 8, 14, 9}, {3, 3, 2, 2, 3, 3}, {3, 3, 2, 2, 3, 3}},
    {8, "CGA80.FON", {639, 199, 8, 8, 7}, {7, 7, 7, 7, 7, 15}, {11, 13, 7, 12, 15, 14}},
    {3, "HERCULES.FON", {719, 347, 9, 14, 10}, {7, 7, 7, 7, 7, 7}, {7, 7, 7, 7, 7, 7}},
    {2, "CGA80.FON", {639, 199, 8, 8, 7}, {7, 7, 7, 7, 7, 7}, {7, 7, 7, 7, 7, 7}},
};
constexpr int kProbeOrder[] = {12, 11, 9, 10, 8, 3, 2};
constexpr int kSmallEgaMemory = 128;  // KB; mode 9 below it is mode -9
constexpr int kPlainText = 0x07;  // the attribute of a cleared text screen
constexpr int kFontNoticeColumn = 2;  // the missing font's lines start here
constexpr int kFontAgainColumn = 14;  // "and then run ... again." and the lines before it

// What a failed read or write of ZEL.PRM was, in words for the screen.
std::string DosErrorText(int error) {
  switch (error) {
    case pc::dos_error::kAccessDenied: return "access denied";
    case pc::dos_error::kPathNotFound: return "path not found";
    case pc::dos_error::kDriveNotReady: return "drive not ready";
    case pc::dos_error::kWriteProtected: return "disk write-protected";
    case pc::dos_error::kDiskFull: return "disk full";
    case pc::dos_error::kFileTooLarge: return "over the file-size limit";
    case pc::dos_error::kLinkRefused: return "it is a link, not written through";
    default: return "error " + std::to_string(error);
  }
}

}  // namespace

void TakeDirectories(SharedItems& d) {
  int drive = 0, error = 0;
  std::string path;
  ReadCurrentDirectory(drive, path, error);
  d.StartDir = std::string(1, static_cast<char>('A' + drive - 1)) + ":\\" + path;
  d.DataPath = d.StartDir;
  // The first start-up's folder stays ZEL.PRM's for the whole run.
  if (d.PrmFolder.empty()) d.PrmFolder = d.StartDir;
  d.StartDrive = d.StartDir.substr(0, 1);
  d.BigValue = kBigValue;
  d.NoValue = kNoValue;
}

namespace {

// ZEL.PRM of the folder the program started in, wherever the data files
// have taken the current folder since.
std::string PrmPath(const SharedItems& d) {
  std::string folder = d.PrmFolder.empty() ? d.StartDir : d.PrmFolder;
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  return folder + kPrmFileName;
}

}  // namespace

void ReadPrmFile(SharedItems& d, StartupState& st) {
  int attribute = 0, error = 0;
  std::string name;
  const std::string path = PrmPath(d);
  FindFileEntry(path, attribute, name, 1, error);
  st.prmExists = error == 0;
  if (!st.prmExists) {
    d.install = InstallParams{};
    st.prmFound = false;
    return;
  }
  std::string text;
  // Far above any ZEL.PRM the programs write: refused before it is read.
  error = pc::Current().files().ReadWholeFile(path, text, kLargestPrmFile);
  if (error != 0) {
    st.prmReading = PrmReading{};
    st.prmReading.complete = false;
    st.prmReading.problem = error == pc::dos_error::kFileTooLarge
                                ? "is over " + std::to_string(kLargestPrmFile) + " bytes"
                                : "can't be opened (" + DosErrorText(error) + ")";
  } else {
    st.prmReading = ParsePrmText(text);
  }
  d.install = st.prmReading.params;
  // A file that cannot be read as 17 fields counts as not found: the
  // parameter screen comes up so the user can write a good one.
  st.prmFound = st.prmReading.complete;
}

void ProbeDisplay(SharedItems& d, StartupState& st) {
  int mode = 0, columns = 0, rows = 0, adapters = 0;
  DetectVideoAdapter(mode, columns, rows, st.egaMemory, adapters);
  st.derivedMonitor = (adapters & kAdapterColourEquipment) ? 0 : 1;
  InstallParams& p = d.install;
  p.ScreenMode = 0;
  for (int tried : kProbeOrder) {
    if (pc::Current().SetGraphicsMode(tried)) {
      p.ScreenMode = static_cast<int16>(tried);
      break;
    }
  }
  pc::Current().SetTextMode();
  ClearPageZero(kPlainText);
  if (p.ScreenMode == 9 && st.egaMemory < kSmallEgaMemory) p.ScreenMode = -9;
  // A bright monochrome choice from ZEL.PRM survives, except on a Hercules card.
  if (p.MonitorType != -1 || p.ScreenMode == 3) p.MonitorType = static_cast<int16>(st.derivedMonitor);
}

void SetColours(SharedItems& d) {
  const int monitor = d.install.MonitorType;
  const ColourScheme& c = monitor == 1 ? kMonochrome : monitor == -1 ? kMonochromeBright : kColour;
  ScreenItems& s = d.screen;
  s.ColorBack = static_cast<int16>(c.back);
  s.ColorBarBack = static_cast<int16>(c.barBack);
  s.ColorBarFore = static_cast<int16>(c.barFore);
  s.ColorText = static_cast<int16>(c.text);
  s.ColorHeading = static_cast<int16>(c.heading);
  s.ColorHint = static_cast<int16>(c.hint);
  s.ColorPrompt = static_cast<int16>(c.prompt);
  s.PromptAttribute =
      static_cast<int16>(16 * s.ColorBack + (s.ColorPrompt & 15) + 8 * (s.ColorPrompt & 16));
  // Cursor scan lines by the character cell of the mode.
  int block0 = 1, block1 = 12, line0 = 12, line1 = 13;
  switch (d.install.ScreenMode) {
    case 0:
      if (monitor != 1) block0 = 0, block1 = 7, line0 = 7, line1 = 7;
      break;
    case 2:
    case 8:
      block0 = 0, block1 = 7, line0 = 7, line1 = 7;
      break;
    case 11:
    case 12:
      block0 = 1, block1 = 14, line0 = 14, line1 = 15;
      break;
    default:  // 3, 9, -9, 10
      break;
  }
  s.BlockCursorStart = static_cast<int16>(block0);
  s.BlockCursorStop = static_cast<int16>(block1);
  s.LineCursorStart = static_cast<int16>(line0);
  s.LineCursorStop = static_cast<int16>(line1);
  s.BlockCursor = static_cast<int16>(256 * block0 + block1);
  s.LineCursor = static_cast<int16>(256 * line0 + line1);
}

bool CheckHerculesDriver(SharedItems& d, const ProgramTexts& program, SetupStatus& status) {
  if (d.install.ScreenMode != 3) return true;
  std::uint16_t dx = 0x00FF;
  pc::Current().QueryHerculesDriver(dx);
  if ((dx & 0xFF) == 0) return true;
  const ScreenItems& s = d.screen;
  ClearScreen(d);
  PrintAt(6, 2, s.ColorText, s.ColorBack,
          "To use your HERCULES card for the T-D plot, you MUST run MSHERC before " +
              program.name + ".");
  PrintAt(8, 14, s.ColorText, s.ColorBack,
          "(A copy of MSHERC.COM is on your " + program.name + " program disk.)");
  PrintAt(10, 17, s.ColorText, s.ColorBack,
          "EXIT now and run MSHERC, then run " + program.name + " again.");
  status = SetupStatus::kFatal;
  return false;
}

bool WritePrmFile(const SharedItems& d, std::string& error) {
  // Never through a link: the file a link names may lie anywhere.
  const int code = pc::Current().files().ReplaceFile(PrmPath(d), PrmFileText(d.install), false);
  if (code == 0) return true;
  error = DosErrorText(code);
  return false;
}

void CheckFontFile(SharedItems& d, const ProgramTexts& program, SetupStatus& status) {
  ScreenItems& s = d.screen;
  s.PlotScreenGeometry(3) = 8.0f;
  s.PlotColors(1) = 0;
  const int mode = d.install.ScreenMode;
  if (mode == 0) {
    ClearScreen(d);
    ErrorSound(d);
    PrintAt(10, 8, s.ColorPrompt, s.ColorBack,
            "WARNING, " + program.name + " can't do screen plots without a graphics adapter.");
    // The warning stands until the user has read it; the picker follows.
    PrintAt(24, 28, s.ColorPrompt, s.ColorBack, d.text.HintAnyKey);
    std::string key;
    WaitKey(key);
    return;
  }
  for (const PlotMode& m : kPlotModes) {
    if (m.mode != mode) continue;
    s.FontFileName = m.font;
    for (int i = 1; i <= 5; ++i) s.PlotScreenGeometry(i) = m.geometry[i - 1];
    const int* colours = d.install.MonitorType == -1 ? m.brightColours : m.colours;
    // Where no colour is given the entry keeps what it held.
    for (int i = 2; i <= 7; ++i)
      if (colours[i - 2] >= 0) s.PlotColors(i) = static_cast<int16>(colours[i - 2]);
  }
  std::string where;
  int error = 0;
  FindOnPath(s.FontFileName, 0, where, error);
  if (error == 0) {
    s.FontDirectory = where;
    return;
  }
  WarningSound(d);
  ClearScreen(d);
  // The folder, shortened to a row at most, goes on to the next row when
  // the sentence does not hold it.
  PrintWrapped(3, kFontNoticeColumn, s.ColorHeading, s.ColorBack,
               "Alas, " + program.name + " can't find font file " + s.FontFileName + " in directory " +
                   ShortenedPath(d.StartDir, kScreenColumns - kFontNoticeColumn) + ".");
  PrintAt(7, 2, s.ColorText, s.ColorBack,
          program.name + " needs this file to display text on T-D plots coming up.");
  const int copyLast =
      PrintWrapped(10, kFontNoticeColumn, s.ColorPrompt, s.ColorBack,
                   "Please copy font file " + s.FontFileName + " from your " + program.name +
                       " program disk to " + ShortenedPath(d.StartDir, kScreenColumns - kFontAgainColumn) +
                       ",",
                   kFontAgainColumn);
  PrintAt(copyLast + 1, kFontAgainColumn, s.ColorPrompt, s.ColorBack,
          "and then run " + program.name + " again.");
  Pause(0.7);
  status = SetupStatus::kFatal;
}

void RunStartup(SharedItems& d, const ProgramTexts& program, SetupStatus& status) {
  StartupState st;
  BuildTextConstants(d);
  TakeDirectories(d);
  ReadPrmFile(d, st);
  ProbeDisplay(d, st);
  SetColours(d);
  if (!CheckHerculesDriver(d, program, status)) return;
  d.UnitLabel = d.install.MetricUnits == 1 ? " m " : " ft";
  if (d.install.SoundMode == 1 && d.install.BriefMode == 0) PlayTune(kStartTune);
  // An unreadable ZEL.PRM brings up the screen even in brief running.
  const bool unreadable = st.prmExists && !st.prmFound;
  if (unreadable || (d.install.BriefMode == 0 && !st.prmFound)) {
    const std::string notice = unreadable ? PrmProblemMessage(st.prmReading) : "";
    if (!EditInstallParams(d, program, notice, status)) return;
  }
  CheckFontFile(d, program, status);
}

}  // namespace zel::interactive
