// Replays the fuzz seeds and the data files that once broke the module's
// reading or round trip: none may show a fault.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "datafile/fuzz/test_round_trip_check.h"
#include "datafile/record_reader.h"
#include "datafile/test_files.h"

namespace zel::datafile {
namespace {

using testing::FileBytes;
using testing::IsSeed;

std::vector<std::filesystem::path> CorpusFiles() { return testing::CorpusFiles("datafile/fuzz/corpus"); }

TEST(DataFileFuzzReplay, NoInputShowsAFault) {
  const auto files = CorpusFiles();
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    const std::string bytes = FileBytes(file);
    EXPECT_EQ(CheckDataFileInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), "")
        << file.filename();
  }
}

// The seeds are sound surveys: they read in their own form, so their round
// trip is checked and not skipped.
TEST(DataFileFuzzReplay, SeedsRead) {
  for (const auto& file : CorpusFiles()) {
    if (!IsSeed(file)) continue;
    const std::string bytes = FileBytes(file);
    ASSERT_FALSE(bytes.empty()) << file.filename();
    EXPECT_TRUE(ReadDataFile(bytes.substr(1)).Ok()) << file.filename();
  }
}

}  // namespace
}  // namespace zel::datafile
