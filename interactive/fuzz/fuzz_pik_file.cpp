// Fuzz target: arbitrary bytes as a pick file through the reader zelfix and zelnu share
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
  const std::string faults =
      zel::interactive::CheckPikInput(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!faults.empty()) {
    std::fprintf(stderr, "%s", faults.c_str());
    std::abort();
  }
  return 0;
}

#endif  // ZEL_FUZZ_TARGET
