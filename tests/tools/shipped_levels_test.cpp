// Every shipped level loads, passes the level checks and builds its board;
// each obstacle family first appears on the level that teaches it. The bot's
// measure of the levels is `make levels-check`, outside the suite.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "board/game_config.h"
#include "board/item_grid.h"
#include "engine/resources.h"
#include "tools/level_design.h"
#include "tools/level_family.h"
#include "tools/sim_session.h"

namespace {

// Looks only for the file, so a gap in the levels can be told apart from a level that fails to
// load.
bool Shipped(int level) {
  return std::filesystem::is_regular_file(engine::Resources::FilePath(LevelInfo::ResourcePath(level)));
}

// Whether the level's layout holds a piece of the family.
bool Holds(const LevelInfo& level, const LevelFamily& f) {
  // A family is recognised by its cage, its cover or its item, and the first cell that matches any
  // of them settles it.
  for (const LevelInfoItem& row : level.RowItems)
    for (const CellBoardInfo& c : row.Cells) {
      if (f.cage && c.Over2Index == 0) return true;
      if (f.over != WAFFLE_TYPE::NONE && c.Over1Index == static_cast<int>(f.over)) return true;
      // A family with no item of its own can match only by the cage or cover above; going on would
      // compare slots with NONE.
      if (f.item == NONE) continue;
      // Ice and ITEM_BONGBAYALL stand for a run of item ids, so any id from the first to the last
      // counts. This relies on those ids staying contiguous in the enum; other items must match
      // exactly.
      const bool sameKind = f.item == ICEBLUE ? c.SlotIndex >= ICEBLUE && c.SlotIndex <= ICERED
                            : f.item == ITEM_BONGBAYALL ? c.SlotIndex >= ITEM_BONGBAYALL && c.SlotIndex <= ITEM_BONGBAYRED
                                                        : c.SlotIndex == f.item;
      if (sameKind) return true;
    }
  return false;
}

TEST(ShippedLevels, EveryLevelLoadsAndBuildsItsBoard) {
  // Gaps are collected rather than asserted one by one, so a single run names every missing level.
  std::vector<int> missing;
  for (int n = 1; n <= GameConfig::MaxLevel; ++n) {
    if (!Shipped(n)) {
      missing.push_back(n);
      continue;
    }
    std::string problem;
    const auto level = SimSession::ReadLevelAsset(n, problem);
    ASSERT_TRUE(level.has_value()) << problem;
    EXPECT_LE(level->Targets.size(), 4u) << "level " << n;
    EXPECT_FALSE(level->Targets.empty()) << "level " << n << " is won before its first tap";
    for (const ItemTargetInfo& g : level->Targets)
      EXPECT_TRUE(g.TargetAmount > 0 && g.TargetType != TARGET_TYPE::SCORE && g.TargetType != TARGET_TYPE::NONE)
          << "level " << n << " has a goal nothing counts down";
    // Must stop the test here, since the next check indexes the first three stars.
    ASSERT_GE(level->Stars.size(), 3u);
    EXPECT_TRUE(level->Stars[0] > 0 && level->Stars[1] > 0 && level->Stars[2] > 0) << "level " << n;
    SimSession session;
    ASSERT_TRUE(session.Start(*level, n, 1)) << "level " << n << " never takes taps";
    // One node for each cell of the full rectangle: a level of 9 rows and 8 columns needs 72.
    EXPECT_EQ(session.board().nodes.size(), static_cast<std::size_t>(level->NumRow * level->NumCol)) << "level " << n;
  }
  EXPECT_TRUE(missing.empty()) << "levels not shipped: " << ::testing::PrintToString(missing);
}

TEST(ShippedLevels, EachFamilyFirstAppearsOnItsTeachingLevel) {
  const auto& all = LevelFamily::All();
  // One slot more than there are levels, so a level's number is its index; slot 0 stays empty.
  std::vector<std::optional<LevelInfo>> levels(GameConfig::MaxLevel + 1);
  for (int n = 1; n <= GameConfig::MaxLevel; ++n) {
    std::string problem;
    // Tutorial levels stay empty, so a piece used there does not count as an early appearance. A
    // failed read leaves its slot empty too.
    if (Shipped(n) && !LevelDesign::OwnedByTutorials(n)) levels[n] = SimSession::ReadLevelAsset(n, problem);
  }
  for (std::size_t k = 0; k < all.size(); ++k) {
    // The family's position in the list decides its teaching level, so reordering the list changes
    // what is expected here.
    const int teaching = LevelFamily::TeachingLevel(static_cast<int>(k));
    ASSERT_TRUE(levels[teaching].has_value()) << all[k].name << " is taught on level " << teaching;
    EXPECT_TRUE(Holds(*levels[teaching], all[k])) << "level " << teaching << " should teach " << all[k].name;
    // For a family taught on level 11 this checks levels 1 to 10, passing over the empty slots;
    // for one taught on level 1 there is nothing to check.
    for (int n = 1; n < teaching; ++n)
      EXPECT_FALSE(levels[n] && Holds(*levels[n], all[k])) << all[k].name << " on level " << n << " before "
                                                             << teaching;
  }
}

}  // namespace
