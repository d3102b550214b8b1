// The writer's screen: the listing of the default directory, the name
// entry, the overwrite and closing questions, and the writing itself.
#include "editor/base/files/data_file_writer.h"

#include "editor/base/files/data_set_to_file.h"
#include "editor/base/files/write_steps.h"
#include "editor/base/helpers.h"
#include "editor/base/number_text.h"
#include "editor/base/services/screen_services.h"
#include "editor/base/startup/text_constants.h"
#include "platform/machine.h"

namespace zel::editor {
namespace {

const char* const kChangedNote = "It was changed on disk since ZELFIX read it.";

class Writer {
 public:
  Writer(EditorData& d, int& status)
      : d_(d), s_(d.shared.screen), k_(d.shared.keys), status_(status),
        steps_(d.shared, WritePage{5, "Press Esc to SKIP writing this file to disk and return to the MAIN MENU.",
                                   d.shared.screen.ColorHeading, InputChoice, true}) {}

  void Run() {
    ReformatControlTexts(d_);
    RecountLayers(d_);
    steps_.DrawScreen();
    steps_.ListNames();
    // The default names the file as read or last written, folder included.
    std::string defaultName = d_.DataFileName;
    std::string text = defaultName;
    for (;;) {
      steps_.Print(2, 2, s_.ColorPrompt, "Enter the name of the file to write to disk: ");
      const std::string typed = steps_.EditName(text);
      if (typed == k_.KeyEsc) {
        status_ = kWriteNothing;
        return;
      }
      WriteName w = ResolveWriteName(steps_.Name(), UpperCasedText(defaultName), d_.shared.StartDir,
                                     d_.shared.install.DataExt);
      // The offered name goes back to the very file read or last written,
      // whatever twins differing in case stand beside it.
      if (w.accepted && steps_.Name() == UpperCasedText(defaultName) && !d_.DataFileOpened.empty() &&
          UpperCasedText(d_.DataFileOpened) == UpperCasedText(w.fullName))
        w.fullName = d_.DataFileOpened;
      text = d_.DataFileName;
      defaultName = d_.DataFileName;
      if (!w.accepted) {
        steps_.Refuse(w.reason);
        continue;
      }
      if (!WriteDespiteXLocOrder()) {
        status_ = kWriteNothing;
        return;
      }
      const WriteSteps::Answer a = steps_.AskOverwrite(w, ChangedOnDisk(w) ? kChangedNote : "");
      if (a == WriteSteps::Answer::kEsc) {
        status_ = kWriteNothing;
        return;
      }
      if (a == WriteSteps::Answer::kOtherName) continue;
      if (!steps_.Write(w, RecordsOfDataSet(d_))) continue;
      // Only now the name and a typed directory are the data set's.
      if (w.typedDirectory) d_.shared.StartDir = w.directory;
      d_.DataFileName = UpperCasedText(w.fullName);
      d_.DataFileOpened = w.fullName;
      d_.DataFileBytes = steps_.Written();
      AskClosing(w);
      return;
    }
  }

 private:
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
        steps_.ClearRows(3, 6);
        steps_.Print(4, 2, s_.ColorHeading,
                     "Warning: X-Loc's of Geo " + NumberText(g) + " and Geo " + NumberText(g - 1) +
                         " of Spread " + p.SpreadSymbol(s) + " are out of sequence.");
        steps_.Print(5, 2, s_.ColorHint,
                     "ZELMO will not read the file until they are mended (Item 6, MAIN MENU).");
        const std::string ask = "Do you want to write it anyway? (Y/N): ";
        steps_.Print(6, 11, s_.ColorPrompt, ask);
        std::string answer = "N", key;
        InputChoice(d_.shared, 6, 11 + static_cast<int>(ask.size()), 1, answer, key);
        if (key == k_.KeyEsc || answer != d_.shared.text.AnswerYes) return false;
        steps_.ClearRows(3, 6);
        return true;
      }
    }
    return true;
  }

  // Whether the target is the file read or last written and its bytes on
  // disk are no longer those: someone changed it meanwhile.
  bool ChangedOnDisk(const WriteName& w) const {
    if (d_.DataFileOpened.empty()) return false;
    pc::DriveFileSystem& files = pc::Current().files();
    std::string target, held, now;
    if (files.ResolveExisting(w.fullName, target) != 0 || files.ResolveExisting(d_.DataFileOpened, held) != 0 ||
        target != held)
      return false;
    return files.ReadWholeFile(w.fullName, now, datafile::kLargestDataFile) != 0 || now != d_.DataFileBytes;
  }

  // Written; edit another file?
  void AskClosing(const WriteName& w) {
    ClearLine(d_.shared, 22);
    const std::string done = w.bareName + " written to disk.";
    steps_.Print(22, WriteSteps::Centred(done), s_.ColorHint, done);
    ClearLine(d_.shared, 24);
    steps_.Print(24, 12, s_.ColorPrompt, "Do you want to edit another ZELx input data file? (Y/N): ");
    std::string answer = "Y", key;
    InputChoice(d_.shared, 24, 68, 1, answer, key);
    status_ = answer == d_.shared.text.AnswerYes ? kWriteEditAnother : kWriteLeave;
  }

  EditorData& d_;
  const ScreenItems& s_;
  const KeyTexts& k_;
  int& status_;
  WriteSteps steps_;
};

}  // namespace

void WriteDataFile(EditorData& d, int& status) {
  Writer(d, status).Run();
  d.display.FileList.Fill("");
}

}  // namespace zel::editor
