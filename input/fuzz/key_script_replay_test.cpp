// Replays the key-script seeds and the scripts that once broke zelnu: each
// must end cleanly (the program returns or the keys run out) and leave the
// drive sound. The seeds also show that they reach what they were written
// for.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "datafile/test_files.h"
#include "input/fuzz/test_key_script.h"

namespace zel::input {
namespace {

namespace fs = std::filesystem;

const fs::path kCorpus = fs::path(ZEL_SOURCE_DIR) / "input/fuzz/corpus";

// A corpus file typed as the fuzz target would type it.
KeyScriptRun Replay(const fs::path& file) {
  const std::string b = datafile::testing::FileBytes(file);
  return RunKeyScript(reinterpret_cast<const std::uint8_t*>(b.data()), b.size());
}

TEST(ZelnuKeyScriptReplay, EveryInputLeavesTheDriveSound) {
  const auto files = datafile::testing::CorpusFiles("input/fuzz/corpus");
  ASSERT_FALSE(files.empty());
  for (const fs::path& file : files) {
    KeyScriptRun run;
    EXPECT_NO_THROW(run = Replay(file)) << file.filename();
    for (const std::string& fault : run.faults) ADD_FAILURE() << file.filename() << ": " << fault;
  }
}

// What each seed's last screen shows and the files it wrote: the seed got
// where it was meant to.
TEST(ZelnuKeyScriptReplay, SeedsReachTheirScreens) {
  struct Seed {
    const char* name;
    const char* shown;
    std::vector<std::string> written;
  };
  const Seed seeds[] = {
      {"seed-title-exit", "GOOD-BYE ZELNU!", {"SURVEY/ZEL.PRM"}},
      {"seed-parameters", "GOOD-BYE ZELNU!", {"SURVEY/ZEL.PRM"}},
      {"seed-one-spread-write", "GOOD-BYE ZELNU!", {"SURVEY/FLAT.ZEL", "SURVEY/ZEL.PRM"}},
      {"seed-import-pik-write", "GOOD-BYE ZELNU!", {"SURVEY/PIK.ZEL", "SURVEY/ZEL.PRM"}},
      {"seed-geometry-times", "Spread 2 of 2", {}},
      {"seed-plot-keys", "Spread Position", {}},
      {"seed-write-names", "GOOD-BYE ZELNU!", {"ROOT.ZEL", "SURVEY/ZEL.PRM"}},
      {"seed-two-spreads-control", "GOOD-BYE ZELNU!", {"SURVEY/TWO.ZEL", "SURVEY/ZEL.PRM"}},
  };
  for (const Seed& s : seeds) {
    const KeyScriptRun run = Replay(kCorpus / s.name);
    EXPECT_NE(run.screen.find(s.shown), std::string::npos) << s.name << "\n" << run.screen;
    EXPECT_EQ(run.written, s.written) << s.name;
  }
}

}  // namespace
}  // namespace zel::input
