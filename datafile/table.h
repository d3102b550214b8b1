// Fixed tables indexed from 1, as the survey's geophone, SP, spread, layer,
// boundary and side numbers are; the first index varies fastest. Every
// index is checked: an index outside its range is a program fault and stops
// the run at once. The one table of the suite's programs.
#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace zel::datafile {

// Stops the run on an index outside 1..extent: a program fault.
[[noreturn]] inline void IndexFault(int index, int extent) {
  std::fprintf(stderr, "internal error: index %d outside 1..%d\n", index, extent);
  std::abort();
}

// Array of T with extents Dims..., indexed (i, j, ...) from 1, first index
// varying fastest as in the data model's tables.
template <class T, int... Dims>
class Table {
 public:
  static constexpr int kSize = (Dims * ... * 1);

  template <class... I>
  T& operator()(I... idx) {
    return cells_[Offset(static_cast<int>(idx)...)];
  }
  template <class... I>
  const T& operator()(I... idx) const {
    return cells_[Offset(static_cast<int>(idx)...)];
  }

  // The `count` cells (first, rest...) .. (first + count - 1, rest...),
  // which lie side by side because the first index varies fastest; both
  // ends are checked. For loops that sweep the first index.
  template <class... I>
  std::span<T> Run(int first, int count, I... rest) {
    if (count <= 0) return {};
    return {cells_.data() + RunOffset(first, count, static_cast<int>(rest)...),
            static_cast<std::size_t>(count)};
  }
  template <class... I>
  std::span<const T> Run(int first, int count, I... rest) const {
    if (count <= 0) return {};
    return {cells_.data() + RunOffset(first, count, static_cast<int>(rest)...),
            static_cast<std::size_t>(count)};
  }

  void Fill(const T& value) { cells_.fill(value); }

 private:
  template <class... I>
  static int Offset(I... idx) {
    static_assert(sizeof...(I) == sizeof...(Dims), "wrong number of indices");
    constexpr int extents[] = {Dims...};
    const int index[] = {idx...};
    int offset = 0;
    int stride = 1;
    // Unrolled: the extents are constants, so each access folds to a few
    // compares and one multiply-add per index.
#pragma GCC unroll 8
    for (std::size_t k = 0; k < sizeof...(Dims); ++k) {
      if (index[k] < 1 || index[k] > extents[k]) IndexFault(index[k], extents[k]);
      offset += (index[k] - 1) * stride;
      stride *= extents[k];
    }
    return offset;
  }

  template <class... I>
  static int RunOffset(int first, int count, I... rest) {
    Offset(first + count - 1, rest...);
    return Offset(first, rest...);
  }

  std::array<T, kSize> cells_{};
};

}  // namespace zel::datafile
