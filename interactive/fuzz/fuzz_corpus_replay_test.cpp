// Replays the fuzz seeds and the pick files and ZEL.PRM files that once
// broke the readers zelfix and zelnu share: none may show a fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "datafile/test_files.h"
#include "interactive/pik/pik_file.h"
#include "interactive/fuzz/test_file_checks.h"

namespace zel::interactive {
namespace {

std::vector<std::filesystem::path> CorpusFiles(const std::string& folder) {
  return datafile::testing::CorpusFiles("interactive/fuzz/" + folder);
}

std::string Bytes(const std::filesystem::path& file) { return datafile::testing::FileBytes(file); }

TEST(EditorFilesFuzzReplay, NoPickFileShowsAFault) {
  const auto files = CorpusFiles("corpus-pik");
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) EXPECT_EQ(CheckPikInput(Bytes(file)), "") << file.filename();
}

TEST(EditorFilesFuzzReplay, NoPrmFileShowsAFault) {
  const auto files = CorpusFiles("corpus-prm");
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    pc::MemoryMachineScope pc;
    EXPECT_EQ(CheckPrmInput(Bytes(file), *pc), "") << file.filename();
  }
}

// The pick-file seeds are sound files: they read with the programs' limit.
TEST(EditorFilesFuzzReplay, PickFileSeedsRead) {
  for (const auto& file : CorpusFiles("corpus-pik")) {
    if (!datafile::testing::IsSeed(file)) continue;
    const PikReadResult r = ParsePikText("SEED.PIK", Bytes(file), kEditorPikGeophones);
    EXPECT_TRUE(r.Ok) << file.filename() << ": " << r.Message;
  }
}

}  // namespace
}  // namespace zel::interactive
