// The writer of a new data file: completion page, listing of the default
// directory, name entry and checks, overwrite question, writing through a
// temporary file, closing question.
#include "input/new_file_writer.h"

#include "interactive/files/write_name.h"
#include "interactive/files/data_set_to_file.h"
#include "interactive/files/write_steps.h"
#include "interactive/helpers.h"
#include "interactive/services/dos_services.h"
#include "interactive/services/screen_services.h"
#include "input/written_records.h"
#include "input/input_helpers.h"
#include "input/review.h"

namespace zel::input {
namespace {

constexpr const char* kCompletionTune = "MBMST120L16O4cO3gedP16eL8c";

class NewFileWriter {
 public:
  NewFileWriter(InputData& d, StepStatus& status)
      : d_(d), s_(d.shared.screen), k_(d.shared.keys), status_(status),
        steps_(d.shared, interactive::WritePage{19, "Press Esc to SKIP writing this file to disk.",
                                           d.shared.screen.ColorPrompt, input::InputChoice, false}) {}

  void Run() {
    ReformatTexts();
    OfferReview();
    steps_.DrawScreen();
    steps_.ListNames();
    const bool written = AskAndWrite();
    AskClosing(written);
  }

 private:
  // The control texts at their field widths, as the review shows them.
  void ReformatTexts() { interactive::ReformatControlTexts(d_); }

  // The completion page and the offer of the review.
  void OfferReview() {
    interactive::ClearScreen(d_.shared);
    if (d_.shared.install.SoundMode == 1) interactive::PlayTune(kCompletionTune);
    steps_.Print(10, 20, s_.ColorHeading, "This completes your ZELx input data entry");
    steps_.Print(13, 3, s_.ColorPrompt,
          "Do you want to review your ZELx input data before it goes to disk? (Y/N):");
    std::string answer = "Y", key;
    input::InputChoice(d_.shared, 13, 76, 1, answer, key);
    if (answer == d_.shared.text.AnswerYes) ReviewData(d_);
  }

  // Names until one is written or the user drops the data set (Esc, then
  // Y); the default name is always empty. Returns whether the file was
  // written.
  bool AskAndWrite() {
    for (;;) {
      steps_.Print(2, 2, s_.ColorPrompt, "Enter the name of the file to write to disk: ");
      if (steps_.EditName("") == k_.KeyEsc) {
        if (DropAsked()) return false;
        continue;
      }
      const interactive::WriteName w =
          interactive::ResolveWriteName(steps_.Name(), "", d_.shared.StartDir, d_.shared.install.DataExt);
      if (!w.accepted) {
        steps_.Refuse(w.reason);
        continue;
      }
      if (steps_.AskOverwrite(w) != interactive::WriteSteps::Answer::kWrite) continue;
      if (!steps_.Write(w, RecordsOfInputData(d_))) continue;
      // Only now a typed directory becomes the default one.
      if (w.typedDirectory) d_.shared.StartDir = w.directory;
      bareName_ = w.bareName;
      return true;
    }
  }

  void ClearLine(int row) { interactive::ClearLine(d_.shared, row); }

  // Esc at the name: one stray key must not lose the typed data set, so
  // it is dropped only on Y; otherwise the name is asked again.
  bool DropAsked() {
    interactive::WarningSound(d_.shared);
    steps_.ClearRows(3, 6);
    steps_.Print(4, 11, s_.ColorHeading, "This data set is not written to disk yet.");
    const std::string ask = "Do you want to drop it without writing it? (Y/N): ";
    steps_.Print(6, 11, s_.ColorPrompt, ask);
    std::string answer = "N", key;
    input::InputChoice(d_.shared, 6, 11 + static_cast<int>(ask.size()), 1, answer, key);
    steps_.ClearRows(3, 6);
    return key != k_.KeyEsc && answer == d_.shared.text.AnswerYes;
  }

  // Written or skipped: make another data file?
  void AskClosing(bool written) {
    ClearLine(22);
    if (written) {
      const std::string done = bareName_ + " written to disk.";
      steps_.Print(22, interactive::WriteSteps::Centred(done), s_.ColorHeading, done);
    } else {
      steps_.Print(22, 25, s_.ColorHeading, "    File NOT written to disk. ");
    }
    ClearLine(24);
    steps_.Print(24, 12, s_.ColorPrompt, "Do you want to make another ZELx input data file? (Y/N): ");
    std::string answer = "Y", key;
    input::InputChoice(d_.shared, 24, 68, 1, answer, key);
    status_ = answer == d_.shared.text.AnswerYes ? StepStatus::kOn : StepStatus::kSayGoodbye;
  }

  InputData& d_;
  const interactive::ScreenItems& s_;
  const interactive::KeyTexts& k_;
  StepStatus& status_;
  interactive::WriteSteps steps_;
  std::string bareName_;
};

}  // namespace

void WriteDataFile(InputData& d, StepStatus& status) { NewFileWriter(d, status).Run(); }

}  // namespace zel::input
