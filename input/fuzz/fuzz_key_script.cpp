// libFuzzer target: arbitrary bytes as a key script typed into zelnu (see
// test_key_script.h). A crash, a sanitizer report or a drive check that
// finds a fault ends the fuzzing with the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "input/fuzz/test_key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const zel::input::KeyScriptRun run = zel::input::RunKeyScript(data, size);
  if (!run.faults.empty()) {
    for (const std::string& fault : run.faults) std::fprintf(stderr, "key script: %s\n", fault.c_str());
    std::fprintf(stderr, "%s", run.screen.c_str());
    std::abort();
  }
  return 0;
}
