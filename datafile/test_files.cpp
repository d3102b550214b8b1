// Source-tree files and line edits for the data-file tests.
#include "datafile/test_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace zel::datafile::testing {

std::string SourceFile(const std::string& relative) {
  const std::string path = std::string(ZEL_SOURCE_DIR) + "/" + relative;
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << "cannot read " << path;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

namespace {
// Where line `number` (from 1) starts, or the size of the text.
std::size_t LineStart(const std::string& text, int number) {
  std::size_t pos = 0;
  for (int n = 1; n < number && pos < text.size(); ++n) {
    const std::size_t end = text.find('\n', pos);
    pos = end == std::string::npos ? text.size() : end + 1;
  }
  return pos;
}
}  // namespace

std::string WithLine(const std::string& text, int number, const std::string& line) {
  const std::size_t start = LineStart(text, number);
  const std::size_t end = text.find("\r\n", start);
  return text.substr(0, start) + line + text.substr(end);
}

std::string FirstLines(const std::string& text, int lines) { return text.substr(0, LineStart(text, lines + 1)); }

}  // namespace zel::datafile::testing
