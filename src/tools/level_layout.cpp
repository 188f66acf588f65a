#include "level_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "config_tables/block_config_info.h"
#include "config_tables/default_tables.h"
#include "level_family.h"
#include "level_shape.h"

namespace {

// The goal key a kind counts under: the collectibles share one goal kind and
// tell their goals apart by the item table's colour.
bool IsMovable(ITEM_TYPE kind) {
  static const BlockConfigInfo table = BuildDefaultBlockConfigInfo();
  const BlockConfigInfoItem* row = table.FindItemByType(kind);
  return row == nullptr || row->isMovable;
}

int GoalKeyOf(ITEM_TYPE kind) {
  static const BlockConfigInfo table = BuildDefaultBlockConfigInfo();
  const BlockConfigInfoItem* row = kind != NONE ? table.FindItemByType(kind) : nullptr;
  return row != nullptr ? row->TargetColor : 0;
}
using P = LevelFamily::Placement;

struct Board {
  int rows = 0;
  int cols = 0;
  std::vector<std::vector<CellBoardInfo>> cells;
  std::vector<bool> reserved;  // a column kept clear for a collectible or a ghost

  bool In(int i, int j) const { return i >= 0 && i < rows && j >= 0 && j < cols; }
  CellBoardInfo& At(int i, int j) { return cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]; }
  bool Playable(int i, int j) { return In(i, j) && At(i, j).SlotIndex != -1; }
  // A cell still holding a random box with nothing over it.
  bool Free(int i, int j) {
    return Playable(i, j) && At(i, j).SlotIndex == ITEM_RANDOM && At(i, j).Over1Index == -1 &&
           At(i, j).Over2Index == -1;
  }
  // Every cell under (i, j) is a hole or holds a piece that never falls.
  bool NothingFallsBelow(int i, int j) {
    for (int r = i + 1; r < rows; ++r) {
      const CellBoardInfo& c = At(r, j);
      if (c.SlotIndex == -1 || c.Over2Index == 0) continue;
      if (c.SlotIndex == ITEM_RANDOM || c.SlotIndex == BLANK || IsMovable(static_cast<ITEM_TYPE>(c.SlotIndex)))
        return false;
    }
    return true;
  }
  bool ColumnWhole(int j) {
    for (int i = 0; i < rows; ++i)
      if (!Playable(i, j)) return false;
    return true;
  }
  int PlayableCount() {
    int n = 0;
    for (int i = 0; i < rows; ++i)
      for (int j = 0; j < cols; ++j) n += Playable(i, j) ? 1 : 0;
    return n;
  }
};

// Columns from the middle outwards, the left one of a mirrored pair first.
std::vector<int> CentreOut(int cols) {
  std::vector<int> order(static_cast<std::size_t>(cols));
  for (int j = 0; j < cols; ++j) order[static_cast<std::size_t>(j)] = j;
  std::stable_sort(order.begin(), order.end(),
                   [cols](int a, int b) { return std::abs(2 * a - (cols - 1)) < std::abs(2 * b - (cols - 1)); });
  return order;
}

// Cells in mirror groups (the middle cell alone, or a cell and its mirror),
// rows from the bottom up.
std::vector<std::vector<std::pair<int, int>>> BottomUpGroups(Board& b, bool (*ok)(Board&, int, int)) {
  std::vector<std::vector<std::pair<int, int>>> groups;
  for (int i = b.rows - 1; i >= 0; --i) {
    std::vector<bool> used(static_cast<std::size_t>(b.cols), false);
    for (const int j : CentreOut(b.cols)) {
      if (used[static_cast<std::size_t>(j)]) continue;
      const int m = b.cols - 1 - j;
      std::vector<std::pair<int, int>> g;
      if (ok(b, i, j)) g.emplace_back(i, j);
      if (m != j && ok(b, i, m)) g.emplace_back(i, m);
      used[static_cast<std::size_t>(j)] = used[static_cast<std::size_t>(m)] = true;
      if (!g.empty()) groups.push_back(std::move(g));
    }
  }
  return groups;
}

// Hands the groups out to the families in turn until each has its pieces. A
// family that runs out within a group hands the rest of it on, so that the
// cells taken are always the first ones in the groups' order.
template <class Place>
void DealGroups(const std::vector<std::vector<std::pair<int, int>>>& groups, std::vector<int>& want,
                std::vector<int>& got, const std::vector<int>& members, Place place) {
  const auto next = [&](std::size_t from) -> int {
    for (std::size_t t = 0; t < members.size(); ++t) {
      const int k = members[(from + t) % members.size()];
      if (want[static_cast<std::size_t>(k)] > got[static_cast<std::size_t>(k)]) return static_cast<int>((from + t) % members.size());
    }
    return -1;
  };
  std::size_t turn = 0;
  for (const auto& g : groups) {
    int at = next(turn);
    if (at < 0) return;
    turn = static_cast<std::size_t>(at) + 1;
    for (const auto& [i, j] : g) {
      if (want[static_cast<std::size_t>(members[static_cast<std::size_t>(at)])] <=
          got[static_cast<std::size_t>(members[static_cast<std::size_t>(at)])]) {
        at = next(static_cast<std::size_t>(at));
        if (at < 0) return;
      }
      const int who = members[static_cast<std::size_t>(at)];
      place(who, i, j);
      ++got[static_cast<std::size_t>(who)];
    }
  }
}

void Big(Board& b, int i, int j, ITEM_TYPE kind) {
  b.At(i, j).SlotIndex = kind;
  b.At(i, j + 1).SlotIndex = BLANK;
  b.At(i + 1, j).SlotIndex = BLANK;
  b.At(i + 1, j + 1).SlotIndex = BLANK;
}

// Left columns of 2 x 2 spots, nearest the middle first, one column apart.
std::vector<int> BigColumns(int cols) {
  std::vector<int> candidates;
  for (int c = 0; c + 1 < cols; ++c) candidates.push_back(c);
  std::stable_sort(candidates.begin(), candidates.end(),
                   [cols](int a, int b) { return std::abs(2 * a + 2 - cols) < std::abs(2 * b + 2 - cols); });
  std::vector<int> out;
  std::vector<bool> used(static_cast<std::size_t>(cols), false);
  for (const int c : candidates) {
    bool near = false;
    for (int k = c - 1; k <= c + 2; ++k) near = near || (k >= 0 && k < cols && used[static_cast<std::size_t>(k)]);
    if (near) continue;
    used[static_cast<std::size_t>(c)] = used[static_cast<std::size_t>(c + 1)] = true;
    out.push_back(c);
  }
  return out;
}

ITEM_TYPE PieceKind(const LevelFamily& f, const LevelDesign::FamilyUse& u, int level) {
  if (f.item == ICEBLUE) return static_cast<ITEM_TYPE>(ICEBLUE + u.colour);
  // Later balloons pop only for their own colour; they still count as balloons.
  if (f.item == ITEM_BONGBAYALL && level > 60 && level % 2 == 0)
    return static_cast<ITEM_TYPE>(ITEM_BONGBAYBLUE + u.colour);
  return f.item;
}
}  // namespace

LevelLayout::Result LevelLayout::Build(const LevelDesign& design, double scale) {
  const auto& all = LevelFamily::All();
  Board b;
  b.rows = design.rows;
  b.cols = design.cols;
  b.reserved.assign(static_cast<std::size_t>(b.cols), false);
  const std::vector<std::string> mask = LevelShape::Mask(design.shape, b.rows, b.cols);
  b.cells.assign(static_cast<std::size_t>(b.rows), std::vector<CellBoardInfo>(static_cast<std::size_t>(b.cols)));
  for (int i = 0; i < b.rows; ++i)
    for (int j = 0; j < b.cols; ++j) b.At(i, j).SlotIndex = mask[i][j] == '#' ? -1 : ITEM_RANDOM;

  const std::size_t n = design.families.size();
  std::vector<int> want(n), got(n, 0);
  for (std::size_t k = 0; k < n; ++k)
    want[k] = std::max(1, static_cast<int>(std::lround(design.families[k].pieces * scale)));
  const auto placementOf = [&](std::size_t k) { return all[static_cast<std::size_t>(design.families[k].family)].placement; };
  const auto kindOf = [&](std::size_t k) {
    return PieceKind(all[static_cast<std::size_t>(design.families[k].family)], design.families[k], design.level);
  };

  // Column claims first: collectibles, 2 x 2 collectibles, ghosts.
  for (std::size_t k = 0; k < n; ++k) {
    const P placement = placementOf(k);
    if (placement == P::Top) {
      // Every other column first, so that the pieces stand apart.
      std::vector<int> order = CentreOut(b.cols);
      std::stable_partition(order.begin(), order.end(), [&](int j) { return (j - b.cols / 2) % 2 == 0; });
      // A second row only stacks on the first: two in one column.
      for (int row = 0; row < 2 && got[k] < want[k]; ++row)
        for (const int j : order) {
          if (got[k] >= want[k]) break;
          if (!b.Playable(row, j) || !b.Playable(b.rows - 1, j)) continue;
          if (row == 0 ? b.reserved[j] : b.At(0, j).SlotIndex != kindOf(k)) continue;
          b.At(row, j).SlotIndex = kindOf(k);
          b.reserved[j] = true;
          ++got[k];
        }
    } else if (placement == P::BigTop) {
      for (const int j : BigColumns(b.cols)) {
        if (got[k] >= want[k]) break;
        if (!b.ColumnWhole(j) || !b.ColumnWhole(j + 1) || b.reserved[j] || b.reserved[j + 1]) continue;
        Big(b, 0, j, kindOf(k));
        b.reserved[j] = b.reserved[j + 1] = true;
        ++got[k];
      }
    } else if (placement == P::Ghost) {
      for (const int j : BigColumns(b.cols)) {
        if (got[k] >= want[k]) break;
        if (!b.Playable(0, j) || !b.Playable(b.rows - 1, j) || b.reserved[j]) continue;
        b.At(b.rows - 1, j).SlotIndex = Item_Candle;
        b.At(0, j).SlotIndex = Item_Ghost;
        b.reserved[j] = true;
        ++got[k];
      }
    }
  }

  // 2 x 2 kinds that never fall, on the two bottom rows.
  for (std::size_t k = 0; k < n; ++k) {
    if (placementOf(k) != P::BigBottom) continue;
    const int i = b.rows - 2;
    for (const int j : BigColumns(b.cols)) {
      if (got[k] >= want[k]) break;
      if (b.reserved[j] || b.reserved[j + 1] || !b.Free(i, j) || !b.Free(i, j + 1) || !b.Free(i + 1, j) ||
          !b.Free(i + 1, j + 1))
        continue;
      Big(b, i, j, kindOf(k));
      ++got[k];
    }
  }

  // Kinds that never fall, stacked from the bottom; at most a third of the board.
  {
    std::vector<int> members;
    int asked = 0;
    for (std::size_t k = 0; k < n; ++k)
      if (placementOf(k) == P::Bottom) members.push_back(static_cast<int>(k)), asked += want[k];
    const int room = b.PlayableCount() / 3;
    if (asked > room)
      for (const int k : members) want[k] = std::max(1, want[k] * room / asked);
    const auto groups = BottomUpGroups(b, [](Board& bb, int i, int j) { return !bb.reserved[j] && bb.Free(i, j); });
    DealGroups(groups, want, got, members, [&](int k, int i, int j) { b.At(i, j).SlotIndex = kindOf(k); });
  }

  // Spiders in the middle rows, each with webs on its free sides.
  for (std::size_t k = 0; k < n; ++k) {
    if (placementOf(k) != P::Spider) continue;
    const int i = b.rows / 2;
    std::vector<bool> near(static_cast<std::size_t>(b.cols), false);
    for (const int j : CentreOut(b.cols)) {
      if (got[k] >= want[k]) break;
      if (near[j] || b.reserved[j] || !b.Free(i, j)) continue;
      b.At(i, j).Over1Index = static_cast<int>(WAFFLE_TYPE::Spider);
      for (const auto& [di, dj] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        if (b.Free(i + di, j + dj) && !b.reserved[j + dj])
          b.At(i + di, j + dj).Over1Index = static_cast<int>(WAFFLE_TYPE::SpiderWeb);
      for (int d = -2; d <= 2; ++d)
        if (j + d >= 0 && j + d < b.cols) near[j + d] = true;
      ++got[k];
    }
  }

  // Over-layers and cages on boxes, from the bottom up.
  {
    std::vector<int> members;
    for (std::size_t k = 0; k < n; ++k)
      if (placementOf(k) == P::Over) members.push_back(static_cast<int>(k));
    // A cage holds its box in place, so it only goes where nothing below it
    // can fall away (else the cells under it would never fill again).
    const bool cages = std::any_of(members.begin(), members.end(), [&](int k) {
      return all[static_cast<std::size_t>(design.families[static_cast<std::size_t>(k)].family)].cage;
    });
    const auto groups =
        cages ? BottomUpGroups(b, [](Board& bb, int i, int j) { return !bb.reserved[j] && bb.Free(i, j) && bb.NothingFallsBelow(i, j); })
              : BottomUpGroups(b, [](Board& bb, int i, int j) { return !bb.reserved[j] && bb.Free(i, j); });
    DealGroups(groups, want, got, members, [&](int k, int i, int j) {
      const LevelFamily& f = all[static_cast<std::size_t>(design.families[k].family)];
      if (f.cage)
        b.At(i, j).Over2Index = 0;
      else
        b.At(i, j).Over1Index = static_cast<int>(f.over);
    });
  }

  // Kinds that fall, spread over the upper half in a mirrored pattern.
  {
    std::vector<int> members;
    for (std::size_t k = 0; k < n; ++k)
      if (placementOf(k) == P::Scatter) members.push_back(static_cast<int>(k));
    std::vector<std::vector<std::pair<int, int>>> groups;
    for (int i = std::max(1, b.rows / 2); i >= 1; --i)
      for (const auto& g : BottomUpGroups(b, [](Board& bb, int ii, int jj) {
             const int d = std::abs(2 * jj - (bb.cols - 1));
             return !bb.reserved[jj] && bb.Free(ii, jj) && (ii + d / 2) % 2 == 0;
           }))
        if (g.front().first == i) groups.push_back(g);
    DealGroups(groups, want, got, members, [&](int k, int i, int j) { b.At(i, j).SlotIndex = kindOf(k); });
  }

  Result out;
  out.pieces = got;
  LevelInfo& level = out.level;
  level.NumRow = b.rows;
  level.NumCol = b.cols;
  level.NumOfMove = design.moves;
  level.ItemsWeight.assign(design.weights.begin(), design.weights.end());
  for (int i = 0; i < b.rows; ++i) level.RowItems.push_back({b.cells[static_cast<std::size_t>(i)]});
  const auto addGoal = [&level](TARGET_TYPE type, int colour, int amount) {
    for (ItemTargetInfo& g : level.Targets)
      if (g.TargetType == type && g.Color == colour) {
        g.TargetAmount += amount;
        return;
      }
    if (level.Targets.size() < 4) level.Targets.push_back({amount, colour, type});
  };
  for (std::size_t k = 0; k < n; ++k) {
    const LevelFamily& f = all[static_cast<std::size_t>(design.families[k].family)];
    if (f.goal == TARGET_TYPE::NONE || got[k] == 0) continue;
    addGoal(f.goal, f.goal == TARGET_TYPE::ICECOLOR ? design.families[k].colour : GoalKeyOf(f.item), got[k] * f.countsPerPiece);
  }
  for (const ItemTargetInfo& g : design.boxGoals)
    addGoal(g.TargetType, g.Color,
            std::max(g.TargetType == TARGET_TYPE::ITEM ? 4 : 1, static_cast<int>(std::lround(g.TargetAmount * scale))));
  // Pieces that found no room leave a level with nothing to do: boxes of its
  // first live colour stand in.
  if (level.Targets.empty()) {
    const auto live = std::find_if(design.weights.begin(), design.weights.end(), [](int w) { return w > 0; });
    const int colour = live != design.weights.end() ? static_cast<int>(live - design.weights.begin()) : 0;
    addGoal(TARGET_TYPE::ITEM, colour, std::max(6, b.rows * b.cols / 4));
  }
  return out;
}
