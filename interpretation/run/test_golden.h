// Whole-report comparisons for tests: files of the source tree read as
// bytes, and a report checked byte for byte against its golden file, with
// the first line where they part in the failure message.
#pragma once

#include <string>

namespace zel {

// A path below the source tree ("examples/flat2.dat").
std::string SourcePath(const std::string& relative);

// The whole file as bytes; a file that cannot be read fails the test and
// gives "".
std::string ReadBytes(const std::string& path);

// The first line where two reports part, for the failure message.
std::string FirstDifference(const std::string& expected, const std::string& actual);

// Fails the test unless `actual` equals the golden file `goldenName` of the
// source folder `goldenDir` ("interpretation/run/testdata"). On a mismatch
// the actual report is left in golden_actual/ under the working directory
// for diffing.
void ExpectGolden(const std::string& goldenDir, const std::string& goldenName, const std::string& actual);

}  // namespace zel
