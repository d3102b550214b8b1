// The pickers' in-place sort of name lists: a quicksort without recursion,
// around the middle element, the left part always first.
#include <vector>

#include "interactive/services/dos_services.h"

namespace zel {
namespace {

// Character by character by code, characters as signed bytes (codes above
// 127 before those below 128); a text before a longer one it begins.
int Compare(const std::string& a, const std::string& b) {
  std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    auto ca = static_cast<signed char>(a[i]), cb = static_cast<signed char>(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

void SortStringArray(std::vector<std::string>& items, int first, int count) {
  if (count < 2 || first < 0 || static_cast<std::size_t>(first) + count > items.size()) return;
  // Element k (1-based) of the part to sort.
  auto at = [&](int k) -> std::string& { return items[first + k - 1]; };
  // Exclusive upper bounds of the parts still to sort.
  std::vector<int> bounds{count + 1};
  int lo = 1;
  while (!bounds.empty()) {
    int hi = bounds.back();
    if (hi - lo < 3) {
      if (hi - lo == 2 && Compare(at(lo), at(lo + 1)) > 0) std::swap(at(lo), at(lo + 1));
      lo = bounds.back() + 1;
      bounds.pop_back();
      continue;
    }
    int p = (lo - 1 + hi) / 2;
    const std::string& pivot = at(p);
    int i = lo - 1, j = hi;
    for (;;) {
      do {
        ++i;
      } while (i != j && Compare(at(i), pivot) <= 0);
      if (i == j) break;
      do {
        --j;
      } while (j != i && Compare(at(j), pivot) >= 0);
      if (j == i) break;
      std::swap(at(i), at(j));
    }
    int meet = i, m = i;
    if (m > p) --m;
    if (meet != p && m != p) std::swap(at(m), at(p));
    bounds.push_back(m);
  }
}

}  // namespace zel
