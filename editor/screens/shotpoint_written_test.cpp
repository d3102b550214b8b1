// From the shotpoint screen to the written file and zelmo: the example
// pick files imported through Ins, the data file written by the editor's
// writer and interpreted by zelmo, whose arrival table must hold the picked
// times (computed here from flat2's earth); and a re-sort by X-Loc seen in
// the written file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "datafile/record_reader.h"
#include "editor/files/data_file_writer.h"
#include "interactive/testing/test_screen.h"
#include "interactive/testing/test_survey.h"
#include "editor/screens/shotpoint_screen.h"

namespace zel::editor {
namespace {

namespace fs = std::filesystem;

// The first arrival over flat2's earth at distance x (ft): the earlier of
// the direct wave (1000 ft/s) and the head wave along the top of the
// 3000 ft/s layer 20 ft down, in ms.
double FirstArrival(double x) {
  const double v1 = 1.0, v2 = 3.0, h = 20.0;
  return std::min(x / v1, x / v2 + 2.0 * h * std::sqrt(1.0 - (v1 / v2) * (v1 / v2)) / v1);
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

class WrittenSurvey : public ::testing::Test {
 protected:
  void SetUp() override {
    d_ = DataSetOf(ExampleText("flat2.dat"));
    d_->DataFileName = "C:\\SURVEY.ZEL";
  }
  // The screen run on the script, then the writer with its default name.
  std::string EditAndWrite(const std::string& screenKeys) {
    TypeKeys(*pc_, screenKeys);
    EXPECT_TRUE(RunUntilKeysRunOut([&] { EditShotpoints(*d_); }));
    TypeKeys(*pc_, "{Enter}");
    int status = 0;
    RunUntilKeysRunOut([&] { WriteDataFile(*d_, status); });  // ends at the closing question
    return pc_->ReadHostFile("SURVEY.ZEL");
  }
  pc::MemoryMachineScope pc_;
  std::unique_ptr<EditorData> d_;
};

TEST_F(WrittenSurvey, ImportedTimesReachZelmosArrivalTable) {
  for (const char* name : {"flat2d.pik", "flat2e.pik", "flat2f.pik"})
    pc_->WriteHostFile(std::string("PIKS/") + name, ExampleText(name));
  const std::string file = EditAndWrite(
      "{Ins}{Enter}PIKS{Enter}FLAT2D{Enter}{Enter}FLAT2E{Enter}{Enter}FLAT2F{Enter}N{Enter}{Enter}"
      "{Enter}{Esc}");
  ASSERT_FALSE(file.empty());
  // The file holds the picks with their two decimals.
  const datafile::ReadOutcome read = datafile::ReadDataFile(file);
  ASSERT_TRUE(read.Ok()) << read.Message();
  const datafile::SpreadRecords& spread = read.records.spreads.at(0);
  ASSERT_EQ(spread.sps.size(), 6u);
  for (int g = 1; g <= 12; ++g)
    for (std::size_t k : {1u, 2u, 4u})
      EXPECT_NEAR(spread.geos[static_cast<std::size_t>(g - 1)].T[k],
                  FirstArrival(std::fabs(10.0 * (g - 1) - spread.sps[k].XLoc)), 0.0051)
          << "geophone " << g << ", SP " << k + 1;
  const fs::path dir = fs::path(ZEL_BINARY_DIR) / "shotpoint_written";
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "survey.zel", std::ios::binary) << file;
  std::string script = "survey.zel\nC\nP\nsurvey.prt\n";
  for (int i = 0; i < 400; ++i) script += "\n";
  std::ofstream(dir / "answers") << script;
  const std::string command = "cd '" + dir.string() + "' && '" ZEL_BINARY_DIR "/zelmo' < answers > log 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(dir / "survey.prt");
  std::vector<std::string> report;
  for (std::string line; std::getline(in, line);) report.push_back(line);

  // The SP table: six SPs in X-Loc order, the end SPs still A and C, the
  // imported ones on the ground of flat2 (100).
  const auto sps = std::find_if(report.begin(), report.end(), [](const std::string& l) {
    return l.find("SP   Elev     X-Loc") != std::string::npos;
  });
  ASSERT_NE(sps, report.end());
  const std::vector<std::vector<std::string>> wantSps = {
      {"A", "100.0", "-5.0", ".0", ".0", ".0", ".0", "1"}, {"D", "100.0", "25.0", ".0", ".0", ".0", ".0", "0"},
      {"E", "100.0", "45.0", ".0", ".0", ".0", ".0", "0"},    {"B", "100.0", "55.0", ".0", ".0", ".0", ".0", "0"},
      {"F", "100.0", "85.0", ".0", ".0", ".0", ".0", "0"},    {"C", "100.0", "115.0", ".0", ".0", ".0", ".0", "2"}};
  for (std::size_t k = 0; k < wantSps.size(); ++k) EXPECT_EQ(Words(sps[2 + static_cast<long>(k)]), wantSps[k]);

  // The arrival table: per geophone g (X = 10 (g - 1)) the times of A, D,
  // E, B, F, C; the imported ones (layer 0) are the first arrivals of the
  // earth at their distance; the report shows tenths of the picks' hundredths.
  const auto table = std::find_if(report.begin(), report.end(), [](const std::string& l) {
    return l.find("Geo  Elev     X-Loc") != std::string::npos;
  });
  ASSERT_NE(table, report.end());
  const double shots[6] = {-5, 25, 45, 55, 85, 115};
  for (int g = 1; g <= 12; ++g) {
    const std::vector<std::string> w = Words(table[1 + g]);
    ASSERT_EQ(w.size(), 16u) << table[1 + g];
    EXPECT_EQ(w[0], std::to_string(g));
    for (int k = 0; k < 6; ++k) {
      const double x = std::fabs(10.0 * (g - 1) - shots[k]);
      const bool imported = k == 1 || k == 2 || k == 4;
      EXPECT_NEAR(std::stod(w[4 + 2 * k]), FirstArrival(x), imported ? 0.056 : 0.051)
          << "geophone " << g << ", SP " << k + 1;
      if (imported) {
        EXPECT_EQ(w[5 + 2 * k], "0");
      }
    }
  }
}

TEST_F(WrittenSurvey, ResortedSpsKeepTheirDataInTheWrittenFile) {
  // B gets a fudge time and a time of two decimals, then an X-Loc of 200:
  // it moves behind C with all of it; the marks stay in sequence.
  d_->spreads.TimeDecimals(2, 1) = 2;
  d_->spreads.ArrivalTime(3, 2, 1) = 35.25f;
  d_->spreads.LayerNo(3, 2, 1) = 1;
  const std::string file =
      EditAndWrite("{Down}{End}{Left}-1.5{Left}{Left}{Left}{Left}200{Enter}{Esc}");
  const datafile::ReadOutcome read = datafile::ReadDataFile(file);
  ASSERT_TRUE(read.Ok()) << read.Message();
  const datafile::SpreadRecords& s = read.records.spreads.at(0);
  ASSERT_EQ(s.sps.size(), 3u);
  EXPECT_EQ(std::string() + s.sps[0].SpSymbol + s.sps[1].SpSymbol + s.sps[2].SpSymbol, "ACB");
  EXPECT_EQ(s.sps[2].XLoc, 200.0f);
  EXPECT_EQ(s.sps[2].FudgeT, -1.5f);
  EXPECT_EQ(s.sps[0].EndSp, 1);
  EXPECT_EQ(s.sps[1].EndSp, 2);
  EXPECT_EQ(s.sps[2].EndSp, 0);
  EXPECT_EQ(s.sps[2].TimeDecimals, 2);
  EXPECT_FLOAT_EQ(s.geos[2].T[2], 35.25f);
  EXPECT_EQ(s.geos[2].L[2], 1);
  EXPECT_FLOAT_EQ(s.geos[0].T[1], 76.0f);  // C's time at geophone 1, now in the second column
  EXPECT_EQ(s.geos[0].L[1], 2);
  EXPECT_FLOAT_EQ(s.geos[0].T[2], 55.0f);
}

}  // namespace
}  // namespace zel::editor
