// Golden-file comparisons for the whole-report tests.
#include "interpretation/run/test_golden.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zel {

std::string SourcePath(const std::string& relative) { return std::string(ZEL_SOURCE_DIR) + "/" + relative; }

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A non-fatal check, because the ASSERT macros cannot be used in a function that returns a
  // value; reading goes on and yields "".
  EXPECT_TRUE(in.good()) << "cannot read " << path;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::istringstream e(expected), a(actual);
  std::string le, la;
  for (int line = 1;; ++line) {
    const bool moreE = static_cast<bool>(std::getline(e, le));
    const bool moreA = static_cast<bool>(std::getline(a, la));
    // getline drops the LF, so "a\n" and "a" run out together without a differing line. A CR stays
    // in the line and shows up as a line difference.
    if (!moreE && !moreA) return "same lines, different line ends";
    // Comparing the text alone is not enough: for "a" against "a\na", the failed second read
    // leaves le at "a", equal to la, and only the flags differ.
    if (le != la || moreE != moreA)
      return "line " + std::to_string(line) + "\n expected: [" + (moreE ? le : "<end>") + "]\n actual:   [" +
             (moreA ? la : "<end>") + "]";
  }
}

void ExpectGolden(const std::string& goldenDir, const std::string& goldenName, const std::string& actual) {
  const std::string expected = ReadBytes(SourcePath(goldenDir + "/" + goldenName));
  if (expected == actual) return;
  std::filesystem::create_directories("golden_actual");
  // Written as binary, so that the saved report keeps its exact line ends for diffing.
  std::ofstream("golden_actual/" + goldenName, std::ios::binary) << actual;
  ADD_FAILURE() << goldenName << " differs at " << FirstDifference(expected, actual);
}

}  // namespace zel
