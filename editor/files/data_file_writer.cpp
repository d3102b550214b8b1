// The writer's screen: the listing of the default directory, the name
// entry, the overwrite and closing questions, and the writing itself.
#include "editor/files/data_file_writer.h"

#include <functional>

#include "interactive/files/data_set_to_file.h"
#include "interactive/files/write_steps.h"
#include "interactive/helpers.h"
#include "interactive/number_text.h"
#include "interactive/shots/sp_slots.h"
#include "interactive/services/screen_services.h"
#include "interactive/startup/text_constants.h"
#include "platform/machine.h"

namespace zel::editor {
namespace {

constexpr int kShotpointItem = 5, kGeophoneItem = 6;  // main-menu items that mend X-Locs
const char* const kChangedNote = "The file on disk was changed since ZELFIX read it.";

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
      if (!ReadableByZelmo()) {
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
      // Only now the name and a typed directory are the data set's, and
      // what lowered counts dropped is gone with the written file.
      if (w.typedDirectory) d_.shared.StartDir = w.directory;
      d_.DataFileName = UpperCasedText(w.fullName);
      d_.DataFileOpened = w.fullName;
      d_.DataFileBytes = steps_.Written();
      DropPlacesBeyondCounts(d_);
      d_.RecordsOnDisk = RecordsAsWritten(d_);
      AskClosing(w);
      return;
    }
  }

 private:
  // The first fault of the SP or geophone X-Locs that would make the file
  // one zelmo refuses and zelfix cannot open again: an X-Loc not given, or
  // X-Locs going down along a spread. Empty when there is none; else the
  // fault and the main-menu item that mends it.
  struct XLocFault {
    std::string what;
    int item = 0;
  };
  XLocFault FirstXLocFault() const {
    const SpreadItems& p = d_.spreads;
    for (int s = 1; s <= d_.problem.NumSpreads; ++s) {
      const std::string spread = " of Spread " + p.SpreadSymbol(s);
      struct Places {
        const char* name;
        int count, item;
        std::function<real(int)> x;
      };
      const Places places[] = {
          {"SP", p.NumSps(s), kShotpointItem, [&](int k) { return p.SpXLoc(k, s); }},
          {"Geo", p.NumGeos(s), kGeophoneItem, [&](int g) { return p.GeoXLoc(g, s); }},
      };
      for (const Places& at : places) {
        for (int i = 1; i <= at.count; ++i) {
          const std::string here = std::string(at.name) + " " + NumberText(i);
          if (at.x(i) == kNoValue) return {here + spread + " has no X-Loc.", at.item};
          if (i > 1 && at.x(i) < at.x(i - 1))
            return {"X-Loc's of " + here + " and " + at.name + " " + NumberText(i - 1) + spread +
                        " are out of sequence.",
                    at.item};
        }
      }
    }
    return {};
  }

  // True when the file can be written; otherwise the user is told what
  // stands in the way and where to mend it, nothing is written, and a key
  // leads back to the menu.
  bool ReadableByZelmo() {
    const XLocFault fault = FirstXLocFault();
    if (fault.what.empty()) return true;
    WarningSound(d_.shared);
    steps_.ClearRows(3, 6);
    steps_.Print(4, 2, s_.ColorHeading, "Warning: " + fault.what);
    steps_.Print(5, 2, s_.ColorHint,
                 "ZELMO will not read the file until it is mended (Item " + NumberText(fault.item) +
                     ", MAIN MENU).");
    steps_.Print(6, 11, s_.ColorPrompt, "Nothing was written. " + d_.shared.text.HintAnyKey);
    std::string key;
    WaitKey(key);
    return false;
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
