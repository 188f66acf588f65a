#include "board/level_info.h"

#include <numeric>

#include "config_tables/block_config_info.h"

std::string LevelInfo::Validate(const BlockConfigInfo& palette) const {
  if (NumRow <= 0 || NumCol <= 0)
    return "board size " + std::to_string(NumRow) + " x " + std::to_string(NumCol) + " is empty";
  if (static_cast<int>(RowItems.size()) != NumRow)
    return "RowItems has " + std::to_string(RowItems.size()) + " rows, NumRow is " + std::to_string(NumRow);
  if (ItemsWeight.size() != 5) return "ItemsWeight needs 5 entries, has " + std::to_string(ItemsWeight.size());
  for (int w : ItemsWeight)
    if (w < 0) return "ItemsWeight has a negative weight";
  if (std::accumulate(ItemsWeight.begin(), ItemsWeight.end(), 0) <= 0) return "ItemsWeight sums to zero";
  if (Stars.size() < 3) return "Stars needs at least 3 entries, has " + std::to_string(Stars.size());
  if (Targets.size() > 4) return "at most 4 Targets, has " + std::to_string(Targets.size());
  for (std::size_t i = 0; i < RowItems.size(); ++i) {
    const auto& cells = RowItems[i].Cells;
    if (static_cast<int>(cells.size()) != NumCol)
      return "row " + std::to_string(i) + " has " + std::to_string(cells.size()) + " cells, NumCol is " +
             std::to_string(NumCol);
    for (std::size_t j = 0; j < cells.size(); ++j) {
      const CellBoardInfo& c = cells[j];
      const std::string where = "cell (" + std::to_string(i) + ", " + std::to_string(j) + ")";
      if (c.SlotIndex != -1 && palette.FindItemById(c.SlotIndex) == nullptr)
        return where + ": SlotIndex " + std::to_string(c.SlotIndex) + " has no item row";
      const int over = c.Over1Index < 2 ? (c.Over1Index == 1 ? 1 : 0) : c.Over1Index;
      if (palette.FindOverById(over) == nullptr)
        return where + ": Over1Index " + std::to_string(c.Over1Index) + " has no over-layer row";
    }
  }
  return {};
}
