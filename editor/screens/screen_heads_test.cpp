// The heads of the edit screens and the main menu with the data file's path
// on row 2: whole when it fits before the next text, its start given up for
// "..." when it does not, and never over "Type ? for HELP." or "MAIN MENU".
#include <gtest/gtest.h>

#include "editor/editor_main.h"
#include "interactive/testing/test_screen.h"
#include "editor/screens/control_screen.h"
#include "editor/screens/geophone_screen.h"
#include "editor/screens/override_screen.h"
#include "editor/screens/shotpoint_screen.h"
#include "editor/screens/spread_screen.h"
#include "editor/screens/test_survey.h"
#include "editor/screens/title_screen.h"
#include "platform/memory_machine.h"

namespace zel::editor {
namespace {

const std::string kLine4 = "C:\\TMP\\FIELDGEO\\SURVEYS\\2027\\LINE4\\L4.ZEL";

TEST(ScreenHeads, PathsFitBeforeTheNextTextOfRowTwo) {
  const struct Head {
    const char* what;
    void (*draw)(EditorData&);
    int column;             // where the heading starts
    std::string heading;
    int nextColumn;         // the next text of row 2
    std::string next;
    std::string line4;      // how kLine4 is shown
  } heads[] = {
      {"title", EditTitle, 2, "PROBLEM TITLE SCREEN for ", 63, "Type ? for HELP.",
       "...\\SURVEYS\\2027\\LINE4\\L4.ZEL"},
      {"control", EditControlData, 2, "PROBLEM CONTROL PARAMETERS for ", 63, "Type ? for HELP.",
       "...\\SURVEYS\\2027\\LINE4\\L4.ZEL"},
      {"overrides", EditVelOverrides, 2, "VELOCITY OVERRIDES for ", 63, "Type ? for HELP.",
       "...\\SURVEYS\\2027\\LINE4\\L4.ZEL"},
      {"spreads", EditSpreadControl, 7, "SPREAD CONTROL SCREEN for ", 63, "Type ? for HELP.",
       "...\\SURVEYS\\2027\\LINE4\\L4.ZEL"},
      {"shotpoints", EditShotpoints, 2, "SHOTPOINT DATA SCREEN for ", 63, "Type ? for HELP.",
       "...\\SURVEYS\\2027\\LINE4\\L4.ZEL"},
      {"geophones", EditGeophones, 2, "GEOPHONE DATA SCREEN for ", 63, "Type ? for HELP.",
       "...\\SURVEYS\\2027\\LINE4\\L4.ZEL"},
      {"menu", DrawMainMenu, 11, "Waveform file: ", 45, "MAIN MENU", "...\\LINE4\\L4.ZEL"},
  };
  for (const Head& h : heads) {
    // The room of the path: up to a blank before the next text.
    const int room = h.nextColumn - 1 - h.column - static_cast<int>(h.heading.size());
    const std::string fits = "C:\\" + std::string(static_cast<std::size_t>(room - 10), 'X') + "\\L4.ZEL";
    const std::string over = "C:\\" + std::string(static_cast<std::size_t>(room - 9), 'X') + "\\L4.ZEL";
    const struct {
      const char* what;
      std::string path, shown;
    } widths[] = {
        {"a short path", "C:\\FLAT2.ZEL", "C:\\FLAT2.ZEL"},
        {"one that just fits", fits, fits},
        {"one a character too long", over, "...\\L4.ZEL"},
        {"a survey's folders", kLine4, h.line4},
    };
    for (const auto& w : widths) {
      SCOPED_TRACE(std::string(h.what) + ", " + w.what);
      pc::MemoryMachineScope pc;
      auto d = SmallSurvey();
      d->DataFileName = w.path;
      RunUntilKeysRunOut([&] { h.draw(*d); });  // the page waits for its first key
      const std::string row = RowText(2);
      const int last = h.nextColumn - 2;  // the last column the head may take
      EXPECT_EQ(row.substr(static_cast<std::size_t>(h.column - 1), static_cast<std::size_t>(last - h.column + 1)),
                h.heading + w.shown + std::string(static_cast<std::size_t>(room) - w.shown.size(), ' '));
      EXPECT_EQ(row[static_cast<std::size_t>(last)], ' ');
      EXPECT_EQ(row.substr(static_cast<std::size_t>(h.nextColumn - 1), h.next.size()), h.next);
      EXPECT_EQ(RowText(3).find_first_not_of(' '), std::string::npos);  // nothing ran on
    }
  }
}

}  // namespace
}  // namespace zel::editor
