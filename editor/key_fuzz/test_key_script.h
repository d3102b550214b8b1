// Arbitrary bytes as keys typed into zelfix on a fresh in-memory PC whose
// survey folder holds ZEL.PRM, two example data files and three pick
// files; after the run, what the folder holds is checked. Shared by the
// fuzz target and the replay of its regression inputs.
// (The bytes become keys as platform/test_key_bytes.h says.)
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/interactive_names.h"
#include "platform/keys.h"
#include "platform/test_key_bytes.h"

namespace zel::editor {

struct KeyScriptRun {
  bool returned = false;  // the program ended by itself (else the keys ran out)
  int status = 0;         // what it returned
  std::vector<std::string> faults;  // what the folder check found wrong
  std::string screen;     // the last text screen, 25 lines
};

// Types the keys into EditorMain until it returns or the script runs out,
// then checks the drive: no temporary file left behind, no folder made, no
// pick file or ZEL.PRM spoiled, and every file the run wrote either a
// complete ZEL.PRM or a data file zelmo reads, under a name that existed
// before or whose stem the script typed.
KeyScriptRun RunKeyScript(const std::uint8_t* bytes, std::size_t size);

}  // namespace zel::editor
