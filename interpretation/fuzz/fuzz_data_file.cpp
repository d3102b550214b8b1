// Fuzz target: arbitrary bytes as a data file through a whole run in
// memory (the first byte sets up the run, see test_fuzz_input.h). A run
// must end with status 0 or 1, and a refused file must be told which line
// was refused; anything else, a crash, a sanitizer report or a run that
// never ends is a fault. Built only by the fuzz build.
#ifdef ZEL_FUZZ_TARGET

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "interpretation/fuzz/test_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const zel::FuzzRunResult& result : zel::RunFuzzInput(data, size)) {
    if (result.status != 0 && result.status != 1) {
      std::fprintf(stderr, "run ended with status %d\n", result.status);
      std::abort();
    }
    if (!zel::RefusalNamesItsLine(result)) {
      std::fprintf(stderr, "a refusal that names no line:\n%s\n", result.screen.c_str());
      std::abort();
    }
  }
  return 0;
}

#endif  // ZEL_FUZZ_TARGET
