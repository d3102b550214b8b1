// Test helpers: example surveys and pick files.
#include "interactive/testing/test_survey.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "datafile/record_reader.h"
#include "datafile/record_writer.h"
#include "interactive/files/data_set_from_file.h"
#include "interactive/files/data_set_to_file.h"
#include "interactive/startup/startup.h"
#include "interactive/startup/text_constants.h"

namespace zel::interactive {

std::string ExampleText(const std::string& name) {
  std::ifstream in(std::string(ZEL_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::unique_ptr<EditorData> DataSetOf(const std::string& surveyText) {
  const datafile::ReadOutcome read = datafile::ReadDataFile(surveyText);
  EXPECT_TRUE(read.Ok()) << read.Message();
  auto d = std::make_unique<EditorData>();
  BuildTextConstants(d->shared);
  d->shared.install.MonitorType = 0;
  d->shared.install.ScreenMode = 12;
  d->shared.install.SoundMode = 0;
  SetColours(d->shared);
  d->shared.BigValue = kBigValue;
  d->shared.NoValue = kNoValue;
  d->shared.StartDrive = "C";
  d->shared.StartDir = "C:\\";
  TakeRecords(*d, read.records);
  d->SpreadIndex = 1;
  d->DataFileName = "C:\\FLAT2.DAT";
  return d;
}

std::string PikText(float spLoc, const std::string& units, const std::string& lineName,
                    const std::vector<PikLine>& lines) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "SHOT%8.1f", spLoc);
  std::string text = buffer + units + " LINE: " + lineName + "2026-12-27\r\n";
  int g = 0;
  for (const PikLine& l : lines) {
    std::snprintf(buffer, sizeof buffer, "%4d%8.1f %8s\r\n", ++g, l.geoLoc, l.time.c_str());
    text += buffer;
  }
  return text;
}

std::vector<PikLine> EvenLines(int count, float spacing, float first, float step) {
  std::vector<PikLine> lines;
  for (int g = 0; g < count; ++g) {
    char t[32];
    std::snprintf(t, sizeof t, "%.2f", first + step * static_cast<float>(g));
    lines.push_back({spacing * static_cast<float>(g), t});
  }
  return lines;
}

std::string WrittenForm(const EditorData& d) {
  auto copy = std::make_unique<EditorData>(d);
  RecountLayers(*copy);
  ReformatControlTexts(*copy);
  const datafile::WrittenFile written = datafile::WriteDataFile(RecordsOfDataSet(*copy));
  std::string form = written.text + "|units" + d.shared.UnitLabel + "|most" +
                     std::to_string(d.MostGeos) + "\n";
  for (int slot = 1; slot <= kGeoLineSlots; ++slot) form += d.display.GeoLines(slot) + "\n";
  return form;
}

void TypeKeys(pc::MemoryMachine& machine, const std::string& script) {
  namespace keys = pc::keys;
  const struct {
    const char* name;
    pc::Key key;
  } named[] = {{"Enter", keys::Enter}, {"Esc", keys::Esc},     {"Up", keys::Up},
               {"Down", keys::Down},   {"Left", keys::Left},   {"Right", keys::Right},
               {"PgUp", keys::PgUp},   {"PgDn", keys::PgDn},   {"Home", keys::Home},
               {"End", keys::End},     {"Ins", keys::Ins},     {"Del", keys::Del},
               {"CtrlIns", keys::CtrlIns}, {"Bksp", keys::Backspace}};
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (script[i] != '{') {
      machine.Type(pc::KeyForChar(static_cast<std::uint8_t>(script[i])));
      continue;
    }
    const std::size_t end = script.find('}', i);
    const std::string name = script.substr(i + 1, end - i - 1);
    i = end;
    bool found = false;
    for (const auto& n : named) {
      if (name == n.name) {
        machine.Type(n.key);
        found = true;
      }
    }
    EXPECT_TRUE(found) << "no key named " << name;
  }
}

std::string ScreenRow(int row) { return pc::Current().video.RowText(0, row); }

}  // namespace zel::interactive
