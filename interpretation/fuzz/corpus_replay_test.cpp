// Replays the fuzz seeds and the hostile data files that once broke the
// run: each must end the run with status 0 or 1 (no abort, no hang), and
// a refused file must be told which line was refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "datafile/test_files.h"
#include "interpretation/fuzz/test_fuzz_input.h"

namespace zel {
namespace {

using datafile::testing::FileBytes;
using datafile::testing::IsSeed;

std::vector<std::filesystem::path> RegressionInputs() {
  return datafile::testing::CorpusFiles("interpretation/fuzz/corpus");
}

TEST(FuzzCorpusReplay, EveryInputEndsTheRunCleanly) {
  const auto files = RegressionInputs();
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    const std::string bytes = FileBytes(file);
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
    if (!IsSeed(file)) continue;
    const std::string bytes = FileBytes(file);
    const auto results = RunFuzzInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    ASSERT_FALSE(results.empty()) << file.filename();
    EXPECT_EQ(results[0].status, 0) << file.filename();
    EXPECT_EQ(results[0].screen.find("Error reading data file"), std::string::npos) << file.filename();
    EXPECT_NE(results[0].screen.find("Stop - Program terminated."), std::string::npos) << file.filename();
  }
}

}  // namespace
}  // namespace zel
