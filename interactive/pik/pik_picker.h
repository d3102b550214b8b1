// The pick-file picker: the drive and directory of the crew's ".PIK" files,
// their list in five sorted columns, and one name typed or chosen with the
// arrow keys.
#pragma once

#include <functional>
#include <string>

#include "interactive/data_set.h"

namespace zel::interactive {

// What one program's picker pages show above the questions and where its
// PgUp leads; the rest of the pages is the same in every program.
struct PikPickerPages {
  std::function<void()> driveHeading;  // drawn on the cleared drive page
  std::function<void()> listHeading;   // drawn after rows 2-5 of the list page are cleared
  int backHintRow = 22;                // "Press PgUp ..." on the drive page
  int pathHintRow = 22;                // and on the directory page
  int pathHintFore = 0;                // its colour there
  bool pgUpAtPathToDrive = false;      // PgUp at the directory prompt: drive prompt again
};

// status out: kChosen with `name` the entered name in capitals (the pick
// files' directory stays current, so the file opens by that name); kEsc
// (Esc in the list), kBackAtPrompt (PgUp at the drive prompt, and at the
// path prompt unless it goes back to the drive prompt), kBackOtherDrive
// (PgUp on the page of an empty directory): StartDir is current again and
// `name` unchanged. mode in: 0 asks for the drive and
// directory, 1 lists PikDrive/PikPath at once; out: 1 once a directory was
// accepted, 0 after going back to the drive prompt.
void PickPikFile(SharedItems& d, const PikPickerPages& pages, PikPickStatus& status, int& mode,
                 std::string& name);

// The editor's picker: "Spread " + the spread's symbol heads its pages.
void PickPikFile(EditorData& d, PikPickStatus& status, int& mode, std::string& name);

}  // namespace zel::interactive
