// Test helpers of zelnu's screens.
#include "input/test_input.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "interactive/startup/startup.h"
#include "interactive/startup/text_constants.h"
#include "input/input_main.h"
#include "input/startup_pass.h"

namespace zel::input {

std::unique_ptr<InputData> ReadyData(int soundMode) {
  auto d = std::make_unique<InputData>();
  interactive::SharedItems& s = d->shared;
  interactive::BuildTextConstants(s);
  BuildInputLabels(*d);
  interactive::TakeDirectories(s);
  s.install.SoundMode = static_cast<int16>(soundMode);
  s.install.ScreenMode = 12;
  s.install.MonitorType = 1;
  interactive::SetColours(s);
  s.UnitLabel = " ft";
  ResetSpreadData(*d);
  ResetControlDefaults(*d);
  d->problem.Title = " Test line ";
  d->TitleColumn = 35;
  d->problem.NumSpreads = 1;
  d->SpreadIndex = 1;
  d->SpreadHeader = "Spread   of 1";
  d->spreads.SpreadSymbol(1) = "A";
  s.SessionStage = 1;
  return d;
}

void ExpectInputScreen(const std::string& name) {
  std::ifstream in(std::string(ZEL_SOURCE_DIR) + "/input/testdata/" + name);
  std::vector<std::string> want;
  for (std::string line; std::getline(in, line);) want.push_back(line);
  std::vector<std::string> got;
  std::stringstream page(pc::Current().video.PageText(0));
  for (std::string line; std::getline(page, line);) got.push_back(line);
  // A golden file that can't be opened gives no rows and stops here, before the loop indexes 25 of
  // them. ASSERT leaves only this function, so the calling test runs on.
  ASSERT_EQ(want.size(), 25u) << name;
  ASSERT_EQ(got.size(), 25u);
  for (int row = 1; row <= 25; ++row) {
    // A skipped row still has to be present in the golden, since it counts towards the 25.
    if (want[row - 1].rfind("(block letters", 0) == 0) continue;
    EXPECT_EQ(got[row - 1], want[row - 1]) << name << ", row " << row;
  }
}

std::string Row(int row) { return pc::Current().video.RowText(0, row); }

// Units must be 3 characters for the line number to start in column 23, and times needs an entry
// for each geophone.
std::string PikText(float spLoc, const std::string& units, const std::string& lineNo,
                    const std::vector<float>& geoLocs, const std::vector<std::string>& times) {
  char field[32];
  std::snprintf(field, sizeof field, "%8.1f", spLoc);
  // Header: 4 columns, SpLoc in 5-12, units in 13-15, 7 columns, line
  // number from 23, 10 trailing columns.
  std::string text = "SHOT" + std::string(field) + units + "       " + lineNo + "0123456789\r\n";
  for (std::size_t g = 0; g < geoLocs.size(); ++g) {
    std::snprintf(field, sizeof field, "%8.1f", geoLocs[g]);
    std::string time = times[g];
    // Right-aligns the time in columns 14-21, so it may have at most 8 characters: "12.50" gets 3
    // blanks.
    time.insert(0, 8 - time.size(), ' ');
    text += "GEO " + std::string(field) + " " + time + "\r\n";
  }
  return text;
}

PikPicker NamesPicker(std::vector<std::string> names) {
  auto left = std::make_shared<std::vector<std::string>>(std::move(names));
  return [left](InputData&, interactive::PikPickStatus& status, int& mode, std::string& name) {
    if (left->empty()) {
      status = interactive::PikPickStatus::kEsc;
      return;
    }
    name = left->front();
    left->erase(left->begin());
    status = interactive::PikPickStatus::kChosen;
    mode = 1;
  };
}

void TypeScript(pc::MemoryMachine& pc, const std::string& script) {
  namespace keys = pc::keys;
  const struct { const char* name; pc::Key key; } named[] = {
      {"Up", keys::Up},       {"Down", keys::Down},   {"Left", keys::Left},
      {"Right", keys::Right}, {"Home", keys::Home},   {"End", keys::End},
      {"PgUp", keys::PgUp},   {"PgDn", keys::PgDn},   {"Del", keys::Del},
      {"Esc", keys::Esc},     {"Enter", keys::Enter}, {"Bksp", keys::Backspace},
      {"CtrlLeft", keys::CtrlLeft}, {"F1", pc::Key{0, 0x3B, 0}},
  };
  for (std::size_t i = 0; i < script.size(); ++i) {
    // A brace always opens a key name, so it can't be typed as a character, and each one needs its
    // closing brace.
    if (script[i] != '{') {
      pc.TypeText(script.substr(i, 1));
      continue;
    }
    const std::size_t end = script.find('}', i);
    const std::string name = script.substr(i + 1, end - i - 1);
    bool found = false;
    for (const auto& n : named)
      if (name == n.name) pc.Type(n.key), found = true;
    // An unknown name fails the test, but the rest of the script is still typed.
    EXPECT_TRUE(found) << "unknown key " << name;
    // The loop's ++i then steps past the brace: in "Ab{F1}c", i goes from 2 to 5, and "c" at 6 is
    // next.
    i = end;
  }
}

}  // namespace zel::input
