// Golden screens and key-script runs for both programs' screen tests.
#include "interactive/testing/test_screen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace zel::interactive {

std::string GoldenScreen(const std::string& name) {
  std::ifstream in(std::string(ZEL_SOURCE_DIR) + "/interactive/startup/testdata/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

void ExpectScreen(const std::string& goldenName) {
  const std::vector<std::string> want = Lines(GoldenScreen(goldenName));
  const std::vector<std::string> got = Lines(pc::Current().video.PageText(0));
  ASSERT_EQ(want.size(), 25u) << goldenName;
  ASSERT_EQ(got.size(), 25u);
  for (int row = 1; row <= 25; ++row) {
    if (want[row - 1].rfind("(block letters", 0) == 0) continue;
    EXPECT_EQ(got[row - 1], want[row - 1]) << goldenName << ", row " << row;
  }
}

bool RunUntilKeysRunOut(const std::function<void()>& routine) {
  try {
    routine();
  } catch (const pc::KeyScriptExhausted&) {
    return false;
  }
  return true;
}

int SpanAttribute(int row, int column, int length) {
  const int first = pc::Current().video.At(0, row, column).attr;
  for (int c = column; c < column + length; ++c)
    if (pc::Current().video.At(0, row, c).attr != first) return -1;
  return first;
}

}  // namespace zel::interactive
