// Writes the timing surveys as Conventional data files:
// make_bench_surveys DIR writes DIR/largest.dat, DIR/smallest.dat and
// DIR/valley.dat.
#include <cstdio>
#include <fstream>
#include <string>

#include "interpretation/bench/test_bench_surveys.h"

// Exits with 2 on wrong usage and 1 at the first file that fails, leaving the files already
// written in place.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
    return 2;
  }
  for (const auto& bench : {zel::testing::LargestSurvey(), zel::testing::SmallestSurvey(),
                            zel::testing::ValleySurvey()}) {
    const std::string path = std::string(argv[1]) + "/" + bench.name + ".dat";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bench.DataFile();
    // Flushing first brings out errors of buffered writes; a failed open also shows here, since
    // the stream stays in its failed state.
    if (!out.flush()) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%s\n", path.c_str());
  }
  return 0;
}
