// The writers' shared steps: listing, name entry, overwrite question and
// the writing itself.
#include "interactive/files/write_steps.h"

#include <algorithm>

#include "datafile/record_reader.h"
#include "interactive/files/file_picker.h"
#include "interactive/fitted_text.h"
#include "interactive/helpers.h"
#include "interactive/number_text.h"
#include "interactive/services/dos_services.h"
#include "interactive/services/field_editor.h"
#include "interactive/services/screen_services.h"
#include "interactive/startup/text_constants.h"
#include "platform/drive_files.h"
#include "platform/machine.h"

namespace zel::interactive {
namespace {

namespace err = pc::dos_error;
constexpr int kPerLine = FileListCursor::kPerLine;
constexpr int kShownLines = 11;  // rows 10-20
constexpr int kFirstListRow = 10;
constexpr int kNameFieldWidth = 33;     // columns 47-79
constexpr int kLongestTypedName = 255;  // characters the name field holds
constexpr int kPointerColumn = 47;  // the arrow from rows 3-5 up to the name field
constexpr int kDirectoryColumn = 3;  // "Your default Directory is " on row 4
constexpr int kExistsColumn = 11;    // "... already exists in directory ..." on row 4
constexpr int kRefusalColumn = 18;   // why a name was refused, on row 4
constexpr int kFailureColumn = 2;    // why a file was not written, on row 4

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
    case err::kFileTooLarge: return "it is over this session's file-size limit";
    default: return "DOS error " + std::to_string(code);
  }
}

}  // namespace

WriteSteps::WriteSteps(SharedItems& d, WritePage page)
    : d_(d), s_(d.screen), k_(d.keys), page_(std::move(page)) {}

void WriteSteps::ClearRows(int first, int last) {
  for (int row = first; row <= last; ++row) ClearLine(d_, row);
}

int WriteSteps::Centred(const std::string& text) {
  return std::max(1, 40 - static_cast<int>(text.size()) / 2);
}

void WriteSteps::DrawScreen() {
  ClearScreen(d_);
  SetKeyboardLocks(1, 0, 0, 0);
  int drive = d_.StartDir.empty() ? 0 : d_.StartDir[0] - 64;
  std::string path = d_.StartDir;
  int error = 0;
  ChangeDriveAndDirectory(drive, path, error);
  Print(3, kPointerColumn, s_.ColorText, d_.text.ArrowUp);
  // The folder ends a blank before the pointer, never under it.
  Print(4, kDirectoryColumn, s_.ColorHint,
        TextWithPath("Your default Directory is ", d_.StartDir, "", kPointerColumn - 1 - kDirectoryColumn));
  Print(6, 3, s_.ColorText, "You may insert a different Drive:\\Directory here if you wish.");
  Print(8, 2, s_.ColorHeading,
        "The `" + d_.install.DataExt + "' files in your default directory are listed below:");
  Print(24, page_.skipColumn, s_.ColorHint, page_.skipHint);
  Print(4, kPointerColumn, s_.ColorText, "|");
  Print(5, kPointerColumn, s_.ColorText, "|");
}

void WriteSteps::ListNames() {
  const std::vector<std::string> names = picker::SortedFileNames("*." + d_.install.DataExt, 0, 0);
  if (names.empty()) {
    Print(kFirstListRow, 2, s_.ColorHeading, "(None)");
    return;
  }
  lines_ = picker::NameLines(names);
  lastShown_ = std::min<int>(kShownLines, static_cast<int>(lines_.size()));
  for (int k = 1; k <= lastShown_; ++k)
    Print(k + kFirstListRow - 1, 2, s_.ColorText, lines_[static_cast<std::size_t>(k - 1)]);
  if (names.size() > static_cast<std::size_t>(kPerLine * kShownLines))
    Print(22, 25, s_.ColorHeading, "More - Use " + d_.text.ArrowDown + " " + d_.text.ArrowUp + " keys to scroll.");
}

std::string WriteSteps::EditName(std::string text) {
  for (;;) {
    // The field scrolls over its 33 columns, so a long path is typed and
    // read whole; a name typed at once replaces the one offered.
    text.resize(std::max<std::size_t>(kLongestTypedName, text.size()), ' ');
    PrintAt(2, 47, s_.ColorBarFore, s_.ColorBarBack, FieldWindow(text, kNameFieldWidth));
    const FieldEdit edit = FieldEditor({.initial = text,
                                        .width = static_cast<int>(text.size()),
                                        .cursor = 1,
                                        .row = 2,
                                        .column = 47,
                                        .attribute = s_.PromptAttribute,
                                        .overwriteCursor = s_.BlockCursor,
                                        .insertCursor = s_.LineCursor,
                                        .shown = kNameFieldWidth,
                                        .replaceOnFirstKey = true});
    ClearLine(d_, 23);
    const std::string key = EndingKey(edit.charCode, edit.scanCode);
    std::string edited = edit.text;
    name_ = UpperCasedText(TrimText(edited));
    text = edit.text;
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
      Peep(d_);
    }
  }
}

void WriteSteps::Refuse(const std::string& reason) {
  WarningSound(d_);
  ClearRows(3, 6);
  const int last = PrintWrapped(4, kRefusalColumn, s_.ColorHint, s_.ColorBack, reason);
  // What was read, its start left out when it is too long for the row.
  Print(std::min(last + 1, 6), kRefusalColumn, s_.ColorText,
        TextWithPath("The name read was ", name_, "", kScreenColumns - kRefusalColumn + 1));
  refused_ = true;
}

WriteSteps::Answer WriteSteps::AskOverwrite(const WriteName& w, const std::string& note) {
  int attribute = 0, error = 0;
  std::string found;
  FindFileEntry(w.fullName, attribute, found, 1, error);
  if (error == err::kInvalidFunction) {
    Refuse("Invalid file name or path.");
    return Answer::kOtherName;
  }
  if (error != 0) return Answer::kWrite;
  WarningSound(d_);
  ClearRows(3, 6);
  std::string dir = w.directory;
  if (dir.size() > 3 && dir.back() == '\\') dir.pop_back();
  // Rows 4 and 5: the folder, a row at most, goes below when it must; the
  // note stands under it, or above when the folder took both rows.
  const int last = PrintWrapped(4, kExistsColumn, s_.ColorHeading, s_.ColorBack,
                                w.bareName + " already exists in directory " +
                                    ShortenedPath(dir, kScreenColumns - kExistsColumn + 1));
  if (!note.empty()) Print(last == 4 ? 5 : 3, kExistsColumn, s_.ColorHint, note);
  Print(6, 11, s_.ColorPrompt, "Do you want to overwrite it? (Y/N): ");
  std::string answer = "N", key;
  page_.choice(d_, 6, 47, 1, answer, key);
  if (key == k_.KeyEsc && page_.escLeaves) return Answer::kEsc;
  if (key != k_.KeyEsc && answer == d_.text.AnswerYes) return Answer::kWrite;
  SetKeyboardLocks(0, 0, 0, 0);
  ClearLine(d_, 6);
  Print(6, 11, s_.ColorPrompt, "Then you must enter a different file name or directory path!");
  return Answer::kOtherName;
}

bool WriteSteps::Write(const WriteName& w, const datafile::DataFileRecords& records) {
  ClearLine(d_, 22);
  ClearLine(d_, 24);
  const std::string writing = "Writing " + w.bareName + " to disk.";
  Print(22, Centred(writing), page_.writingFore, writing);
  const datafile::WrittenFile file = datafile::WriteDataFile(records);
  std::string why;
  if (!file.Ok()) {
    why = file.refusals.front().Message();
  } else if (const datafile::ReadOutcome back = datafile::ReadDataFile(file.text); !back.Ok()) {
    // Never a file that zelmo refuses and zelfix cannot open again.
    why = "ZELMO could not read it: " + back.Message();
  } else if (const int code = pc::Current().files().ReplaceFile(w.fullName, file.text); code != 0) {
    why = WhyNotWritten(code);
  }
  if (why.empty()) {
    written_ = file.text;
    if (refused_) ClearRows(3, 6);  // an earlier refusal no longer holds
    refused_ = false;
    return true;
  }
  ErrorSound(d_);
  ClearRows(3, 6);
  ClearLine(d_, 22);
  const int last =
      PrintWrapped(4, kFailureColumn, s_.ColorHeading, s_.ColorBack, w.bareName + " was not written: " + why);
  Print(std::max(6, last + 1), 11, s_.ColorPrompt, "Nothing was changed on disk. Enter another name, or Esc.");
  Print(24, page_.skipColumn, s_.ColorHint, page_.skipHint);
  return false;
}

}  // namespace zel::interactive
