// Replays the key-script seeds and the scripts that once broke zelfix: each
// must end cleanly (the program returns or the keys run out) and leave the
// survey folder sound. The seeds also show that they reach what they were
// written for.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "datafile/test_files.h"
#include "editor/key_fuzz/test_key_script.h"

namespace zel::editor {
namespace {

namespace fs = std::filesystem;

// A corpus file typed as the fuzz target would type it.
KeyScriptRun Replay(const fs::path& file) {
  const std::string b = datafile::testing::FileBytes(file);
  return RunKeyScript(reinterpret_cast<const std::uint8_t*>(b.data()), b.size());
}

TEST(KeyScriptReplay, EveryInputLeavesTheFolderSound) {
  const auto files = datafile::testing::CorpusFiles("editor/key_fuzz/corpus");
  ASSERT_FALSE(files.empty());
  for (const fs::path& file : files) {
    KeyScriptRun run;
    EXPECT_NO_THROW(run = Replay(file)) << file.filename();
    for (const std::string& fault : run.faults) ADD_FAILURE() << file.filename() << ": " << fault;
  }
}

// What each seed's last screen shows: the seed got where it was meant to.
TEST(KeyScriptReplay, SeedsReachTheirScreens) {
  struct Seed {
    const char* name;
    const char* shown;
  };
  const Seed seeds[] = {
      {"seed-load-flat2", "MAIN MENU"},
      {"seed-plot-digit-esc", "MAIN MENU"},
      {"seed-shotpoints-import", "FLAT2E.PIK"},
      {"seed-write-new-name", "GOOD-BYE ZELFIX!"},
  };
  for (const Seed& s : seeds) {
    const KeyScriptRun run = Replay(fs::path(ZEL_SOURCE_DIR) / "editor/key_fuzz/corpus" / s.name);
    EXPECT_NE(run.screen.find(s.shown), std::string::npos) << s.name << "\n" << run.screen;
  }
}

}  // namespace
}  // namespace zel::editor
