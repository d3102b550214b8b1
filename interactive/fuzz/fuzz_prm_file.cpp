// Fuzz target: arbitrary bytes as ZEL.PRM through the start-up's reader
// (the checks are in test_file_checks.h). A fault the check finds, a crash,
// a sanitizer report or a reading that never ends is a fault. Built only by
// the fuzz build.
#ifdef ZEL_FUZZ_TARGET

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "interactive/fuzz/test_file_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static zel::pc::MemoryMachineScope pc;  // one in-memory PC for every input
  const std::string faults =
      zel::interactive::CheckPrmInput(std::string_view(reinterpret_cast<const char*>(data), size), *pc);
  if (!faults.empty()) {
    std::fprintf(stderr, "%s", faults.c_str());
    std::abort();
  }
  return 0;
}

#endif  // ZEL_FUZZ_TARGET
