// Replays the fuzz seeds and the data files that once broke the module's
// reading or round trip: none may show a fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "datafile/fuzz/test_round_trip_check.h"
#include "datafile/record_reader.h"

namespace zel::datafile {
namespace {

std::vector<std::filesystem::path> CorpusFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(ZEL_SOURCE_DIR) + "/datafile/fuzz/corpus"))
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

TEST(DataFileFuzzReplay, NoInputShowsAFault) {
  const auto files = CorpusFiles();
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    const std::string bytes = Bytes(file);
    EXPECT_EQ(CheckDataFileInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), "")
        << file.filename();
  }
}

// The seeds are sound surveys: they read in their own form, so their round
// trip is checked and not skipped.
TEST(DataFileFuzzReplay, SeedsRead) {
  for (const auto& file : CorpusFiles()) {
    if (file.filename().string().rfind("seed-", 0) != 0) continue;
    const std::string bytes = Bytes(file);
    ASSERT_FALSE(bytes.empty()) << file.filename();
    EXPECT_TRUE(ReadDataFile(bytes.substr(1)).Ok()) << file.filename();
  }
}

}  // namespace
}  // namespace zel::datafile
