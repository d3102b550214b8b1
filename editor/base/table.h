// Fixed tables indexed from 1, as the survey's geophone, SP, spread and
// layer numbers are; the first index varies fastest. An index outside its
// range is a program fault and stops the run at once.
#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>

namespace zel::editor {

[[noreturn]] inline void TableIndexFault(int index, int extent) {
  std::fprintf(stderr, "internal error: index %d outside 1..%d\n", index, extent);
  std::abort();
}

template <class T, int... Dims>
class Table {
 public:
  template <class... I>
  T& operator()(I... idx) {
    return cells_[Offset(static_cast<int>(idx)...)];
  }
  template <class... I>
  const T& operator()(I... idx) const {
    return cells_[Offset(static_cast<int>(idx)...)];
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
    for (std::size_t k = 0; k < sizeof...(Dims); ++k) {
      if (index[k] < 1 || index[k] > extents[k]) TableIndexFault(index[k], extents[k]);
      offset += (index[k] - 1) * stride;
      stride *= extents[k];
    }
    return offset;
  }

  std::array<T, (Dims * ... * 1)> cells_{};
};

}  // namespace zel::editor
