// Spread symbol and PIK import of zelnu. The shots read are held apart
// until the user accepts the set: a rejected or abandoned set leaves the
// data set as it was.
#include "input/spread_import.h"

#include <algorithm>
#include <vector>

#include "editor/base/dos_services.h"
#include "editor/base/field_editor.h"
#include "editor/base/helpers.h"
#include "editor/base/number_text.h"
#include "editor/base/pik_file.h"
#include "editor/base/screen_io.h"
#include "editor/base/screen_services.h"
#include "editor/base/text_constants.h"
#include "input/input_helpers.h"
#include "platform/machine.h"

namespace zel::input {

using editor::ClearLine;
using editor::PrintAt;

namespace {

constexpr int kMaxFiles = 7;
constexpr int kWhiteOnBlack = 15;
constexpr int kEmptyName = 999;

const char* const kSpreadTunes[] = {"MBMSL16O3gbO4dgP16dL8g", "MBMSL16O3faO4cfP16cL8f",
                                    "MBMSL16O3gbO4dgP16dL8g", "MBMSL16gecdP16eL8c"};

// One shot as read and then worked on: everything that belongs to it moves
// with it when the shots are ordered again.
struct Shot {
  std::string name;
  editor::real spLoc = 0;
  std::string spLocText;
  std::string units, lineNo;
  int numGeos = 0;
  editor::real spacing = 0;
  std::string symbol;
  int timeDecimals = 0;
  std::vector<editor::real> geoLoc, times;  // geophones 1.. as read
  bool markLine = false, markGeos = false, markSpacing = false, markUnits = false;
  bool reversed = false;
};

// The set being imported.
struct ImportSet {
  std::vector<Shot> read;   // in the order read
  std::vector<Shot> shots;  // in SP-location order
  int n = 0;
  editor::real spacing = 0;
  std::vector<editor::real> geoX;
  std::string units;
  bool inconsistent = false;
};

void ClearRows(const editor::SharedItems& s, int first, int last) {
  for (int r = first; r <= last; ++r) ClearLine(s, r);
}

std::string RightAligned(const std::string& text, int width) {
  if (static_cast<int>(text.size()) >= width) return text;
  return std::string(width - text.size(), ' ') + text;
}

std::string Fixed(editor::real value, int width) {
  std::string t = editor::NumberText(value);
  return FormatNumber(width, 0, 1, t);
}

// Shot order by SP location; of equal locations the one read first. Taken
// shots are flagged, so no location is too large to be ordered.
std::vector<Shot> OrderedByLocation(const std::vector<Shot>& shots) {
  std::vector<bool> taken(shots.size(), false);
  std::vector<Shot> ordered;
  for (std::size_t k = 0; k < shots.size(); ++k) {
    int best = -1;
    for (std::size_t j = 0; j < shots.size(); ++j)
      if (!taken[j] && (best < 0 || shots[j].spLoc < shots[best].spLoc)) best = static_cast<int>(j);
    taken[best] = true;
    ordered.push_back(shots[best]);
  }
  return ordered;
}

// The winner of one comparison: the first shot with the highest count of
// equal values; marks every shot that differs when not all agree.
template <class Same, class Mark>
int Vote(ImportSet& set, Same same, Mark mark) {
  const int count = static_cast<int>(set.shots.size());
  int winner = 0, best = 0;
  for (int i = 0; i < count; ++i) {
    int votes = 0;
    for (int j = 0; j < count; ++j) votes += same(set.shots[i], set.shots[j]) ? 1 : 0;
    if (votes > best) best = votes, winner = i;
  }
  if (best < count) {
    set.inconsistent = true;
    for (Shot& shot : set.shots)
      if (!same(shot, set.shots[winner])) mark(shot);
  }
  return winner;
}

void OrderAndCompare(ImportSet& set) {
  set.shots = OrderedByLocation(set.read);
  for (std::size_t k = 0; k < set.shots.size(); ++k) {
    set.shots[k].symbol = std::string(1, static_cast<char>('A' + k));
    set.shots[k].spLocText = editor::NumberText(set.shots[k].spLoc);
  }
  set.n = set.shots[0].numGeos;
  set.spacing = set.shots[0].spacing;
  set.units = set.shots[0].units;
  set.geoX = set.read[0].geoLoc;
  set.inconsistent = false;
  if (set.shots.size() < 2) return;
  const int geos = Vote(
      set, [](const Shot& a, const Shot& b) { return a.numGeos == b.numGeos; },
      [](Shot& s) { s.markGeos = true; });
  set.n = set.shots[geos].numGeos;
  const int spacing = Vote(
      set, [](const Shot& a, const Shot& b) { return a.spacing == b.spacing; },
      [](Shot& s) { s.markSpacing = true; });
  set.spacing = set.shots[spacing].spacing;
  set.geoX = set.shots[spacing].geoLoc;
  int feet = 0, metres = 0;
  for (const Shot& s : set.shots) (s.units == " ft" ? feet : metres) += 1;
  if (feet > 0 && metres > 0) {
    set.inconsistent = true;
    set.units = metres > feet ? " m " : " ft";
    for (Shot& s : set.shots)
      if ((s.units == " ft") != (set.units == " ft")) s.markUnits = true;
  }
  Vote(set, [](const Shot& a, const Shot& b) { return a.lineNo == b.lineNo; },
       [](Shot& s) { s.markLine = true; });
}

editor::real GeoX(const ImportSet& set, int g) {
  return g >= 1 && g <= static_cast<int>(set.geoX.size()) ? set.geoX[g - 1] : 0;
}

editor::real TimeAt(const Shot& shot, int g) {
  return g >= 1 && g <= static_cast<int>(shot.times.size()) ? shot.times[g - 1] : 0;
}

// Times exchanged end for end over the spread's geophones; the SP mirrored.
void Reverse(ImportSet& set, Shot& shot) {
  shot.reversed = !shot.reversed;
  shot.times.resize(std::max<std::size_t>(shot.times.size(), set.n), 0);
  for (int j = 1; j <= set.n / 2; ++j) std::swap(shot.times[j - 1], shot.times[set.n - j]);
  shot.spLoc = GeoX(set, 1) - shot.spLoc + GeoX(set, set.n);
  shot.spLocText = editor::NumberText(shot.spLoc);
}

class Importer {
 public:
  explicit Importer(InputData& d) : d_(d), s_(d.shared), c_(d.shared.screen), k_(d.shared.keys) {}
  void Run(int& status);

 private:
  enum class Outcome { Symbol, Questions, Done };
  void SpreadStart(int& status);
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
  editor::SharedItems& s_;
  const editor::ScreenItems& c_;
  const editor::KeyTexts& k_;
  ImportSet set_;
  int mode_ = 0;
  int spread_ = 0;
  bool restart_ = false;    // PgUp at the picker's drive prompt: questions anew
  bool duplicate_ = false;  // the file named was imported already
};

void Importer::SpreadStart(int& status) {
  spread_ = d_.SpreadIndex;
  if (status == kStepBackToImport) {
    status = kStepOn;
  } else if (s_.install.SoundMode == 1 && spread_ > 1) {
    editor::PlayTune(kSpreadTunes[spread_ - 2]);
  }
  InputSpreads& sp = d_.spreads;
  sp.ManualEntry(spread_) = 0;
  d_.work.SpRuler = std::string(kRulerLength, ' ');
  d_.work.RulerSym.Fill(" ");
  for (int k = 1; k <= kSpLimit; ++k) {
    sp.TimeDecimals(k, spread_) = 0;
    d_.work.PikTimeDecimals(k) = 0;
  }
  editor::ClearScreen(s_);
  d_.SpreadHeader = "Spread   of" + editor::SignedNumberText(d_.problem.NumSpreads);
  DrawSpreadBox(d_, 3);
  if (spread_ == 1) {
    if (s_.SessionStage < 2) d_.OfferedSpreadSymbol = "A";
  } else {
    PrintAt(2, 30, c_.ColorPrompt, c_.ColorBack, "Ready for next spread:");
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
      editor::WarningSound(s_);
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
  editor::ErrorSound(s_);
  ClearLine(s_, 22);
  ClearLine(s_, 24);
  PrintAt(22, column, c_.ColorHeading, c_.ColorBack, message);
  PrintAt(24, 28, c_.ColorPrompt, c_.ColorBack, s_.text.HintAnyKey);
  std::string key;
  editor::WaitKey(key);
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
      editor::ErrorSound(s_);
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
  InputSpreads& sp = d_.spreads;
  for (;;) {
    int status = 0;
    std::string name;
    if (d_.PickPikFile) d_.PickPikFile(d_, status, mode_, name);
    else PromptPikName(d_, status, mode_, name);
    if (status == 1) {
      sp.NumSps(spread_) = 0;
      set_.read.clear();
      editor::ClearScreen(s_);
      restart_ = true;
      return false;
    }
    if (status == -1) {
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
    for (const Shot& shot : set_.read) {
      if (shot.name != name) continue;
      editor::ErrorSound(s_);
      ClearLine(s_, 22);
      ClearLine(s_, 24);
      PrintAt(22, 13, kWhiteOnBlack, 0, " You have already imported " + name + ". Please try again. ");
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
      read = ReadPikFile(host, kInputPikGeophones);
    }
    if (!read.Ok) {
      std::string message = read.Message;
      if (message.size() > 78) message.resize(78);
      ShowMessage(message, std::max(1, (80 - static_cast<int>(message.size())) / 2 + 1));
      continue;
    }
    Shot shot;
    shot.name = name;
    shot.spLoc = read.File.SpLoc;
    shot.units = read.File.PikUnits;
    shot.lineNo = read.File.LineNo;
    shot.numGeos = read.File.NumGeos;
    shot.spacing = read.File.Spacing;
    shot.timeDecimals = read.File.TimeDecimals;
    for (const PikGeophone& g : read.File.Geophones) {
      shot.geoLoc.push_back(g.GeoLoc);
      shot.times.push_back(g.PickTime);
    }
    set_.read.push_back(shot);
    return true;
  }
}

Importer::Outcome Importer::AskFiles() {
  InputSpreads& sp = d_.spreads;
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
                RightAligned(set_.read[j].name, 12));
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
    const Shot& shot = set_.shots[i];
    const int row = 2 * static_cast<int>(i + 1) + 4;
    std::string loc = shot.spLocText;
    PrintAt(row, 5, c_.ColorText, c_.ColorBack,
            RightAligned(shot.name, 12) + "     " + shot.symbol + FormatNumber(12, 4, 1, loc));
    auto value = [&](bool marked, int lastColumn, const std::string& text) {
      const int column = std::max(1, lastColumn - static_cast<int>(text.size()) + 1);
      PrintAt(row, column, marked ? c_.ColorBarFore : c_.ColorText,
              marked ? c_.ColorBarBack : c_.ColorBack, text);
    };
    value(shot.markLine, 46, shot.lineNo);
    value(shot.markGeos, 57, editor::NumberText(shot.numGeos));
    std::string spacing = editor::NumberText(shot.spacing);
    value(shot.markSpacing, 73, editor::FixDecimals(1, spacing));
    value(shot.markUnits, 74 + 2, shot.units);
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
    Shot& shot = set_.shots[k - 1];
    const int row = 2 * k + 4;
    std::string answer = shot.symbol, key;
    input::InputChoice(s_, row, 21, 0, answer, key);
    if (answer == key) {
      shot.symbol = answer;
      key = k_.KeyEnter;
    }
    auto settle = [&] { PrintAt(row, 21, c_.ColorText, c_.ColorBack, " " + shot.symbol + " "); };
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
          if (set_.shots[i - 1].symbol == set_.shots[j - 1].symbol) {
            clash = i;
            break;
          }
      if (clash == 0) {
        settle();
        return;
      }
      settle();
      editor::WarningSound(s_);
      PrintAt(24, 18, kWhiteOnBlack, 0,
              " Please re-edit to remove duplication of SP " + set_.shots[clash - 1].symbol + ". ");
      k = clash;
    }
  }
}

void Importer::DrawReversalRow(int k) {
  const Shot& shot = set_.shots[k - 1];
  const int row = 2 * k + 4;
  const bool marked = shot.reversed;
  const int fore = marked ? c_.ColorBarFore : c_.ColorText;
  const int back = marked ? c_.ColorBarBack : c_.ColorBack;
  PrintAt(row, 1, c_.ColorText, c_.ColorBack, s_.GeoNumberText(k) + "." + "    ");
  PrintAt(row, 5, fore, back,
          RightAligned(shot.name, 12) + "    " + shot.symbol + Fixed(shot.spLoc, 10) + set_.units);
  PrintAt(row, 35, fore, back,
          Fixed(GeoX(set_, 1), 10) + set_.units + Fixed(TimeAt(shot, 1), 8) +
              Fixed(GeoX(set_, set_.n), 13) + set_.units + Fixed(TimeAt(shot, set_.n), 8));
}

void Importer::ReverseFiles() {
  const int count = static_cast<int>(set_.shots.size());
  ClearRows(s_, 4, 22);
  PrintAt(24, 29, c_.ColorHeading, c_.ColorBack, "Press Esc when finished.");
  std::string nt = editor::NumberText(set_.n);
  if (nt.size() == 1) nt += " ";
  PrintAt(4, 8, c_.ColorText, c_.ColorBack,
          "File Name   SP       SP Loc   Geo #1 Loc    Time     Geo #" + nt + " Loc    Time");
  PrintAt(5, 5, c_.ColorText, c_.ColorBack,
          "------------   --    ---------   ------------------     -------------------");
  for (int k = 1; k <= count; ++k) {
    set_.shots[k - 1].reversed = false;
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
    std::string answer = editor::NumberText(k), key;
    input::InputChoice(s_, 20, 77, 0, answer, key);
    auto settle = [&] { PrintAt(row, 1, c_.ColorText, c_.ColorBack, s_.GeoNumberText(k) + "."); };
    const int chosen = answer.size() == 1 && answer[0] >= '1' ? answer[0] - '0' : 0;
    if (key == k_.KeyEsc) {
      settle();
      if (count > 1) set_.shots = OrderedByLocation(set_.shots);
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
      Reverse(set_, set_.shots[k - 1]);
      DrawReversalRow(k);
      PrintAt(20, 2, c_.ColorPrompt, c_.ColorBack, prompt);
    } else {
      editor::Peep(s_);
    }
  }
}

Importer::Outcome Importer::Process() {
  OrderAndCompare(set_);
  DrawTable();
  ClearLine(s_, 22);
  ClearLine(s_, 24);
  if (set_.inconsistent) {
    editor::WarningSound(s_);
    PrintAt(20, 27, c_.ColorBarFore, c_.ColorBarBack, " WARNING: Inconsistent data! ");
  }
  // The data set keeps its units: picks in other units are told about.
  if ((set_.units == " ft") != (s_.UnitLabel == " ft")) {
    editor::WarningSound(s_);
    const bool feet = set_.units == " ft";
    PrintAt(21, 8, kWhiteOnBlack, 0,
            std::string(" NOTE: the `PIK' files are in ") + (feet ? "feet" : "metres") +
                ", the data set in " + (feet ? "metres" : "feet") + ". ");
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
  InputSpreads& sp = d_.spreads;
  SpreadWork& w = d_.work;
  const int s = spread_;
  const int count = static_cast<int>(set_.shots.size());
  sp.NumSps(s) = static_cast<int16>(count);
  sp.NumGeos(s) = static_cast<int16>(set_.n);
  for (int k = 1; k <= kSpLimit; ++k) {
    const bool used = k <= count;
    const Shot* shot = used ? &set_.shots[k - 1] : nullptr;
    sp.SpXLoc(k, s) = used ? shot->spLoc : 0;
    sp.SpXLocText(k, s) = used ? shot->spLocText : "";
    sp.SpSymbol(k, s) = used ? shot->symbol : " ";
    w.RulerSym(k) = used ? shot->symbol : " ";
    sp.TimeDecimals(k, s) = static_cast<int16>(used ? shot->timeDecimals : 0);
    w.PikTimeDecimals(k) = sp.TimeDecimals(k, s);
    for (int g = 1; g <= kGeoLimit; ++g)
      sp.ArrivalTime(g, k, s) = used && g <= set_.n ? TimeAt(*shot, g) : 0;
  }
  for (int g = 1; g <= set_.n; ++g) sp.GeoXLoc(g, s) = GeoX(set_, g);
  d_.OfferedGeoCount = static_cast<int16>(set_.n);
  d_.CurrentSpacing = set_.spacing;
}

void Importer::Run(int& status) {
  // The folder current before the import is current again after it.
  int drive = 0, error = 0;
  std::string before;
  DriveDirService(1, drive, before, error);
  const int beforeDrive = pc::Current().files().CurrentDrive();
  SpreadStart(status);
  Outcome next = Outcome::Symbol;
  while (next != Outcome::Done) {
    if (next == Outcome::Symbol) {
      if (!AskSymbol()) {
        status = kStepBackToTitle;
        break;
      }
    }
    next = AskFiles();
  }
  int restoreDrive = beforeDrive;
  std::string path = std::string(1, static_cast<char>('A' + beforeDrive - 1)) + ":\\" + before;
  DriveDirService(2, restoreDrive, path, error);
}

}  // namespace

void DrawSpreadBox(InputData& d, int top) {
  const editor::ScreenItems& c = d.shared.screen;
  DrawFrame(c.PromptAttribute, 1, c.PromptAttribute, 0, top, 32, top + 2, 48);
  PrintAt(top + 1, 34, c.ColorHeading, c.ColorBack, d.SpreadHeader);
  PrintAt(top + 1, 41, c.ColorPrompt, c.ColorBack, SpreadNumberText(d.SpreadIndex));
}

void PromptPikName(InputData& d, int& status, int& mode, std::string& name) {
  editor::SharedItems& s = d.shared;
  const editor::ScreenItems& c = s.screen;
  for (int r = 1; r <= 24; ++r) ClearLine(s, r);
  DrawSpreadBox(d, 1);
  PrintAt(4, 2, c.ColorPrompt, c.ColorBack, "Enter the name of the file you want to import: ");
  PrintAt(24, 47, c.ColorPrompt, c.ColorBack, "Press Esc to NOT import a file.");
  for (;;) {
    int shift = 0, scan = 0, code = 0, cursor = 1;
    std::string result(12, ' ');
    FieldEditor(std::string(12, ' '), c.PromptAttribute, c.BlockCursor, c.LineCursor, 32, 4, 49, 0,
                1, 0, 0, shift, scan, code, result, cursor);
    if (code == 13) {
      name = result.substr(0, result.find('\0'));
      for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      status = 0;
      mode = 1;
      return;
    }
    if (code == 27) {
      status = -1;
      return;
    }
    if (code == 0 && scan == pc::scan::kPgUp) {
      status = 1;
      return;
    }
    editor::Peep(s);
  }
}

void ImportPikFiles(InputData& d, int& status) {
  Importer importer(d);
  importer.Run(status);
}

}  // namespace zel::input
