// Replays the fuzz seeds and the pick files and ZEL.PRM files that once
// broke the editor's readers: none may show a fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/base/pik/pik_file.h"
#include "editor/fuzz/test_file_checks.h"

namespace zel::editor {
namespace {

std::vector<std::filesystem::path> CorpusFiles(const std::string& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(ZEL_SOURCE_DIR) + "/editor/fuzz/" + folder))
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

// The pick-file seeds are sound files: they read with the editor's limit.
TEST(EditorFilesFuzzReplay, PickFileSeedsRead) {
  for (const auto& file : CorpusFiles("corpus-pik")) {
    if (file.filename().string().rfind("seed-", 0) != 0) continue;
    const PikReadResult r = ParsePikText("SEED.PIK", Bytes(file), kEditorPikGeophones);
    EXPECT_TRUE(r.Ok) << file.filename() << ": " << r.Message;
  }
}

}  // namespace
}  // namespace zel::editor
