// Fixed-size arrays indexed from 1, as the survey's geophone, SP, spread,
// layer, boundary and side numbers are: the suite's table, and the fixed
// texts of the data model. Every index is checked: an index outside its
// range is a program fault and stops the run at once.
#pragma once

#include <array>

#include "datafile/table.h"

namespace zel {

using datafile::IndexFault;
using datafile::Table;

// Fixed text of N characters (no terminator), as the data model's names
// and titles are held.
template <int N>
struct FixedText {
  std::array<char, N> c{};
  char& operator()(int i) {
    if (i < 1 || i > N) IndexFault(i, N);
    return c[i - 1];
  }
  char operator()(int i) const {
    if (i < 1 || i > N) IndexFault(i, N);
    return c[i - 1];
  }
  void Fill(char ch) { c.fill(ch); }
  static constexpr int size() { return N; }
};

}  // namespace zel
