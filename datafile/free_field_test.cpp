#include "datafile/free_field.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace zel::datafile {
namespace {

// Reads items of the kinds given ('i' integer, 'r' real, 't' text) from a
// record of the given lines; every target starts as 9 (text '#'). Returns
// the values joined by '|', or the error that ended the reading, and the
// number of lines used.
struct Outcome {
  std::string values;
  int linesUsed;
};

Outcome ReadItems(const std::vector<std::string>& lines, const std::string& kinds) {
  std::size_t next = 1;
  FreeFieldRecord rec(lines.at(0), [&](std::string& line) {
    if (next >= lines.size()) return false;
    line = lines[next++];
    return true;
  });
  std::string out;
  try {
    for (char k : kinds) {
      if (!out.empty()) out += '|';
      if (k == 'i') {
        int16 v = 9;
        rec.Int(v);
        out += std::to_string(v);
      } else if (k == 'r') {
        real v = 9;
        rec.Real(v);
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
        out += buf;
      } else {
        char v = '#';
        rec.Text(v);
        out += v;
      }
    }
  } catch (const FieldError&) {
    out = "FieldError";
  } catch (const DataEndError&) {
    out = "DataEnd";
  }
  return {out, static_cast<int>(next)};
}

struct Case {
  std::vector<std::string> lines;
  const char* kinds;
  const char* expected;
  int linesUsed;
};

TEST(FreeField, RecordsReadItemByItem) {
  const Case cases[] = {
      {{"1 2 3"}, "iii", "1|2|3", 1},
      {{"1,2 , 3"}, "iii", "1|2|3", 1},
      {{"\t1\t2"}, "ii", "1|2", 1},
      {{"1,,3"}, "iii", "1|9|3", 1},            // null keeps the value
      {{",2"}, "ii", "9|2", 1},                 // a comma first in the record
      {{" , ,2"}, "iii", "9|9|2", 1},
      {{"3*7"}, "iii", "7|7|7", 1},
      {{"2* 5"}, "iii", "9|9|5", 1},            // r* alone: r nulls
      {{"2*,5"}, "iii", "9|9|5", 1},
      {{"1 / 5"}, "iii", "1|9|9", 1},           // slash ends the record
      {{"1,2/"}, "iii", "1|2|9", 1},
      {{"1", "2"}, "ii", "1|2", 2},             // record runs on
      {{"1,", ",3"}, "iii", "1|9|3", 2},
      {{"1", "", "  2"}, "ii", "1|2", 3},       // empty lines are blanks
      {{"1 2 3 4"}, "ii", "1|2", 1},            // rest of the line ignored
      {{"1 2", "never read"}, "ii", "1|2", 1},  // no line beyond the last value
      {{"12 0.5 1500 -3E2 1.5D1"}, "rrrrr", "12|0.5|1500|-300|15", 1},  // no implied decimals
      {{"'A' 'B''' '' '''x'"}, "tttt", "A|B| |'", 1},
      {{"2*'Q'"}, "tt", "Q|Q", 1},
      {{"'A", "BC' 5"}, "ti", "A|5", 2},        // text runs on over the line end
      {{"A"}, "t", "FieldError", 1},            // text without apostrophes
      {{"'1'"}, "i", "FieldError", 1},          // text where a number belongs
      {{"'1'"}, "r", "FieldError", 1},
      {{"1.5"}, "i", "FieldError", 1},          // integers take no point
      {{"12x"}, "r", "FieldError", 1},
      {{"-"}, "r", "FieldError", 1},
      {{"0*5"}, "i", "FieldError", 1},
      {{"'A'B"}, "t", "FieldError", 1},
      {{"40000"}, "i", "FieldError", 1},        // beyond a 16-bit count
      {{"1"}, "ii", "DataEnd", 1},
      {{"'AB"}, "t", "DataEnd", 1},
  };
  for (const auto& c : cases) {
    const Outcome got = ReadItems(c.lines, c.kinds);
    EXPECT_EQ(got.values, c.expected) << '"' << c.lines[0] << "\" as " << c.kinds;
    EXPECT_EQ(got.linesUsed, c.linesUsed) << '"' << c.lines[0] << "\" as " << c.kinds;
  }
}

}  // namespace
}  // namespace zel::datafile
