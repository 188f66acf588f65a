// The designer's layouts keep what the board needs of them, for every level
// it designs: a valid level with goals, nothing that falls waiting under a
// kind that never falls (boxes only fall straight down, so a cell under a
// fixed piece would never be refilled), and every collectible's column clear
// down to a playable bottom cell.
#include <gtest/gtest.h>

#include <string>

#include "board/game_config.h"
#include "board/stage_loader.h"
#include "config_tables/block_config_info.h"
#include "tools/level_design.h"
#include "tools/level_layout.h"

namespace {

TEST(LevelLayout, EveryDesignedLevelKeepsTheBoardsRules) {
  const BlockConfigInfo* palette = StageLoader::Palette();
  ASSERT_NE(palette, nullptr);
  for (int n = 1; n <= GameConfig::MaxLevel; ++n) {
    if (LevelDesign::OwnedByTutorials(n)) continue;
    const LevelDesign design = LevelDesign::ForLevel(n);
    for (const double scale : {1.0, 0.25}) {
      const LevelInfo level = LevelLayout::Build(design, scale).level;
      const std::string where = "level " + std::to_string(n) + " at scale " + std::to_string(scale);
      ASSERT_EQ(level.Validate(*palette), "") << where;
      ASSERT_GE(level.NumRow, 5) << where;
      ASSERT_LE(level.NumRow, 10) << where;
      ASSERT_GE(level.NumCol, 5) << where;
      ASSERT_LE(level.NumCol, 9) << where;
      ASSERT_FALSE(level.Targets.empty()) << where;
      for (const ItemTargetInfo& g : level.Targets) EXPECT_GT(g.TargetAmount, 0) << where;
      const auto cell = [&](int i, int j) { return level.RowItems[i].Cells[j]; };
      // Fixed: an item that cannot fall, or any item under a cage.
      const auto fixed = [&](int i, int j) {
        const CellBoardInfo c = cell(i, j);
        if (c.SlotIndex == -1) return false;
        if (c.Over2Index == 0) return true;
        const BlockConfigInfoItem* row = palette->FindItemById(c.SlotIndex);
        return c.SlotIndex != ITEM_RANDOM && row != nullptr && !row->isMovable && c.SlotIndex != BLANK;
      };
      for (int j = 0; j < level.NumCol; ++j) {
        bool aboveFixed = false;
        bool collectible = false;
        for (int i = 0; i < level.NumRow; ++i) {
          const CellBoardInfo c = cell(i, j);
          const BlockConfigInfoItem* row = c.SlotIndex > 0 ? palette->FindItemById(c.SlotIndex) : nullptr;
          if (row != nullptr && (row->TargetType == TARGET_TYPE::COLLECTIBLE || c.SlotIndex == Item_Ghost))
            collectible = true;
          if (c.SlotIndex == -1) continue;
          if (aboveFixed && c.SlotIndex != BLANK) {
            EXPECT_TRUE(fixed(i, j)) << where << ": cell (" << i << ", " << j << ") sits under a fixed piece";
          }
          aboveFixed = aboveFixed || fixed(i, j);
          // A ghost's candle is the one fixed piece its column may hold, at the bottom.
          if (collectible && fixed(i, j)) {
            EXPECT_TRUE(c.SlotIndex == Item_Candle && i == level.NumRow - 1)
                << where << ": column " << j << " is blocked under its collectible at row " << i;
          }
        }
        if (collectible) {
          EXPECT_NE(cell(level.NumRow - 1, j).SlotIndex, -1) << where << ": column " << j;
        }
      }
    }
  }
}

}  // namespace
