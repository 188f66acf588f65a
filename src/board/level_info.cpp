/*
 * Checks a level against the item palette and reports the first problem as one line of text, or an
 * empty string when there is none. Validate tests sizes, weights and star steps first, then each
 * cell's palette rows and templates, and the layout of big items last. The order matters:
 * BigItemProblem indexes RowItems and Cells by NumRow and NumCol without testing their lengths
 * itself.
 */
#include "board/level_info.h"

#include <cstdint>
#include <limits>
#include <numeric>

#include "board/board_enum_names.h"
#include "config_tables/block_config_info.h"
#include "engine/template_registry.h"

namespace {

// Held in 64 bits to match the sums it is compared with, which may be larger than an int.
constexpr std::int64_t kMaxInt = std::numeric_limits<int>::max();

// Refills add the weights and the loader adds the star steps, both in int.
std::string SumProblem(const char* what, std::int64_t sum) {
  return std::string(what) + " " + std::to_string(sum) + ", more than " + std::to_string(kMaxInt);
}

// "" when the board can build the kind a cell starts with; the board creates
// it from the first palette row of its type, so that row's template counts.
std::string KindProblem(const BlockConfigInfo& palette, const BlockConfigInfoItem& slot) {
  if (slot.ItemType == ITEM_RANDOM) return {};  // a box of a weighted colour
  const BlockConfigInfoItem* made = palette.FindItemByType(slot.ItemType);
  const std::string path = made != nullptr ? BlockConfigInfo::ItemTemplatePath(*made) : std::string();
  if (!path.empty() && engine::TemplateRegistry::Has(path)) return {};
  return std::string("kind ") + ItemTypeName(slot.ItemType) + " (SlotIndex " + std::to_string(slot.Id) +
         ") has no template" + (path.empty() ? std::string() : " " + path);
}

std::string OverProblem(const BlockConfigInfoItem& over, int index) {
  const std::string path = BlockConfigInfo::OverTemplatePath(over);
  if (!path.empty() && engine::TemplateRegistry::Has(path)) return {};
  return "over-layer " + over.Name + " (Over1Index " + std::to_string(index) + ") has no template" +
         (path.empty() ? std::string() : " " + path);
}

// "" when every big item has a BLANK filler right of, below and below-right
// of it, and every filler is covered by exactly one big item; else the first
// cell that breaks it. The cells are known to hold rows by now.
std::string BigItemProblem(const LevelInfo& level, const BlockConfigInfo& palette) {
  // Null stands alike for off the board, a hole, an empty cell and an unknown Id, so the checks
  // below can probe i - 1 or j + 1 at an edge without bounds tests of their own.
  const auto slot = [&](int i, int j) -> const BlockConfigInfoItem* {
    if (i < 0 || j < 0 || i >= level.NumRow || j >= level.NumCol) return nullptr;
    const CellBoardInfo& c = level.RowItems[static_cast<std::size_t>(i)].Cells[static_cast<std::size_t>(j)];
    return c.SlotIndex <= 0 ? nullptr : palette.FindItemById(c.SlotIndex);
  };
  const auto where = [](int i, int j) { return "cell (" + std::to_string(i) + ", " + std::to_string(j) + ")"; };
  // A BLANK row counts as a filler even if its isBig is set, so no cell is both.
  const auto isBig = [&](int i, int j) {
    const BlockConfigInfoItem* row = slot(i, j);
    return row != nullptr && row->isBig && row->ItemType != BLANK;
  };
  const auto isFiller = [&](int i, int j) {
    const BlockConfigInfoItem* row = slot(i, j);
    return row != nullptr && row->ItemType == BLANK;
  };
  for (int i = 0; i < level.NumRow; ++i) {
    for (int j = 0; j < level.NumCol; ++j) {
      if (isBig(i, j)) {
        // A big item at (2, 3) needs fillers at (2, 4), (3, 3) and (3, 4). In the last row or
        // column a probe leaves the board and finds no filler, so a big item there is refused too.
        if (!isFiller(i, j + 1) || !isFiller(i + 1, j) || !isFiller(i + 1, j + 1))
          return where(i, j) + ": big item " + ItemTypeName(slot(i, j)->ItemType) +
                 " needs BLANK fillers right of, below and below-right of it";
      } else if (isFiller(i, j)) {
        // Looks the opposite way, from the filler to the cells that could cover it. Big items at
        // (2, 3) and (3, 2) both claim (3, 3), so that filler counts 2 hosts and the level is
        // refused.
        const int hosts = static_cast<int>(isBig(i, j - 1)) + static_cast<int>(isBig(i - 1, j)) +
                          static_cast<int>(isBig(i - 1, j - 1));
        if (hosts == 0) return where(i, j) + ": filler BLANK has no big item above or left of it";
        if (hosts > 1) return where(i, j) + ": filler BLANK is covered by " + std::to_string(hosts) + " big items";
      }
    }
  }
  return {};
}

}  // namespace

std::string LevelInfo::Validate(const BlockConfigInfo& palette) const {
  if (NumRow <= 0 || NumCol <= 0)
    return "board size " + std::to_string(NumRow) + " x " + std::to_string(NumCol) + " is empty";
  if (NumRow > kMaxSide || NumCol > kMaxSide)
    return "board size " + std::to_string(NumRow) + " x " + std::to_string(NumCol) + " is larger than " +
           std::to_string(kMaxSide) + " x " + std::to_string(kMaxSide);
  if (NumOfMove < 1) return "NumOfMove is " + std::to_string(NumOfMove) + "; a level needs at least 1 move";
  if (static_cast<int>(RowItems.size()) != NumRow)
    return "RowItems has " + std::to_string(RowItems.size()) + " rows, NumRow is " + std::to_string(NumRow);
  if (ItemsWeight.size() != 5) return "ItemsWeight needs 5 entries, has " + std::to_string(ItemsWeight.size());
  for (int w : ItemsWeight)
    if (w < 0) return "ItemsWeight has a negative weight";
  // The 64-bit start value makes accumulate add in 64 bits; with a plain 0 the sum could overflow
  // an int before it is tested.
  const std::int64_t weights = std::accumulate(ItemsWeight.begin(), ItemsWeight.end(), std::int64_t{0});
  if (weights <= 0) return "ItemsWeight sums to zero";
  if (weights > kMaxInt) return SumProblem("ItemsWeight sums to", weights);
  if (Stars.size() < 3) return "Stars needs at least 3 entries, has " + std::to_string(Stars.size());
  for (std::size_t k = 0; k < Stars.size(); ++k)
    if (Stars[k] < 0) return "Stars[" + std::to_string(k) + "] is negative";
  // Needs the size test above, as it reads three entries. Widening the first term makes the whole
  // addition 64-bit. Entries after the third are tested for sign but not added.
  const std::int64_t top = std::int64_t{Stars[0]} + Stars[1] + Stars[2];
  if (top > kMaxInt) return SumProblem("Stars add up to", top);
  if (Targets.size() > 4) return "at most 4 Targets, has " + std::to_string(Targets.size());
  for (std::size_t i = 0; i < RowItems.size(); ++i) {
    const auto& cells = RowItems[i].Cells;
    if (static_cast<int>(cells.size()) != NumCol)
      return "row " + std::to_string(i) + " has " + std::to_string(cells.size()) + " cells, NumCol is " +
             std::to_string(NumCol);
    for (std::size_t j = 0; j < cells.size(); ++j) {
      const CellBoardInfo& c = cells[j];
      const std::string where = "cell (" + std::to_string(i) + ", " + std::to_string(j) + ")";
      // Only -1 passes without a row. 0 must have one as well, although its kind is not checked
      // further down.
      const BlockConfigInfoItem* slot = c.SlotIndex == -1 ? nullptr : palette.FindItemById(c.SlotIndex);
      if (c.SlotIndex != -1 && slot == nullptr)
        return where + ": SlotIndex " + std::to_string(c.SlotIndex) + " has no item row";
      // Folds everything below 1 to 0, while 1 and above stay as they are. So -1 and 0 both look
      // up row 0, and a palette without that row fails every level that has such a cell.
      const int overIndex = c.Over1Index < 2 ? (c.Over1Index == 1 ? 1 : 0) : c.Over1Index;
      const BlockConfigInfoItem* over = palette.FindOverById(overIndex);
      if (over == nullptr) return where + ": Over1Index " + std::to_string(c.Over1Index) + " has no over-layer row";
      // SlotIndex 0 is an empty cell whatever its row holds.
      if (slot != nullptr && c.SlotIndex != 0)
        if (const std::string problem = KindProblem(palette, *slot); !problem.empty()) return where + ": " + problem;
      if (overIndex != 0)
        if (const std::string problem = OverProblem(*over, c.Over1Index); !problem.empty())
          return where + ": " + problem;
    }
  }
  // By now every row is known to have NumCol cells, which the layout check relies on.
  return BigItemProblem(*this, palette);
}
