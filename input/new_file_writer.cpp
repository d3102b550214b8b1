// The writer of a new data file: completion page, listing of the default
// directory, name entry and checks, overwrite question, writing through a
// temporary file, closing question.
#include "input/new_file_writer.h"

#include <algorithm>
#include <vector>

#include "datafile/record_writer.h"
#include "editor/base/files/data_file_writer.h"
#include "editor/base/files/data_set_to_file.h"
#include "editor/base/services/dos_services.h"
#include "editor/base/services/field_editor.h"
#include "editor/base/helpers.h"
#include "editor/base/number_text.h"
#include "editor/base/services/screen_services.h"
#include "editor/base/startup/text_constants.h"
#include "input/editor_view.h"
#include "input/input_helpers.h"
#include "input/review.h"
#include "platform/drive_files.h"
#include "platform/machine.h"

namespace zel::input {
namespace {

namespace err = pc::dos_error;
constexpr const char* kCompletionTune = "MBMST120L16O4cO3gedP16eL8c";
constexpr int kMaxNames = 370;
constexpr int kNameWidth = 12;
constexpr int kPerLine = 5;
constexpr int kShownLines = 11;  // rows 10-20
constexpr int kNameFieldWidth = 33;
constexpr int kMessageWidth = 78;

std::string UpperCased(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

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

class NewFileWriter {
 public:
  NewFileWriter(InputData& d, int& status)
      : d_(d), s_(d.shared.screen), k_(d.shared.keys), status_(status) {}

  void Run() {
    ReformatTexts();
    OfferReview();
    DrawScreen();
    ListNames();
    const bool written = AskAndWrite();
    AskClosing(written);
  }

 private:
  enum class Answer { kWrite, kOtherName };

  void Print(int row, int column, int fore, const std::string& text) {
    editor::PrintAt(row, column, fore, s_.ColorBack, text);
  }
  void ClearRows(int first, int last) {
    for (int row = first; row <= last; ++row) editor::ClearLine(d_.shared, row);
  }
  static int Centred(const std::string& text) { return std::max(1, 40 - static_cast<int>(text.size()) / 2); }

  // The control texts at their field widths, as the review shows them.
  void ReformatTexts() {
    auto view = EditorView(d_);
    editor::ReformatControlTexts(*view);
    InputProblem& p = d_.problem;
    p.ElevScale = view->problem.ElevScale;
    p.HorizScale = view->problem.HorizScale;
    p.TimeScale = view->problem.TimeScale;
    p.TLimText = view->problem.TLimText;
    p.BLimText = view->problem.BLimText;
    p.Datum1ElevText = view->problem.Datum1ElevText;
    p.Datum1XLocText = view->problem.Datum1XLocText;
    p.Datum2ElevText = view->problem.Datum2ElevText;
    p.Datum2XLocText = view->problem.Datum2XLocText;
  }

  // The completion page and the offer of the review.
  void OfferReview() {
    editor::ClearScreen(d_.shared);
    if (d_.shared.install.SoundMode == 1) editor::PlayTune(kCompletionTune);
    Print(10, 20, s_.ColorHeading, "This completes your ZELx input data entry");
    Print(13, 3, s_.ColorPrompt,
          "Do you want to review your ZELx input data before it goes to disk? (Y/N):");
    std::string answer = "Y", key;
    input::InputChoice(d_.shared, 13, 76, 1, answer, key);
    if (answer == d_.shared.text.AnswerYes) ReviewData(d_);
  }

  // The default directory made current, the page of the name entry.
  void DrawScreen() {
    editor::ClearScreen(d_.shared);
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
    Print(24, 19, s_.ColorHint, "Press Esc to SKIP writing this file to disk.");
    Print(4, 47, s_.ColorText, "|");
    Print(5, 47, s_.ColorText, "|");
  }

  // The data files of the default directory, five to a line.
  void ListNames() {
    std::vector<std::string> names;
    int error = 0;
    for (int function = 1; static_cast<int>(names.size()) < kMaxNames; function = 2) {
      int attribute = 0;
      std::string name;
      FindFileEntry("*." + d_.shared.install.DataExt, attribute, name, function, error);
      if (error != 0) break;
      names.push_back(name);
    }
    if (names.empty()) {
      Print(10, 2, s_.ColorHeading, "(None)");
      return;
    }
    SortStringArray(names, 0, static_cast<int>(names.size()));
    std::string line;
    for (std::size_t i = 1; i <= names.size(); ++i) {
      std::string name = names[i - 1];
      if (name.size() < kNameWidth) name.insert(0, kNameWidth - name.size(), ' ');
      line += name + "   ";
      if (i % kPerLine == 0 || i == names.size()) {
        lines_.push_back(line);
        line.clear();
      }
    }
    lastShown_ = std::min<int>(kShownLines, static_cast<int>(lines_.size()));
    for (int k = 1; k <= lastShown_; ++k) Print(k + 9, 2, s_.ColorText, lines_[static_cast<std::size_t>(k - 1)]);
    if (names.size() > static_cast<std::size_t>(kPerLine * kShownLines))
      Print(22, 25, s_.ColorHeading,
            "More - Use " + d_.shared.text.ArrowDown + " " + d_.shared.text.ArrowUp + " keys to scroll.");
  }

  // The name field, with the listing scrolled by Up and Down. Returns the
  // ending key (Enter or Esc); name_ holds the edited name.
  std::string EditName(std::string text) {
    for (;;) {
      text.resize(std::max<std::size_t>(kNameFieldWidth, text.size()), ' ');
      editor::PrintAt(2, 47, s_.ColorBarFore, s_.ColorBarBack, text);
      std::string result = text;
      int shift = 0, scan = 0, ch = 0, cursor = 1;
      FieldEditor(text, s_.PromptAttribute, s_.BlockCursor, s_.LineCursor, ' ', 2, 47, 0, 0, 0, 0,
                          shift, scan, ch, result, cursor);
      editor::ClearLine(d_.shared, 23);
      const std::string key = ch == 0 ? editor::ExtendedKey(static_cast<unsigned char>(scan))
                                      : std::string(1, static_cast<char>(ch));
      std::string edited = result;
      name_ = UpperCased(editor::TrimText(edited));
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
        editor::Peep(d_.shared);
      }
    }
  }

  // Names until one is written or the user skips with Esc; the default
  // name is always empty. Returns whether the file was written.
  bool AskAndWrite() {
    for (;;) {
      Print(2, 2, s_.ColorPrompt, "Enter the name of the file to write to disk: ");
      if (EditName("") == k_.KeyEsc) return false;
      const editor::WriteName w =
          editor::ResolveWriteName(name_, "", d_.shared.StartDir, d_.shared.install.DataExt);
      if (!w.accepted) {
        Refuse(w.reason);
        continue;
      }
      if (AskOverwrite(w) == Answer::kOtherName) continue;
      if (!Write(w)) continue;
      // Only now a typed directory becomes the default one.
      if (w.typedDirectory) d_.shared.StartDir = w.directory;
      bareName_ = w.bareName;
      return true;
    }
  }

  // A refused name, and why.
  void Refuse(const std::string& reason) {
    editor::WarningSound(d_.shared);
    ClearRows(3, 6);
    Print(4, 18, s_.ColorHint, reason);
  }

  // An existing file is replaced only on Y; N, Esc or anything else asks
  // for another name.
  Answer AskOverwrite(const editor::WriteName& w) {
    int attribute = 0, error = 0;
    std::string found;
    FindFileEntry(w.fullName, attribute, found, 1, error);
    if (error == err::kInvalidFunction) {
      Refuse("Invalid file name or path.");
      return Answer::kOtherName;
    }
    if (error != 0) return Answer::kWrite;
    editor::WarningSound(d_.shared);
    ClearRows(3, 6);
    std::string dir = w.directory;
    if (dir.size() > 3 && dir.back() == '\\') dir.pop_back();
    Print(4, 11, s_.ColorHeading, w.bareName + " already exists in directory " + dir);
    Print(6, 11, s_.ColorPrompt, "Do you want to overwrite it? (Y/N): ");
    std::string answer = "N", key;
    input::InputChoice(d_.shared, 6, 47, 1, answer, key);
    if (key != k_.KeyEsc && answer == d_.shared.text.AnswerYes) return Answer::kWrite;
    SetKeyboardLocks(0, 0, 0, 0);
    editor::ClearLine(d_.shared, 6);
    Print(6, 11, s_.ColorPrompt, "Then you must enter a different file name or directory path!");
    return Answer::kOtherName;
  }

  // Every line made first, then written to a temporary file that replaces
  // the target only when it is whole. A failure is told with its reason.
  bool Write(const editor::WriteName& w) {
    ClearLine(22);
    ClearLine(24);
    const std::string writing = "Writing " + w.bareName + " to disk.";
    Print(22, Centred(writing), s_.ColorPrompt, writing);
    const datafile::WrittenFile file = datafile::WriteDataFile(RecordsOfInputData(d_));
    std::string why;
    if (!file.Ok()) why = file.refusals.front().Message();
    else if (const int code = pc::Current().files().ReplaceFile(w.fullName, file.text); code != 0)
      why = WhyNotWritten(code);
    if (why.empty()) return true;
    editor::ErrorSound(d_.shared);
    ClearRows(3, 6);
    ClearLine(22);
    std::string line = w.bareName + " was not written: " + why;
    if (line.size() > kMessageWidth) line.resize(kMessageWidth);
    Print(4, 2, s_.ColorHeading, line);
    Print(6, 11, s_.ColorPrompt, "Nothing was changed on disk. Enter another name, or Esc.");
    Print(24, 19, s_.ColorHint, "Press Esc to SKIP writing this file to disk.");
    return false;
  }
  void ClearLine(int row) { editor::ClearLine(d_.shared, row); }

  // Written or skipped: make another data file?
  void AskClosing(bool written) {
    ClearLine(22);
    if (written) {
      const std::string done = bareName_ + " written to disk.";
      Print(22, Centred(done), s_.ColorHeading, done);
    } else {
      Print(22, 25, s_.ColorHeading, "    File NOT written to disk. ");
    }
    ClearLine(24);
    Print(24, 12, s_.ColorPrompt, "Do you want to make another ZELx input data file? (Y/N): ");
    std::string answer = "Y", key;
    input::InputChoice(d_.shared, 24, 68, 1, answer, key);
    status_ = answer == d_.shared.text.AnswerYes ? kStepOn : kSayGoodbye;
  }

  InputData& d_;
  const editor::ScreenItems& s_;
  const editor::KeyTexts& k_;
  int& status_;
  std::vector<std::string> lines_;
  int lastShown_ = 0;  // the listing line on row 20
  std::string name_;   // the name as edited, trimmed and upper-cased
  std::string bareName_;
};

}  // namespace

void WriteDataFile(InputData& d, int& status) { NewFileWriter(d, status).Run(); }

}  // namespace zel::input
