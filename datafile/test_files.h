// Test helpers: files of the source tree as bytes, and a file with one of
// its lines replaced or the file cut after a line.
#pragma once

#include <string>

namespace zel::datafile::testing {

// A file below the source tree ("examples/flat2.dat").
std::string SourceFile(const std::string& relative);

// `text` (CR LF lines) with line `number` (from 1) replaced by `line`.
std::string WithLine(const std::string& text, int number, const std::string& line);

// The first `lines` lines of `text`.
std::string FirstLines(const std::string& text, int lines);

}  // namespace zel::datafile::testing
