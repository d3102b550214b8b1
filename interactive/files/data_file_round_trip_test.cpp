// The editor's reader and writer leave a survey's meaning alone: every
// example survey, read into the editor's data set and written back, gives
// zelmo's printer report byte for byte (apart from the file names and the
// run date), and so do generated surveys of the shapes the examples lack.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "datafile/record_reader.h"
#include "datafile/record_writer.h"
#include "interactive/files/data_set_from_file.h"
#include "interactive/files/data_set_to_file.h"
#include "interactive/startup/text_constants.h"

namespace zel::interactive {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// zelmo's printer report of the file, with the header line that names the
// files and the run date blanked.
std::string ZelmoReport(const fs::path& dir, const std::string& name, char form) {
  const fs::path answers = dir / (name + ".answers");
  std::string script = name + "\n" + form + "\nP\n" + name + ".prt\n";
  for (int i = 0; i < 400; ++i) script += "\n";
  WriteFile(answers, script);
  const std::string command = "cd '" + dir.string() + "' && '" ZEL_BINARY_DIR "/zelmo' < '" +
                              answers.string() + "' > '" + name + ".log' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << name;
  std::string report = ReadFile(dir / (name + ".prt"));
  std::stringstream in(report), out;
  std::string line;
  while (std::getline(in, line)) {
    const auto at = line.find("DATA FILE:");
    if (at != std::string::npos) line = line.substr(0, at) + "DATA FILE: (name)";
    out << line << "\n";
  }
  return out.str();
}

// The file read into a fresh data set and written back as the editor's
// writer does it.
std::string ThroughTheEditor(const std::string& text) {
  const datafile::ReadOutcome read = datafile::ReadDataFile(text);
  EXPECT_TRUE(read.Ok()) << read.Message();
  auto d = std::make_unique<EditorData>();
  BuildTextConstants(d->shared);
  TakeRecords(*d, read.records);
  RecountLayers(*d);
  ReformatControlTexts(*d);
  const datafile::WrittenFile written = datafile::WriteDataFile(RecordsOfDataSet(*d));
  EXPECT_TRUE(written.Ok()) << (written.refusals.empty() ? "" : written.refusals[0].Message());
  return written.text;
}

class RoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(ZEL_BINARY_DIR) / "round_trip" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  // Both files interpreted by zelmo; the reports must agree.
  void ExpectSameReport(const std::string& name, const std::string& original) {
    const bool free = datafile::ReadDataFile(original).form == datafile::Form::kFreeField;
    WriteFile(dir_ / (name + ".in"), original);
    const std::string rewritten = ThroughTheEditor(original);
    WriteFile(dir_ / (name + ".out"), rewritten);
    const std::string before = ZelmoReport(dir_, name + ".in", free ? 'F' : 'C');
    const std::string after = ZelmoReport(dir_, name + ".out", 'C');
    EXPECT_GT(before.size(), 1000u) << name << ": zelmo wrote no report";
    EXPECT_EQ(before, after) << name << ": see " << dir_;
    // A second pass changes nothing more: the written file is a fixed point.
    EXPECT_EQ(ThroughTheEditor(rewritten), rewritten) << name;
  }
  fs::path dir_;
};

TEST_F(RoundTrip, EveryExampleSurvey) {
  int surveys = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(ZEL_SOURCE_DIR) / "examples")) {
    if (entry.path().extension() != ".dat") continue;
    ++surveys;
    SCOPED_TRACE(entry.path().filename().string());
    std::string text = ReadFile(entry.path());
    // flat2_layer3_missing declares 3 layers and assigns no arrival to the
    // third: the writer recounts the layers from the assignments, so its
    // file must mean what the original means with 2 layers declared.
    if (entry.path().stem() == "flat2_layer3_missing") {
      const auto control = text.find('\n') + 1;
      ASSERT_EQ(text[control + 4], '3');
      text[control + 4] = '2';
    }
    ExpectSameReport(entry.path().stem().string(), text);
  }
  EXPECT_GT(surveys, 0);
}

// ---- Generated surveys ---------------------------------------------------

datafile::DataFileRecords RecordsOf(const std::string& example) {
  const datafile::ReadOutcome read =
      datafile::ReadDataFile(ReadFile(fs::path(ZEL_SOURCE_DIR) / "examples" / example));
  EXPECT_TRUE(read.Ok()) << read.Message();
  return read.records;
}

std::string Conventional(const datafile::DataFileRecords& r) {
  const datafile::WrittenFile written = datafile::WriteDataFile(r);
  EXPECT_TRUE(written.Ok()) << (written.refusals.empty() ? "" : written.refusals[0].Message());
  return written.text;
}

// The same records in the Free-Field form: items separated by blanks and
// commas, symbols between apostrophes, each record on its own line.
std::string FreeField(const datafile::DataFileRecords& r) {
  auto n = [](double v) {
    std::ostringstream s;
    s.precision(7);
    s << v;
    return s.str();
  };
  std::string out = r.title.Title + (r.title.Metric ? std::string(1, datafile::kMetricMark) : "") + "\r\n";
  const datafile::ControlRecord& c = r.control;
  out += std::to_string(r.spreads.size()) + " " + n(c.ExitNumber) + " " + n(c.NumLayers) + " " +
         std::to_string(r.overrides.size()) + ", " + n(c.ElevScale) + " " + n(c.HorizScale) + " " +
         n(c.TimeScale) + " " + n(c.Datum1Elev) + " " + n(c.Datum1XLoc) + " " + n(c.Datum2Elev) + " " +
         n(c.Datum2XLoc) + " " + n(c.Slope) + " " + n(c.Intcpt) + " " + n(c.BLim) + " " + n(c.TLim) +
         " " + n(c.Trace) + " " + n(c.OffSP) + " " + n(c.LDip) + "\r\n";
  for (const auto& o : r.overrides) {
    out += n(o.Layer);
    for (std::size_t s = 0; s < r.spreads.size(); ++s) out += ", " + n(o.Vv[s]) + ", " + n(o.Vh[s]);
    out += "\r\n";
  }
  for (const auto& sr : r.spreads) {
    out += std::string("'") + sr.spread.SpreadSymbol + "' " + n(sr.sps.size()) + " " + n(sr.geos.size()) +
           " " + n(sr.spread.XShift) + " " + n(sr.spread.XTrue) + "\r\n";
    for (const auto& sp : sr.sps)
      out += std::string("'") + sp.SpSymbol + "' " + n(sp.Elev) + " " + n(sp.XLoc) + " " + n(sp.YLoc) + " " +
             n(sp.Depth) + " " + n(sp.UpholeT) + " " + n(sp.FudgeT) + " " + n(sp.EndSp) + "\r\n";
    for (std::size_t g = 0; g < sr.geos.size(); ++g) {
      const auto& geo = sr.geos[g];
      out += n(g + 1) + " " + n(geo.Elev) + " " + n(geo.XLoc) + " " + n(geo.YLoc);
      for (std::size_t k = 0; k < sr.sps.size(); ++k) out += " " + n(geo.T[k]) + "," + n(geo.L[k]);
      out += "\r\n";
    }
  }
  return out;
}

// The largest survey with what the examples lack: metres, the datum
// equation, BLim .25, TLim of 1000 ms, an override that only spread 3
// gives, and times of two decimals under one SP (times of 100 ms and more
// stand under every SP).
datafile::DataFileRecords Seasoned(datafile::DataFileRecords r) {
  r.title.Metric = true;
  r.title.Title = "Generated survey in metres";
  r.control.Slope = 0.01f;
  r.control.Intcpt = 95.5f;
  r.control.BLim = 0.25f;
  r.control.TLim = 1000.0f;
  r.control.ExitNumber = 2;
  r.control.ElevScale = 0.25f;  // scales of two decimals in their four columns
  r.control.HorizScale = 2.5f;
  r.control.TimeScale = 0.75f;
  datafile::VelOverrideRecord spread3Only;
  spread3Only.Layer = 3;
  spread3Only.Vv[2] = 3600;
  spread3Only.Vh[2] = 3550;
  r.overrides = {spread3Only};
  datafile::SpreadRecords& s1 = r.spreads[0];
  s1.sps[1].TimeDecimals = 2;
  for (auto& geo : s1.geos)
    if (geo.T[1] > 0 && geo.T[1] < 90) geo.T[1] += 0.25f;
  return r;
}

TEST_F(RoundTrip, GeneratedSurveysInBothForms) {
  const datafile::DataFileRecords largest = RecordsOf("largest.dat");
  ASSERT_EQ(largest.spreads.size(), 5u);
  for (std::size_t spreads = 1; spreads <= 5; ++spreads) {
    datafile::DataFileRecords r = Seasoned(largest);
    r.spreads.resize(spreads);
    const std::string name = "gen" + std::to_string(spreads);
    SCOPED_TRACE(name);
    ExpectSameReport(name + "c", Conventional(r));
    ExpectSameReport(name + "f", FreeField(r));
  }
  datafile::DataFileRecords feet = RecordsOf("valley.dat");
  // A title of all 79 columns zelmo reads.
  feet.title.Title = "Valley line, feet, a title that fills every one of the seventy-nine columns....";
  ASSERT_EQ(feet.title.Title.size(), 79u);
  feet.overrides.clear();
  datafile::VelOverrideRecord layer2;
  layer2.Layer = 2;
  layer2.Vv = {3100, 3050, 0, 0, 0};
  feet.overrides.push_back(layer2);
  ExpectSameReport("valleyc", Conventional(feet));
  ExpectSameReport("valleyf", FreeField(feet));
}

}  // namespace
}  // namespace zel::interactive
