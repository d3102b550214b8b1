// Source-tree files and line edits for the data-file tests.
#include "datafile/test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace zel::datafile::testing {

// A file that cannot be opened fails the running test through EXPECT but still returns, with empty
// text. Binary mode keeps CR LF as it stands.
std::string SourceFile(const std::string& relative) {
  const std::string path = std::string(ZEL_SOURCE_DIR) + "/" + relative;
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << "cannot read " << path;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::filesystem::path> CorpusFiles(const std::string& relative) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(ZEL_SOURCE_DIR) + "/" + relative))
    if (entry.is_regular_file()) files.push_back(entry.path());
  // Directory iteration has no set order; sorting makes runs repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Searching backwards from position 0 can match only at the start, so this is a prefix test.
bool IsSeed(const std::filesystem::path& file) { return file.filename().string().rfind("seed-", 0) == 0; }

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
  // The old line's CR LF is kept, so `line` comes without one. The numbered line has to exist and
  // end in CR LF, or substr throws.
  const std::size_t end = text.find("\r\n", start);
  return text.substr(0, start) + line + text.substr(end);
}

// Cuts where the next line would start; asking for more lines than there are gives the whole text.
std::string FirstLines(const std::string& text, int lines) { return text.substr(0, LineStart(text, lines + 1)); }

}  // namespace zel::datafile::testing
