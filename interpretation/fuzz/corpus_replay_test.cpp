// Replays the fuzz seeds and the hostile data files that once broke the
// run: each must end the run with status 0 or 1 (no abort, no hang), and
// a refused file must be told which line was refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "interpretation/fuzz/test_fuzz_input.h"

namespace zel {
namespace {

std::vector<std::filesystem::path> RegressionInputs() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(ZEL_SOURCE_DIR) + "/interpretation/fuzz/corpus"))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(FuzzCorpusReplay, EveryInputEndsTheRunCleanly) {
  const auto files = RegressionInputs();
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    const std::string bytes = Bytes(file);
    for (const FuzzRunResult& result :
         RunFuzzInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())) {
      EXPECT_TRUE(result.status == 0 || result.status == 1)
          << file.filename() << " ended with status " << result.status;
      EXPECT_TRUE(RefusalNamesItsLine(result)) << file.filename() << "\n" << result.screen;
    }
  }
}

// The seeds are sound surveys: read in their own form (the first run of
// their control byte) they run to the normal end.
TEST(FuzzCorpusReplay, SeedsRunToTheEnd) {
  for (const auto& file : RegressionInputs()) {
    if (file.filename().string().rfind("seed-", 0) != 0) continue;
    const std::string bytes = Bytes(file);
    const auto results = RunFuzzInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    ASSERT_FALSE(results.empty()) << file.filename();
    EXPECT_EQ(results[0].status, 0) << file.filename();
    EXPECT_EQ(results[0].screen.find("Error reading data file"), std::string::npos) << file.filename();
    EXPECT_NE(results[0].screen.find("Stop - Program terminated."), std::string::npos) << file.filename();
  }
}

}  // namespace
}  // namespace zel
