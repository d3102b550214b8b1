// Fuzz target: arbitrary bytes as a data file through the data-file
// module's reader, writer and reader again (the first byte chooses the
// form, see test_round_trip_check.h). A fault the check finds, a crash, a
// sanitizer report or a reading that never ends is a fault. Built only by
// the fuzz build.
#ifdef ZEL_FUZZ_TARGET

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "datafile/fuzz/test_round_trip_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string faults = zel::datafile::CheckDataFileInput(data, size);
  if (!faults.empty()) {
    std::fprintf(stderr, "%s", faults.c_str());
    std::abort();
  }
  return 0;
}

#endif  // ZEL_FUZZ_TARGET
