// Spread symbol and PIK import of zelnu. The shots read are held apart
// until the user accepts the set: a rejected or abandoned set leaves the
// data set as it was.
#include "input/spread_import.h"

#include <algorithm>
#include <vector>

#include "interactive/fitted_text.h"
#include "interactive/services/dos_services.h"
#include "interactive/services/field_editor.h"
#include "interactive/helpers.h"
#include "interactive/number_text.h"
#include "interactive/pik/pik_file.h"
#include "interactive/shots/pik_shots.h"
#include "interactive/screen_io.h"
#include "interactive/services/screen_services.h"
#include "interactive/startup/text_constants.h"
#include "input/input_helpers.h"
#include "input/pik_picker.h"
#include "platform/machine.h"

namespace zel::input {

using interactive::ClearLine;
using interactive::PrintAt;

namespace {

constexpr int kMaxFiles = 7;
constexpr int kDuplicateColumn = 13;  // " You have already imported ..." on row 22

// Indexed by spread_ - 2, since spread 1 has no tune: spread 2 plays the first entry. Four entries
// serve spreads 2 to 5, so a higher spread limit needs more of them.
const char* const kSpreadTunes[] = {"MBMSL16O3gbO4dgP16dL8g", "MBMSL16O3faO4cfP16cL8f",
                                    "MBMSL16O3gbO4dgP16dL8g", "MBMSL16gecdP16eL8c"};

void ClearRows(const interactive::SharedItems& s, int first, int last) {
  for (int r = first; r <= last; ++r) ClearLine(s, r);
}

std::string Fixed(interactive::real value, int width) {
  std::string t = interactive::NumberText(value);
  return interactive::FormatNumberTrailWithin(width, 0, 1, t);
}

// The set being imported: the shots in the order read and in SP-location
// order, the common geophone count, spacing and locations.
struct ImportSet {
  std::vector<interactive::PikShot> read;
  std::vector<interactive::PikShot> shots;
  int n = 0;
  interactive::real spacing = 0;
  std::vector<interactive::real> geoX;
  bool inconsistent = false;
};

std::vector<interactive::real> Locations(const interactive::PikShot& shot) {
  std::vector<interactive::real> x;
  for (const PikGeophone& g : shot.File.Geophones) x.push_back(g.GeoLoc);
  return x;
}

// Ordered by shot location, lettered A, B, ... and compared: the geophone
// count and spacing most shots share (the first such shot's locations), and
// the marks of the shots that differ, in units from the data set too.
void OrderAndCompare(ImportSet& set, const std::string& unitLabel) {
  set.shots = set.read;
  interactive::OrderShots(set.shots);
  for (std::size_t k = 0; k < set.shots.size(); ++k)
    set.shots[k].Symbol = std::string(1, static_cast<char>('A' + k));
  const interactive::ShotComparison comparison = interactive::CompareShots(set.shots, unitLabel);
  set.inconsistent = comparison.warning;
  set.n = comparison.numGeos;
  const interactive::PikShot* winner = &set.read.front();
  if (set.shots.size() > 1) {
    for (const interactive::PikShot& shot : set.shots)
      if (!shot.MarkSpacing) {
        winner = &shot;
        break;
      }
  }
  set.spacing = winner->File.Spacing;
  set.geoX = Locations(*winner);
}

interactive::real GeoX(const ImportSet& set, int g) {
  return g >= 1 && g <= static_cast<int>(set.geoX.size()) ? set.geoX[g - 1] : 0;
}

interactive::real TimeAt(const interactive::PikShot& shot, int g) {
  const auto& lines = shot.File.Geophones;
  return g >= 1 && g <= static_cast<int>(lines.size())
             ? interactive::PickAsFileHoldsIt(lines[g - 1].PickTime, shot.File.TimeDecimals)
             : 0;
}

class Importer {
 public:
  explicit Importer(InputData& d) : d_(d), s_(d.shared), c_(d.shared.screen), k_(d.shared.keys) {}
  void Run(StepStatus& status);

 private:
  enum class Outcome { Symbol, Questions, Done };
  void SpreadStart(StepStatus& status);
  void DrawSpreadStart();  // the spread box (and "Ready for next spread:") on a clear screen
  bool AskSymbol();  // false: PgUp at spread 1
  Outcome AskFiles();
  bool PickAndRead(int f, int& note);  // false: the loop ends
  int OpenTest(std::string& name, int& note);
  void ShowMessage(const std::string& message, int column);
  Outcome Process();
  void DrawTable();
  void EditSymbols();
  void ReverseFiles();
  void DrawReversalRow(int k);
  void Store();

  InputData& d_;
  interactive::SharedItems& s_;
  const interactive::ScreenItems& c_;
  const interactive::KeyTexts& k_;
  ImportSet set_;
  // Handed to the picker by reference and kept between files, so whatever the picker leaves here
  // it finds again at the next file.
  int mode_ = 0;
  int spread_ = 0;
  bool restart_ = false;    // PgUp at the picker's drive prompt: questions anew
  bool duplicate_ = false;  // the file named was imported already
};

void Importer::SpreadStart(StepStatus& status) {
  spread_ = d_.SpreadIndex;
  if (status == StepStatus::kBackToImport) {
    status = StepStatus::kOn;
  } else if (s_.install.SoundMode == 1 && spread_ > 1) {
    interactive::PlayTune(kSpreadTunes[spread_ - 2]);
  }
  SpreadItems& sp = d_.spreads;
  d_.inputSpreads.ManualEntry(spread_) = 0;
  d_.work.SpRuler = std::string(kRulerLength, ' ');
  d_.work.RulerSym.Fill(" ");
  for (int k = 1; k <= kSpLimit; ++k) {
    sp.TimeDecimals(k, spread_) = 0;
    d_.work.PikTimeDecimals(k) = 0;
  }
  d_.work.ImportedGeos = 0;
  d_.SpreadHeader = "Spread   of" + interactive::SignedNumberText(d_.problem.NumSpreads);
  DrawSpreadStart();
  if (spread_ == 1) {
    if (s_.SessionStage < 2) d_.OfferedSpreadSymbol = "A";
  } else {
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      bool used = false;
      for (int e = 1; e < spread_; ++e) used = used || sp.SpreadSymbol(e) == std::string(1, letter);
      if (!used) {
        d_.OfferedSpreadSymbol = std::string(1, letter);
        break;
      }
    }
  }
  sp.NumSps(spread_) = 0;
  sp.NumGeos(spread_) = 0;
}

void Importer::DrawSpreadStart() {
  interactive::ClearScreen(s_);
  DrawSpreadBox(d_, 3);
  if (spread_ > 1) PrintAt(2, 30, c_.ColorPrompt, c_.ColorBack, "Ready for next spread:");
}

bool Importer::AskSymbol() {
  ClearRows(s_, 6, 22);
  for (;;) {
    if (spread_ == 1)
      PrintAt(22, 19, c_.ColorHeading, c_.ColorBack,
              "Press PgUp to return to the previous screen.");
    PrintAt(6, 14, c_.ColorPrompt, c_.ColorBack,
            "Enter spread symbol (use any keyboard character):");
    std::string answer = d_.OfferedSpreadSymbol, key;
    input::InputChoice(s_, 6, 64, 0, answer, key);
    if (spread_ == 1 && key == k_.KeyPgUp) return false;
    ClearLine(s_, 8);
    bool used = false;
    if (spread_ >= 2) {
      ClearLine(s_, 22);
      for (int e = 1; e < spread_; ++e) used = used || d_.spreads.SpreadSymbol(e) == answer;
    }
    if (used) {
      interactive::WarningSound(s_);
      PrintAt(20, 2, kWhiteOnBlack, 0,
              " Sorry, but you've already used this symbol. Please enter a different one. ");
      continue;
    }
    ClearLine(s_, 20);
    d_.spreads.SpreadSymbol(spread_) = answer;
    d_.OfferedSpreadSymbol = answer;
    PrintAt(6, 14, c_.ColorText, c_.ColorBack,
            "Enter spread symbol (use any keyboard character):");
    return true;
  }
}

void Importer::ShowMessage(const std::string& message, int column) {
  interactive::ErrorSound(s_);
  for (int row = 22; row <= 24; ++row) ClearLine(s_, row);
  // A message longer than its row goes on to row 23, broken at a blank.
  interactive::PrintWrapped(22, column, c_.ColorHeading, c_.ColorBack, message);
  PrintAt(24, 28, c_.ColorPrompt, c_.ColorBack, s_.text.HintAnyKey);
  std::string key;
  interactive::WaitKey(key);
}

// Opens the file by its bare name; 0 when it opened. A missing name without
// an extension is tried again with ".PIK".
int Importer::OpenTest(std::string& name, int& note) {
  namespace e = pc::dos_error;
  for (;;) {
    note = 0;
    int handle = 0, error = 0;
    FileHandleService(0, name, 0, 0, handle, error);
    if (error == 0) {
      FileHandleService(0, "", 0, 0, handle, error);
      return 0;
    }
    if (error == e::kDriveNotReady || error == e::kPathNotFound || error == e::kInvalidDrive) {
      interactive::ErrorSound(s_);
      ClearLine(s_, 24);
      PrintAt(24, 15, c_.ColorHeading, c_.ColorBack,
              "Invalid drive, or drive not ready. Please try again.");
      note = -1;
      return error;
    }
    if (error == e::kFileNotFound && note == 0 &&
        (name.find('.') == std::string::npos || name.back() == '.')) {
      name += name.back() == '.' ? "PIK" : ".PIK";
      note = -2;
      // One more try with the extension; a second miss is reported.
      FileHandleService(0, name, 0, 0, handle, error);
      if (error == 0) {
        FileHandleService(0, "", 0, 0, handle, error);
        note = 0;
        return 0;
      }
    }
    if (error == e::kFileNotFound) {
      ShowMessage("********** File not found. Please try again. **********", 13);
    } else {
      ShowMessage("Invalid file name or path. Please try again.", 18);
    }
    return error;
  }
}

// Steps 2.4-2.8 for file f: the picker until a file is read, or the loop
// ends (Esc in the list) or starts over (PgUp at the drive prompt).
bool Importer::PickAndRead(int f, int& note) {
  SpreadItems& sp = d_.spreads;
  for (;;) {
    interactive::PikPickStatus status = interactive::PikPickStatus::kChosen;
    std::string name;
    if (d_.PickPikFile) d_.PickPikFile(d_, status, mode_, name);
    else PickInputPikFile(d_, status, mode_, name);
    // Either PgUp (at the drive prompt, or on an empty directory's page)
    // starts the questions anew.
    if (status == interactive::PikPickStatus::kBackAtPrompt ||
        status == interactive::PikPickStatus::kBackOtherDrive) {
      sp.NumSps(spread_) = 0;
      set_.read.clear();
      interactive::ClearScreen(s_);
      restart_ = true;
      return false;
    }
    if (status == interactive::PikPickStatus::kEsc) {
      sp.NumSps(spread_) = static_cast<int16>(f - 1);
      return false;
    }
    // Name clean-up: trailing characters that are neither digit nor letter.
    if (name.empty()) name = " ";
    auto alnum = [](char ch) {
      ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z');
    };
    while (!name.empty() && !alnum(name.back())) name.pop_back();
    if (name.empty()) {
      ShowMessage("Invalid file name or path. Please try again.", 18);
      continue;
    }
    if (OpenTest(name, note) != 0) continue;
    for (const interactive::PikShot& shot : set_.read) {
      if (shot.Name != name) continue;
      interactive::ErrorSound(s_);
      ClearLine(s_, 22);
      ClearLine(s_, 24);
      PrintAt(22, kDuplicateColumn, kWhiteOnBlack, 0,
              interactive::TextWithPath(" You have already imported ", name, ". Please try again. ",
                                   interactive::kScreenColumns - kDuplicateColumn + 1));
      note = 1;
      sp.NumSps(spread_) = static_cast<int16>(f - 1);
      duplicate_ = true;
      return true;
    }
    std::string host;
    PikReadResult read;
    if (pc::Current().files().ResolveExisting(name, host) != 0) {
      read.Message = "Can't open " + name + ".";
    } else {
      read = ReadPickedPikFile(name, host, kInputPikGeophones);
    }
    if (!read.Ok) {
      const std::string& message = read.Message;
      ShowMessage(message, std::max(1, (80 - static_cast<int>(message.size())) / 2 + 1));
      continue;
    }
    interactive::PikShot shot;
    shot.Name = name;
    shot.File = read.File;
    set_.read.push_back(shot);
    return true;
  }
}

Importer::Outcome Importer::AskFiles() {
  SpreadItems& sp = d_.spreads;
  set_.read.clear();
  int note = 0;
  for (int f = 1; f <= kMaxFiles;) {
    int row = 10;
    if (f == 1) {
      PrintAt(10, 14, c_.ColorPrompt, c_.ColorBack, "Do you want to import a `PIK' file? (Y/N): ");
      if (note == 0) {
        ClearLine(s_, 22);
        PrintAt(22, 22, c_.ColorHeading, c_.ColorBack,
                "Press " + s_.text.ArrowUp + " to return to the previous line.");
      }
    } else {
      ClearRows(s_, 4, 20);
      PrintAt(4, 24, c_.ColorText, c_.ColorBack, "`PIK' files imported:");
      for (std::size_t j = 0; j < set_.read.size(); ++j)
        PrintAt(static_cast<int>(j) + 4, 46, c_.ColorText, c_.ColorBack,
                interactive::ShownShotName(set_.read[j].Name));
      row = sp.NumSps(spread_) + 6;
      PrintAt(row, 8, c_.ColorPrompt, c_.ColorBack,
              "Do you want to import another `PIK' file? (Y/N): ");
      if (note == 0) ClearLine(s_, 22);
      ClearLine(s_, 24);
    }
    std::string answer = "Y", key;
    input::InputChoice(s_, row, 56, 1, answer, key);
    // Up leads back to the symbol; the files accepted so far are dropped.
    if (key == k_.KeyUp) {
      sp.NumSps(spread_) = 0;
      set_.read.clear();
      // The list of the dropped files goes: the symbol is asked on the
      // spread's first screen again.
      DrawSpreadStart();
      return Outcome::Symbol;
    }
    if (answer == "N") break;
    sp.NumSps(spread_) = static_cast<int16>(f);
    restart_ = duplicate_ = false;
    const bool read = PickAndRead(f, note);
    if (restart_) {
      f = 1;
      note = 0;
      continue;
    }
    if (!read) break;
    if (duplicate_) continue;
    ++f;
  }
  return set_.read.empty() ? Outcome::Done : Process();
}

void Importer::DrawTable() {
  ClearRows(s_, 4, 20);
  PrintAt(4, 8, c_.ColorText, c_.ColorBack,
          "File Name    SP      SP Loc    Line No.    No. of Geos    Geo Spacing");
  PrintAt(5, 5, c_.ColorText, c_.ColorBack,
          "------------    --    --------    --------    -----------    -----------");
  for (std::size_t i = 0; i < set_.shots.size(); ++i) {
    const interactive::PikShot& shot = set_.shots[i];
    const int row = 2 * static_cast<int>(i + 1) + 4;
    std::string loc = interactive::NumberText(shot.File.SpLoc);
    PrintAt(row, 5, c_.ColorText, c_.ColorBack,
            interactive::ShownShotName(shot.Name) + "     " + shot.Symbol + interactive::FormatNumberTrailWithin(12, 4, 1, loc));
    auto value = [&](bool marked, int lastColumn, const std::string& text) {
      const int column = std::max(1, lastColumn - static_cast<int>(text.size()) + 1);
      PrintAt(row, column, marked ? c_.ColorBarFore : c_.ColorText,
              marked ? c_.ColorBarBack : c_.ColorBack, text);
    };
    value(shot.MarkLineNo, 46, shot.File.LineNo);
    value(shot.MarkNumGeos, 57, interactive::NumberText(shot.File.NumGeos));
    std::string spacing = interactive::NumberText(shot.File.Spacing);
    value(shot.MarkSpacing, 73, interactive::FixDecimals(1, spacing));
    value(shot.MarkUnits, 74 + 2, shot.File.PikUnits);
  }
}

void Importer::EditSymbols() {
  const int count = static_cast<int>(set_.shots.size());
  ClearLine(s_, 22);
  if (count > 1)
    PrintAt(20, 22, c_.ColorHint, c_.ColorBack,
            "Use " + s_.text.ArrowDown + " " + s_.text.ArrowUp + " arrows to select a SP to edit.");
  PrintAt(22, 29, c_.ColorPrompt, c_.ColorBack, "Press Esc when finished.");
  int k = 1;
  for (;;) {
    interactive::PikShot& shot = set_.shots[k - 1];
    const int row = 2 * k + 4;
    std::string answer = shot.Symbol, key;
    input::InputChoice(s_, row, 21, 0, answer, key);
    if (answer == key) {
      shot.Symbol = answer;
      key = k_.KeyEnter;
    }
    auto settle = [&] { PrintAt(row, 21, c_.ColorText, c_.ColorBack, " " + shot.Symbol + " "); };
    if ((key == k_.KeyEnter || key == k_.KeyDown) && k < count) {
      settle();
      ++k;
    } else if (key == k_.KeyUp && k > 1) {
      settle();
      --k;
    } else if (key == k_.KeyEsc) {
      ClearLine(s_, 24);
      int clash = 0;
      for (int i = 1; i <= count && clash == 0; ++i)
        for (int j = i + 1; j <= count; ++j)
          if (set_.shots[i - 1].Symbol == set_.shots[j - 1].Symbol) {
            clash = i;
            break;
          }
      if (clash == 0) {
        settle();
        return;
      }
      settle();
      interactive::WarningSound(s_);
      PrintAt(24, 18, kWhiteOnBlack, 0,
              " Please re-edit to remove duplication of SP " + set_.shots[clash - 1].Symbol + ". ");
      k = clash;
    }
  }
}

void Importer::DrawReversalRow(int k) {
  const interactive::PikShot& shot = set_.shots[k - 1];
  const int row = 2 * k + 4;
  const bool marked = shot.Reversed;
  const int fore = marked ? c_.ColorBarFore : c_.ColorText;
  const int back = marked ? c_.ColorBarBack : c_.ColorBack;
  PrintAt(row, 1, c_.ColorText, c_.ColorBack, s_.GeoNumberText(k) + "." + "    ");
  PrintAt(row, 5, fore, back,
          interactive::ShownShotName(shot.Name) + "    " + shot.Symbol + Fixed(shot.File.SpLoc, 10) + s_.UnitLabel);
  PrintAt(row, 35, fore, back,
          Fixed(GeoX(set_, 1), 10) + s_.UnitLabel + Fixed(TimeAt(shot, 1), 8) +
              Fixed(GeoX(set_, set_.n), 13) + s_.UnitLabel + Fixed(TimeAt(shot, set_.n), 8));
}

void Importer::ReverseFiles() {
  const int count = static_cast<int>(set_.shots.size());
  ClearRows(s_, 4, 22);
  PrintAt(24, 29, c_.ColorHeading, c_.ColorBack, "Press Esc when finished.");
  std::string nt = interactive::NumberText(set_.n);
  if (nt.size() == 1) nt += " ";
  PrintAt(4, 8, c_.ColorText, c_.ColorBack,
          "File Name   SP       SP Loc   Geo #1 Loc    Time     Geo #" + nt + " Loc    Time");
  PrintAt(5, 5, c_.ColorText, c_.ColorBack,
          "------------   --    ---------   ------------------     -------------------");
  for (int k = 1; k <= count; ++k) {
    set_.shots[k - 1].Reversed = false;
    DrawReversalRow(k);
  }
  PrintAt(22, 5, c_.ColorHint, c_.ColorBack,
          "Reversed files will be highlighted. To restore them, reverse them again.");
  const std::string prompt = "Use " + s_.text.ArrowDown + " " + s_.text.ArrowUp +
                             " keys, then Enter -OR- Type the NUMBER of the `PIK' file to reverse:";
  PrintAt(20, 2, c_.ColorPrompt, c_.ColorBack, prompt);
  int k = 1;
  for (;;) {
    const int row = 2 * k + 4;
    PrintAt(row, 1, c_.ColorBarFore, c_.ColorBarBack, s_.GeoNumberText(k) + ".");
    std::string answer = interactive::NumberText(k), key;
    input::InputChoice(s_, 20, 77, 0, answer, key);
    auto settle = [&] { PrintAt(row, 1, c_.ColorText, c_.ColorBack, s_.GeoNumberText(k) + "."); };
    const int chosen = answer.size() == 1 && answer[0] >= '1' ? answer[0] - '0' : 0;
    if (key == k_.KeyEsc) {
      settle();
      if (count > 1) interactive::OrderShots(set_.shots);
      return;
    }
    if (key == k_.KeyDown && k < count) {
      settle();
      ++k;
    } else if (key == k_.KeyUp && k > 1) {
      settle();
      --k;
    } else if (chosen >= 1 && chosen <= count && (key == answer || key == k_.KeyEnter)) {
      settle();
      k = chosen;
      interactive::ReverseShot(set_.shots[k - 1]);
      DrawReversalRow(k);
      PrintAt(20, 2, c_.ColorPrompt, c_.ColorBack, prompt);
    } else {
      interactive::Peep(s_);
    }
  }
}

Importer::Outcome Importer::Process() {
  OrderAndCompare(set_, s_.UnitLabel);
  DrawTable();
  ClearLine(s_, 22);
  ClearLine(s_, 24);
  if (set_.inconsistent) {
    interactive::WarningSound(s_);
    PrintAt(20, 27, c_.ColorBarFore, c_.ColorBarBack, " WARNING: Inconsistent data! ");
  }
  // The data set keeps its units: picks in other units are told about.
  bool foreignUnits = false;
  for (const interactive::PikShot& shot : set_.shots) foreignUnits = foreignUnits || shot.MarkUnits;
  if (foreignUnits) {
    const bool feet = interactive::UnitsInFeet(s_.UnitLabel);
    PrintAt(21, 10, kWhiteOnBlack, 0,
            std::string(" NOTE: the data set is in ") + (feet ? "feet" : "metres") +
                "; marked `PIK' files are not. ");
  }
  const bool one = set_.shots.size() == 1;
  PrintAt(22, one ? 8 : 6, c_.ColorPrompt, c_.ColorBack,
          one ? "Do you want to use this `PIK' file in your ZELx data file? (Y/N):"
              : "Do you want to use these `PIK' files in your ZELx data file? (Y/N):");
  PrintAt(24, 15, c_.ColorHint, c_.ColorBack,
          "(Press `N' to delete this set and import a New set.)");
  std::string answer = "Y", key;
  input::InputChoice(s_, 22, 73, 1, answer, key);
  if (answer == "N") {
    ClearRows(s_, 4, 24);
    d_.spreads.NumSps(spread_) = 0;
    return Outcome::Questions;
  }
  ClearLine(s_, 22);
  ClearLine(s_, 24);
  PrintAt(22, 21, c_.ColorPrompt, c_.ColorBack, "Do you want to change SP symbols? (Y/N):");
  answer = "N";
  input::InputChoice(s_, 22, 61, 1, answer, key);
  if (answer != "N") EditSymbols();
  ClearLine(s_, 20);
  ClearLine(s_, 21);
  ClearLine(s_, 22);
  ClearLine(s_, 24);
  PrintAt(22, 5, c_.ColorPrompt, c_.ColorBack,
          "Do you want to reverse the direction of any `PIK' files above? (Y/N):");
  answer = "N";
  input::InputChoice(s_, 22, 74, 1, answer, key);
  if (answer != "N") ReverseFiles();
  Store();
  return Outcome::Done;
}

// The accepted set becomes the spread's shots.
void Importer::Store() {
  SpreadItems& sp = d_.spreads;
  SpreadWork& w = d_.work;
  const int s = spread_;
  const int count = static_cast<int>(set_.shots.size());
  sp.NumSps(s) = static_cast<int16>(count);
  sp.NumGeos(s) = static_cast<int16>(set_.n);
  for (int k = 1; k <= kSpLimit; ++k) {
    const bool used = k <= count;
    const interactive::PikShot* shot = used ? &set_.shots[k - 1] : nullptr;
    sp.SpXLoc(k, s) = used ? shot->File.SpLoc : 0;
    d_.inputSpreads.SpXLocText(k, s) = used ? interactive::NumberText(shot->File.SpLoc) : "";
    sp.SpSymbol(k, s) = used ? shot->Symbol : " ";
    w.RulerSym(k) = used ? shot->Symbol : " ";
    sp.TimeDecimals(k, s) = static_cast<int16>(used ? shot->File.TimeDecimals : 0);
    w.PikTimeDecimals(k) = sp.TimeDecimals(k, s);
    for (int g = 1; g <= kGeoLimit; ++g)
      sp.ArrivalTime(g, k, s) = used && g <= set_.n ? TimeAt(*shot, g) : 0;
  }
  for (int g = 1; g <= set_.n; ++g) sp.GeoXLoc(g, s) = GeoX(set_, g);
  d_.OfferedGeoCount = static_cast<int16>(set_.n);
  d_.CurrentSpacing = set_.spacing;
  w.ImportedGeos = static_cast<int16>(std::min<std::size_t>(set_.n, set_.geoX.size()));
  w.ImportedSpacing = set_.spacing;
}

void Importer::Run(StepStatus& status) {
  // The folder current before the import is current again after it.
  int drive = 0, error = 0;
  std::string before;
  ReadCurrentDirectory(drive, before, error);
  const int beforeDrive = pc::Current().files().CurrentDrive();
  const std::string startDir = s_.StartDir, startDrive = s_.StartDrive;
  SpreadStart(status);
  Outcome next = Outcome::Symbol;
  while (next != Outcome::Done) {
    if (next == Outcome::Symbol) {
      if (!AskSymbol()) {
        status = StepStatus::kBackToTitle;
        break;
      }
    }
    next = AskFiles();
  }
  int restoreDrive = beforeDrive;
  std::string path = std::string(1, static_cast<char>('A' + beforeDrive - 1)) + ":\\" + before;
  ChangeDriveAndDirectory(restoreDrive, path, error);
  s_.StartDir = startDir;
  s_.StartDrive = startDrive;
}

}  // namespace

void DrawSpreadBox(InputData& d, int top) {
  const interactive::ScreenItems& c = d.shared.screen;
  DrawFrame(c.PromptAttribute, 1, c.PromptAttribute, 0, top, 32, top + 2, 48);
  PrintAt(top + 1, 34, c.ColorHeading, c.ColorBack, d.SpreadHeader);
  PrintAt(top + 1, 41, c.ColorPrompt, c.ColorBack, SpreadNumberText(d.SpreadIndex));
}

void ImportPikFiles(InputData& d, StepStatus& status) {
  Importer importer(d);
  importer.Run(status);
}

}  // namespace zel::input
