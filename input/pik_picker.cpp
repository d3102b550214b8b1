// zelnu's pick-file picker: the pages of the shared picker headed by the
// title and the spread box, its PgUp hint on row 20.
#include "input/pik_picker.h"

#include "interactive/pik/pik_picker.h"
#include "interactive/helpers.h"
#include "input/spread_import.h"

namespace zel::input {
namespace {

constexpr int kBackHintRow = 20;
constexpr int kTitleRow = 2;
constexpr int kDrivePageBoxTop = 3, kListPageBoxTop = 1;

}  // namespace

void PickInputPikFile(InputData& d, interactive::PikPickStatus& status, int& mode, std::string& name) {
  const interactive::ScreenItems& c = d.shared.screen;
  interactive::PikPickerPages pages;
  pages.driveHeading = [&d, &c] {
    interactive::PrintAt(kTitleRow, d.TitleColumn, c.ColorText, c.ColorBack, d.problem.Title);
    DrawSpreadBox(d, kDrivePageBoxTop);
  };
  pages.listHeading = [&d] { DrawSpreadBox(d, kListPageBoxTop); };
  pages.backHintRow = kBackHintRow;
  pages.pathHintRow = kBackHintRow;
  pages.pathHintFore = c.ColorHint;
  pages.pgUpAtPathToDrive = true;
  interactive::PickPikFile(d.shared, pages, status, mode, name);
}

}  // namespace zel::input
