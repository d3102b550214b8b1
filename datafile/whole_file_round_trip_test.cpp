// Every example survey read into its records and written back: the
// interpretation program, run as a user runs it on the file as it was and
// on the file as written, prints the same report but for the file names
// and the run date.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "datafile/record_reader.h"
#include "datafile/record_writer.h"
#include "datafile/test_files.h"

namespace zel::datafile {
namespace {

namespace fs = std::filesystem;

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  ASSERT_TRUE(out.good()) << path;
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Report {
  int status = -1;
  std::string printer;
};

// zelmo in a fresh folder on `data` (named `name`, read in `form`): printer
// file only, Enter for the exit point (the file's) and every later
// question, then a blank name to end.
Report RunZelmo(const std::string& name, const std::string& data, Form form) {
  char pattern[] = "/tmp/zel_datafile_XXXXXX";
  const char* dir = mkdtemp(pattern);
  EXPECT_NE(dir, nullptr);
  if (!dir) return {};
  const fs::path folder = dir;
  WriteBytes(folder / name, data);
  std::string answers = name + "\n" + (form == Form::kFreeField ? "F" : "C") + "\nP\nREPORT.PRT\n";
  answers += std::string(40, '\n');
  WriteBytes(folder / "answers", answers);
  const std::string command = "cd '" + folder.string() + "' && timeout 120 '" + ZEL_ZELMO_BINARY +
                              "' < answers > screen 2>&1";
  const int raw = std::system(command.c_str());
  Report r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.printer = ReadBytes(folder / "REPORT.PRT");
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return r;
}

// The report without what differs between two runs of the same survey.
std::string WithoutNamesAndDate(std::string report, const std::string& name) {
  static const std::regex date("RUN DATE AND TIME: [^\r\n]*");
  report = std::regex_replace(report, date, "RUN DATE AND TIME: -");
  for (std::size_t at; (at = report.find(name)) != std::string::npos;)
    report.replace(at, name.size(), std::string(name.size(), '#'));
  return report;
}

std::vector<std::string> Surveys() {
  std::vector<std::string> paths;
  for (const auto& entry : fs::directory_iterator(std::string(ZEL_SOURCE_DIR) + "/examples"))
    if (entry.path().extension() == ".dat") paths.push_back("examples/" + entry.path().filename().string());
  // A metric survey and one with velocity overrides, an X-shift, a datum
  // equation, buried shots and a fudge time.
  paths.push_back("interpretation/run/testdata/flat2_metric.dat");
  paths.push_back("interpretation/run/testdata/flat_overrides.dat");
  // Typed in the Free-Field form with the values whose fields are tight:
  // a metric title, a datum equation, BLim .25, TLim 1000, an override of
  // 1000.5, X-Locs of 12345.6 and more, a fudge time of -100, an SP whose
  // times carry 2 decimals and lie above 100 ms, an uphole time of 1.25.
  paths.push_back("datafile/testdata/edge_values_free.dat");
  std::sort(paths.begin(), paths.end());
  return paths;
}

TEST(WholeFileRoundTrip, ZelmoReportsTheSameForEveryExampleWrittenBack) {
  const std::vector<std::string> surveys = Surveys();
  ASSERT_NE(std::find(surveys.begin(), surveys.end(), "examples/flat2.dat"), surveys.end()) << "no examples found";
  for (const std::string& path : surveys) {
    SCOPED_TRACE(path);
    const std::string original = testing::SourceFile(path);
    const ReadOutcome read = ReadDataFile(original);
    ASSERT_TRUE(read.Ok()) << read.Message();
    const WrittenFile written = WriteDataFile(read.records);
    ASSERT_TRUE(written.Ok()) << written.refusals.at(0).Message();
    // Written once, the file is its own fixed point.
    const ReadOutcome again = ReadDataFile(written.text);
    ASSERT_TRUE(again.Ok()) << again.Message();
    EXPECT_EQ(WriteDataFile(again.records).text, written.text);

    const Report before = RunZelmo("AS_READ.DAT", original, read.form);
    const Report after = RunZelmo("WRITTEN.DAT", written.text, Form::kConventional);
    EXPECT_EQ(before.status, 0);
    EXPECT_EQ(after.status, before.status);
    ASSERT_NE(before.printer.find("SEISMIC REFRACTION"), std::string::npos) << "no report";
    const std::string a = WithoutNamesAndDate(before.printer, "AS_READ.DAT");
    const std::string b = WithoutNamesAndDate(after.printer, "WRITTEN.DAT");
    const auto parted = std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin();
    EXPECT_TRUE(a == b) << "the reports part at byte " << parted;
  }
}

}  // namespace
}  // namespace zel::datafile
