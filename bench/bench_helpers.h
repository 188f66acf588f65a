// Small pieces the benchmarks share: a square board of random boxes and a
// percentile of measured times.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "board/level_info.h"

namespace bench {

// Random boxes of five colours, as the shipped levels draw most of their
// cells, with a goal no play reaches.
inline LevelInfo SquareLevel(int n) {
  LevelInfo level;
  level.NumRow = n;
  level.NumCol = n;
  level.NumOfMove = 1000;
  level.Stars = {1000, 1000, 1000};
  level.ItemsWeight = {10, 10, 10, 10, 10};
  level.Targets = {ItemTargetInfo{1'000'000'000, 0, TARGET_TYPE::SCORE}};
  for (int i = 0; i < n; ++i) {
    LevelInfoItem row;
    for (int j = 0; j < n; ++j) row.Cells.push_back({ITEM_RANDOM, -1, -1, false});
    level.RowItems.push_back(std::move(row));
  }
  return level;
}

// The p-th fraction (0..1) of v, reordering v.
inline double Percentile(std::vector<double>& v, double p) {
  if (v.empty()) return 0.0;
  const auto k = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1));
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
  return v[k];
}

}  // namespace bench
