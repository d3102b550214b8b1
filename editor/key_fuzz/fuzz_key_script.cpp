// libFuzzer target: arbitrary bytes as a key script typed into zelfix (see
// test_key_script.h). A crash, a sanitizer report or a folder check that
// finds a fault ends the fuzzing with the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "editor/key_fuzz/test_key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const zel::editor::KeyScriptRun run = zel::editor::RunKeyScript(data, size);
  if (!run.faults.empty()) {
    for (const std::string& fault : run.faults) std::fprintf(stderr, "key script: %s\n", fault.c_str());
    std::fprintf(stderr, "%s", run.screen.c_str());
    std::abort();
  }
  return 0;
}
