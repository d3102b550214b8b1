// The writer's screen: the listing of the default directory, the name
// entry, the overwrite and closing questions, and the writing itself.
#include "editor/base/files/data_file_writer.h"

#include <algorithm>
#include <vector>

#include "datafile/record_writer.h"
#include "editor/base/files/data_set_to_file.h"
#include "editor/base/services/dos_services.h"
#include "editor/base/services/field_editor.h"
#include "editor/base/helpers.h"
#include "editor/base/number_text.h"
#include "editor/base/services/screen_services.h"
#include "editor/base/startup/text_constants.h"
#include "platform/drive_files.h"
#include "platform/machine.h"

namespace zel::editor {
namespace {

namespace err = pc::dos_error;
constexpr int kMaxNames = 370;
constexpr int kNameWidth = 12;
constexpr int kPerLine = 5;
constexpr int kShownLines = 11;   // rows 10-20
constexpr int kFirstListRow = 10;
constexpr int kNameFieldWidth = 33;
constexpr int kPad = ' ';

// Words for a DOS error code of a failed write.
std::string WhyNotWritten(int code) {
  switch (code) {
    case err::kDriveNotReady: return "the drive is not ready";
    case err::kFileNotFound:
    case err::kPathNotFound: return "the directory does not exist";
    case err::kAccessDenied: return "access denied (a read-only file or a directory)";
    case err::kInvalidDrive: return "there is no such drive";
    case err::kWriteProtected: return "the disk is write-protected";
    case err::kDiskFull: return "the disk is full";
    case err::kWriteFault: return "the disk could not be written";
    default: return "DOS error " + std::to_string(code);
  }
}

class Writer {
 public:
  Writer(EditorData& d, int& status) : d_(d), s_(d.shared.screen), k_(d.shared.keys), status_(status) {}

  void Run() {
    ReformatControlTexts(d_);
    RecountLayers(d_);
    DrawScreen();
    ListNames();
    // The default names the file as read or last written, folder included.
    std::string defaultName = d_.DataFileName;
    std::string text = defaultName;
    for (;;) {
      Print(2, 2, s_.ColorPrompt, "Enter the name of the file to write to disk: ");
      const std::string typed = EditName(text);
      if (typed == k_.KeyEsc) {
        status_ = kWriteNothing;
        return;
      }
      const WriteName w = ResolveWriteName(name_, UpperCasedText(defaultName), d_.shared.StartDir,
                                           d_.shared.install.DataExt);
      text = d_.DataFileName;
      defaultName = d_.DataFileName;
      if (!w.accepted) {
        Refuse(w.reason);
        continue;
      }
      if (!WriteDespiteXLocOrder()) {
        status_ = kWriteNothing;
        return;
      }
      const Answer a = AskOverwrite(w);
      if (a == Answer::kEsc) {
        status_ = kWriteNothing;
        return;
      }
      if (a == Answer::kOtherName) continue;
      if (!Write(w)) continue;
      // Only now the name and a typed directory are the data set's.
      if (w.typedDirectory) d_.shared.StartDir = w.directory;
      d_.DataFileName = w.fullName;
      AskClosing(w);
      return;
    }
  }

 private:
  enum class Answer { kWrite, kOtherName, kEsc };

  void Print(int row, int column, int fore, const std::string& text) {
    PrintAt(row, column, fore, s_.ColorBack, text);
  }
  void ClearRows(int first, int last) {
    for (int row = first; row <= last; ++row) ClearLine(d_.shared, row);
  }
  int Centred(const std::string& text) const {
    return std::max(1, 40 - static_cast<int>(text.size()) / 2);
  }

  // Step 2: the screen and the default directory made current.
  void DrawScreen() {
    ClearScreen(d_.shared);
    SetKeyboardLocks(1, 0, 0, 0);
    int drive = d_.shared.StartDir.empty() ? 0 : d_.shared.StartDir[0] - 64;
    std::string path = d_.shared.StartDir;
    int error = 0;
    DriveDirService(2, drive, path, error);
    Print(3, 47, s_.ColorText, d_.shared.text.ArrowUp);
    Print(4, 3, s_.ColorHint, "Your default Directory is " + d_.shared.StartDir);
    Print(6, 3, s_.ColorText, "You may insert a different Drive:\\Directory here if you wish.");
    Print(8, 2, s_.ColorHeading,
          "The `" + d_.shared.install.DataExt + "' files in your default directory are listed below:");
    Print(24, 5, s_.ColorHint, "Press Esc to SKIP writing this file to disk and return to the MAIN MENU.");
    Print(4, 47, s_.ColorText, "|");
    Print(5, 47, s_.ColorText, "|");
  }

  // Step 3: the data files of the default directory, five to a line.
  void ListNames() {
    names_.clear();
    int error = 0;
    for (int function = 1; static_cast<int>(names_.size()) < kMaxNames; function = 2) {
      int attribute = 0;
      std::string name;
      FindFileEntry("*." + d_.shared.install.DataExt, attribute, name, function, error);
      if (error != 0) break;
      names_.push_back(name);
    }
    if (names_.empty()) {
      Print(10, 2, s_.ColorHeading, "(None)");
      return;
    }
    SortStringArray(names_, 0, static_cast<int>(names_.size()));
    std::string line;
    for (std::size_t i = 1; i <= names_.size(); ++i) {
      std::string name = names_[i - 1];
      if (name.size() < kNameWidth) name.insert(0, kNameWidth - name.size(), ' ');
      line += name + "   ";
      if (i % kPerLine == 0 || i == names_.size()) {
        lines_.push_back(line);
        line.clear();
      }
    }
    for (int k = 1; k <= std::min<int>(kShownLines, static_cast<int>(lines_.size())); ++k)
      Print(k + kFirstListRow - 1, 2, s_.ColorText, lines_[static_cast<std::size_t>(k - 1)]);
    lastShown_ = std::min<int>(kShownLines, static_cast<int>(lines_.size()));
    if (names_.size() > static_cast<std::size_t>(kPerLine * kShownLines))
      Print(22, 25, s_.ColorHeading,
            "More - Use " + d_.shared.text.ArrowDown + " " + d_.shared.text.ArrowUp + " keys to scroll.");
  }

  // Step 4: the name field, with the listing scrolled by Up and Down.
  // Returns the ending key (Enter or Esc); name_ holds the edited name.
  std::string EditName(std::string text) {
    for (;;) {
      const int width = std::max<int>(kNameFieldWidth, static_cast<int>(text.size()));
      text.resize(static_cast<std::size_t>(width), ' ');
      PrintAt(2, 47, s_.ColorBarFore, s_.ColorBarBack, text);
      std::string result = text;
      int shift = 0, scan = 0, ch = 0, cursor = 1;
      FieldEditor(text, s_.PromptAttribute, s_.BlockCursor, s_.LineCursor, kPad, 2, 47, 0, 0, 0, 0, shift,
                  scan, ch, result, cursor);
      ClearLine(d_.shared, 23);
      const std::string key = ch == 0 ? ExtendedKey(static_cast<unsigned char>(scan))
                                      : std::string(1, static_cast<char>(ch));
      std::string edited = result;
      name_ = UpperCasedText(TrimText(edited));
      text = result;
      if (key == k_.KeyEsc || key == k_.KeyEnter) return key;
      if (key == k_.KeyDown && lastShown_ < static_cast<int>(lines_.size())) {
        ScrollRegion(0, 11, 2, 75, 10, 1, 1, ' ', s_.PromptAttribute);
        ++lastShown_;
        Print(20, 2, s_.ColorText, lines_[static_cast<std::size_t>(lastShown_ - 1)]);
      } else if (key == k_.KeyUp && lastShown_ > kShownLines) {
        ScrollRegion(0, 10, 2, 75, 10, 2, 1, ' ', s_.PromptAttribute);
        --lastShown_;
        Print(10, 2, s_.ColorText, lines_[static_cast<std::size_t>(lastShown_ - kShownLines)]);
      } else if (key != k_.KeyDown && key != k_.KeyUp) {
        Peep(d_.shared);
      }
    }
  }

  // Step 5.7: the name refused, and why.
  void Refuse(const std::string& reason) {
    WarningSound(d_.shared);
    ClearRows(3, 6);
    Print(4, 18, s_.ColorHint, reason);
  }

  // Geophones whose X-Locs go down along a spread make a file zelmo will
  // not read. The user is told which before anything is written and may
  // still write it (unfinished work is saved) on Y; N or Esc goes back to
  // the menu, where the geophone screen mends the X-Locs. True: write.
  bool WriteDespiteXLocOrder() {
    const SpreadItems& p = d_.spreads;
    for (int s = 1; s <= d_.problem.NumSpreads; ++s) {
      for (int g = 2; g <= p.NumGeos(s); ++g) {
        const real before = p.GeoXLoc(g - 1, s), here = p.GeoXLoc(g, s);
        if (before == kNoValue || here == kNoValue || here >= before) continue;
        WarningSound(d_.shared);
        ClearRows(3, 6);
        Print(4, 2, s_.ColorHeading,
              "Warning: X-Loc's of Geo " + NumberText(g) + " and Geo " + NumberText(g - 1) + " of Spread " +
                  p.SpreadSymbol(s) + " are out of sequence.");
        Print(5, 2, s_.ColorHint, "ZELMO will not read the file until they are mended (Item 6, MAIN MENU).");
        const std::string ask = "Do you want to write it anyway? (Y/N): ";
        Print(6, 11, s_.ColorPrompt, ask);
        std::string answer = "N", key;
        InputChoice(d_.shared, 6, 11 + static_cast<int>(ask.size()), 1, answer, key);
        if (key == k_.KeyEsc || answer != d_.shared.text.AnswerYes) return false;
        ClearRows(3, 6);
        return true;
      }
    }
    return true;
  }

  // Step 6: an existing file is replaced only on Y.
  Answer AskOverwrite(const WriteName& w) {
    int attribute = 0, error = 0;
    std::string found;
    FindFileEntry(w.fullName, attribute, found, 1, error);
    if (error == err::kInvalidFunction) {
      Refuse("Invalid file name or path.");
      return Answer::kOtherName;
    }
    if (error != 0) return Answer::kWrite;
    WarningSound(d_.shared);
    ClearRows(3, 6);
    std::string dir = w.directory;
    if (dir.size() > 3 && dir.back() == '\\') dir.pop_back();
    Print(4, 11, s_.ColorHeading, w.bareName + " already exists in directory " + dir);
    Print(6, 11, s_.ColorPrompt, "Do you want to overwrite it? (Y/N): ");
    std::string answer = "N", key;
    InputChoice(d_.shared, 6, 47, 1, answer, key);
    if (key == k_.KeyEsc) return Answer::kEsc;
    if (answer == d_.shared.text.AnswerYes) return Answer::kWrite;
    SetKeyboardLocks(0, 0, 0, 0);
    ClearLine(d_.shared, 6);
    Print(6, 11, s_.ColorPrompt, "Then you must enter a different file name or directory path!");
    return Answer::kOtherName;
  }

  // Step 7: every line made first, then written to a temporary file that
  // replaces the target only when it is whole. A failure is told with its
  // reason, and the name is asked again.
  bool Write(const WriteName& w) {
    ClearLine(d_.shared, 22);
    ClearLine(d_.shared, 24);
    const std::string writing = "Writing " + w.bareName + " to disk.";
    Print(22, Centred(writing), s_.ColorHeading, writing);
    const datafile::WrittenFile file = datafile::WriteDataFile(RecordsOfDataSet(d_));
    std::string why;
    if (!file.Ok()) {
      why = file.refusals.front().Message();
    } else if (const int code = pc::Current().files().ReplaceFile(w.fullName, file.text); code != 0) {
      why = WhyNotWritten(code);
    }
    if (why.empty()) return true;
    ErrorSound(d_.shared);
    ClearRows(3, 6);
    ClearLine(d_.shared, 22);
    std::string line = w.bareName + " was not written: " + why;
    if (line.size() > 78) line.resize(78);
    Print(4, 2, s_.ColorHeading, line);
    Print(6, 11, s_.ColorPrompt, "Nothing was changed on disk. Enter another name, or Esc.");
    Print(24, 5, s_.ColorHint, "Press Esc to SKIP writing this file to disk and return to the MAIN MENU.");
    return false;
  }

  // Step 8: written; edit another file?
  void AskClosing(const WriteName& w) {
    ClearLine(d_.shared, 22);
    const std::string done = w.bareName + " written to disk.";
    Print(22, Centred(done), s_.ColorHint, done);
    ClearLine(d_.shared, 24);
    Print(24, 12, s_.ColorPrompt, "Do you want to edit another ZELx input data file? (Y/N): ");
    std::string answer = "Y", key;
    InputChoice(d_.shared, 24, 68, 1, answer, key);
    status_ = answer == d_.shared.text.AnswerYes ? kWriteEditAnother : kWriteLeave;
  }

  EditorData& d_;
  const ScreenItems& s_;
  const KeyTexts& k_;
  int& status_;
  std::vector<std::string> names_;
  std::vector<std::string> lines_;
  int lastShown_ = 0;  // the listing line on row 20
  std::string name_;   // the name as edited, trimmed and upper-cased
};

}  // namespace

void WriteDataFile(EditorData& d, int& status) {
  Writer(d, status).Run();
  d.display.FileList.Fill("");
}

}  // namespace zel::editor
