// The steps both data-file writers take: the listing of the default
// directory, the name entry, the overwrite question and the writing
// through a temporary file. The programs differ only in what WritePage
// holds.
#pragma once

#include <string>
#include <vector>

#include "datafile/record_writer.h"
#include "interactive/data_set.h"
#include "interactive/files/write_name.h"
#include "interactive/helpers.h"

namespace zel::interactive {

// The program's own short answer field (the editor's or zelnu's).
using ChoiceField = void (*)(SharedItems& d, int row, int column, int mode, std::string& answer,
                             std::string& key);

// Where one writer's page differs from the other's.
struct WritePage {
  int skipColumn = 5;        // the Esc hint on row 24 starts here
  std::string skipHint;      // and says this
  int writingFore = 0;       // colour of "Writing ... to disk."
  ChoiceField choice = nullptr;
  bool escLeaves = true;     // Esc at the overwrite question leaves the writer
};

class WriteSteps {
 public:
  enum class Answer { kWrite, kOtherName, kEsc };

  WriteSteps(SharedItems& d, WritePage page);

  // The page cleared, the default directory made current, the hints drawn.
  void DrawScreen();
  // The data files of the default directory, five to a line.
  void ListNames();
  // The name field, with the listing scrolled by Up and Down. Returns the
  // ending key (Enter or Esc); Name() holds the edited name.
  std::string EditName(std::string text);
  const std::string& Name() const { return name_; }
  // A refused name, and why.
  void Refuse(const std::string& reason);
  // An existing file is replaced only on Y; `note` (when given) stands
  // under the question's heading.
  Answer AskOverwrite(const WriteName& w, const std::string& note = "");
  // Every line made first and read back by zelmo's reader (a file it would
  // refuse is not written), then written to a temporary file that replaces
  // the target only when it is whole. A failure is told with its reason.
  bool Write(const WriteName& w, const datafile::DataFileRecords& records);
  // The bytes of the file last written.
  const std::string& Written() const { return written_; }

  void ClearRows(int first, int last);
  static int Centred(const std::string& text);

 private:
  SharedItems& d_;
  const ScreenItems& s_;

 public:
  // Prints on the page's background (the writers' other texts use it too).
  const BackPrinter Print{s_};

 private:
  const KeyTexts& k_;
  WritePage page_;
  std::vector<std::string> lines_;
  int lastShown_ = 0;  // the listing line on row 20
  std::string name_;   // the name as edited, trimmed and upper-cased
  bool refused_ = false;  // a refusal stands on rows 4-5
  std::string written_;
};

}  // namespace zel::interactive
