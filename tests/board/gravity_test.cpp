/*
 * Checks how items fall, what stops them and how emptied cells are refilled. Most tests draw a
 * board, ask for a drop pass with SetIsDrop, let the board settle and compare its picture with the
 * expected one. Refills are usually forced to red, so new boxes can be told from those drawn in
 * other colours. The remaining tests stop partway to look at where new boxes start or at the pass
 * that follows a landing.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/board_fixture.h"
#include "board/test_kinds.h"
#include "board/tile.h"
#include "engine/animation_clip_player.h"
#include "engine/game_object.h"

namespace {

// Adds one pink box to the right of each row. It is applied to the start and to the expected
// picture alike, so the tables show only the columns under test and their column numbers stay the
// same.
std::vector<std::string> WithPinks(std::vector<std::string> rows) {
  for (std::string& r : rows) r += " P";
  return rows;
}

class Gravity : public BoardFixture {
 protected:
  // Refills are red only; the column of pink boxes on the right keeps a group
  // on every board, so that no shuffle moves boxes behind a test's back.
  static LevelInfo RedRefill(const std::vector<std::string>& rows) {
    LevelInfo level = Level(WithPinks(rows));
    // The weights run blue, green, yellow, pink, red, so only red can be drawn.
    level.ItemsWeight = {0, 0, 0, 0, 10};
    return level;
  }
};

TEST_F(Gravity, ItemsFallStraightDownToTheLowestCellTheyReach) {
  // The table is changed before Start because the items are built from it. On the boards below @19
  // is the obstacle, @25 the big item and @1 its placeholder.
  EditPalette([](BlockConfigInfo& p) {
    UseTestKind(p, ICEBLUE, "Obstacle", false, false);
    UseTestKind(p, ITEM_BIGTENNIS, "Big", true, false, true);
    UseTestKind(p, BLANK, "Blank", false, false);
  });
  struct Case {
    const char* name;
    std::vector<std::string> start;
    std::vector<std::string> settled;
    bool big = false;  // a big item stands at (0, 0) or (1, 0)
  };
  // In the first case G drops from row 2 to 3, B from 0 to 2, and two reds fill rows 0 and 1.
  // Below the obstacle cells stay empty even with a full column beside them, so nothing slides in
  // sideways. A big item needs both cells under it free: with a single G in the way it stays, and
  // the gap next to that G stays too.
  const Case cases[] = {
      {"a column packs down", {"B", ".", "G", "."}, {"R", "R", "B", "G"}},
      {"through a hole to the cell below it", {"B", "#", ".", "."}, {"R", "#", "R", "B"}},
      {"an unmovable item keeps the cells below it empty",
       {"B .", "@19 .", ". .", ". ."},
       {"B R", "@19 R", ". R", ". R"}},
      {"a big item over two empty rows falls with its placeholders",
       {"@25 @1", "@1 @1", ". .", ". ."},
       {"R R", "R R", "@25 @1", "@1 @1"},
       true},
      {"a big item over one empty row", {"@25 @1", "@1 @1", ". ."}, {"R R", "@25 @1", "@1 @1"}, true},
      {"a big item over one empty and one full cell stays",
       {"@25 @1", "@1 @1", ". G"},
       {"@25 @1", "@1 @1", ". G"},
       true},
      {"what stands on a moving block follows it",
       {"B G", "@25 @1", "@1 @1", ". ."},
       {"R R", "B G", "@25 @1", "@1 @1"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(RedRefill(c.start));
    if (c.big) {
      // The big item is in row 0 unless the drawing starts with boxes standing on it, which puts
      // it in row 1.
      const int i = c.start[0][0] == '@' ? 0 : 1;
      const auto* big = dynamic_cast<const BigItem*>(ItemAt(i, 0));
      ASSERT_NE(big, nullptr);
      EXPECT_EQ(big->clientNodeRight, Cell(i, 1)) << "linked when the board was built";
      EXPECT_EQ(big->clientNodeBottom, Cell(i + 1, 0));
      EXPECT_EQ(big->clientNodeBottomRight, Cell(i + 1, 1));
    }
    // Nothing was tapped, so the drop pass has to be asked for.
    board->SetIsDrop(0.01f);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Picture(), WithPinks(c.settled));
    // Ends this level so that the next case can start its own in the same scene.
    GameController::Instance()->StopGame();
  }
}

TEST_F(Gravity, ABigItemTakesItsPlaceholdersAlong) {
  EditPalette([](BlockConfigInfo& p) {
    UseTestKind(p, ITEM_BIGTENNIS, "Big", true, false, true);
    UseTestKind(p, BLANK, "Blank", false, false);
  });
  Start(RedRefill({"@25 @1", "@1 @1", ". .", ". ."}));
  LinkBig(0, 0);
  auto* big = dynamic_cast<BigItem*>(ItemAt(0, 0));
  board->SetIsDrop(0.01f);
  ASSERT_TRUE(Settle());
  // Two rows down and still the same object, so the item was moved and not created anew.
  ASSERT_EQ(ItemAt(2, 0), big);
  EXPECT_EQ(big->clientNodeRight, Cell(2, 1));
  EXPECT_EQ(big->clientNodeBottom, Cell(3, 0));
  EXPECT_EQ(big->clientNodeBottomRight, Cell(3, 1));
  // The link runs both ways: the big item knows its three cells, and each placeholder's host has
  // to follow to the new cell (2, 0).
  for (const auto& [i, j] : {std::pair{2, 1}, std::pair{3, 0}, std::pair{3, 1}})
    EXPECT_EQ(ItemAt(i, j)->host, Cell(2, 0)) << i << "," << j;
  EXPECT_EQ(big->transform().localPosition.y, 0.0f) << "landed on its cell";
  EXPECT_EQ(Cell(0, 0)->tile->type, TILE_TYPE::DARD_TILE);
}

TEST_F(Gravity, CellsBelowAnUnmovableItemFillOnceItIsGone) {
  EditPalette([](BlockConfigInfo& p) { UseTestKind(p, ICEBLUE, "Obstacle", false, false); });
  Start(RedRefill({"B", "@19", ".", "."}));
  board->SetIsDrop(0.01f);
  ASSERT_TRUE(Settle());
  // A settled board need not be full: rows 2 and 3 stay empty as long as the obstacle shuts them
  // off from above.
  EXPECT_EQ(Picture(), WithPinks({"B", "@19", ".", "."}));
  Cell(1, 0)->RemoveItem();
  // The item was taken away directly, not by a tap, so a new pass is asked for. B then falls from
  // row 0 to 3 and three reds follow.
  board->SetIsDrop(0.01f);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Picture(), WithPinks({"R", "R", "R", "B"}));
}

TEST_F(Gravity, RefillDrawsByTheLevelsWeights) {
  struct Case {
    std::vector<int> weights;
    std::set<ITEM_TYPE> allowed;
  };
  const Case cases[] = {{{0, 10, 0, 0, 10}, {GREENBOX, REDBOX}},
                        {{0, 0, 5, 0, 0}, {YELLOWBOX}},
                        {{1, 1, 1, 1, 1}, {BLUEBOX, GREENBOX, YELLOWBOX, PINKBOX, REDBOX}}};
  for (const Case& c : cases) {
    // All 20 cells start empty, so every box seen afterwards was drawn by weight.
    LevelInfo level = Level({". . . . .", ". . . . .", ". . . . .", ". . . . ."});
    level.ItemsWeight = c.weights;
    Start(level);
    board->SetIsDrop(0.01f);
    ASSERT_TRUE(Settle());
    std::set<ITEM_TYPE> seen;
    for (const Node* n : board->nodes) {
      ASSERT_NE(n->item, nullptr);
      seen.insert(n->item->type);
    }
    // Only the ban on weight 0 is checked here, not how often the other colours come up.
    for (const ITEM_TYPE t : seen) EXPECT_TRUE(c.allowed.count(t)) << "colour with weight 0: " << t;
    if (c.allowed.size() == 5) {
      // One colour may be missing by chance, so four are enough. The fixture seeds the random
      // numbers, which keeps the result the same on each run.
      EXPECT_GE(seen.size(), 4u) << "20 draws of equal weight reach most colours";
    }
    GameController::Instance()->StopGame();
  }
}

TEST_F(Gravity, NewBoxesStartStackedAboveTheBoard) {
  Start(RedRefill({".", ".", "B"}));
  // Called directly and without a frame in between, so the new boxes are still at their starting
  // positions.
  board->Drop();
  // The lowest new box starts one row above the top row and 4.1 higher; each
  // one above it a row and a tenth higher again.
  const float top = Cell(0, 0)->transform().position().y;
  // Counts upwards from the lowest empty cell. For k = 1, the box for row 1, the height is top +
  // 1.1 + 4.0 + 0.1 = top + 5.2; for k = 2, row 0, it is top + 6.4.
  for (int k = 1; k <= 2; ++k) {
    const Item* box = ItemAt(2 - k, 0);
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(box->transform().position().y, top + 1.1f * static_cast<float>(k) + 4.0f + 0.1f * static_cast<float>(k),
                1e-4f)
        << k;
    EXPECT_TRUE(box->dropping);
  }
  EXPECT_FALSE(ItemAt(2, 0)->dropping) << "on its cell already";
}

TEST_F(Gravity, APassThatMovedItemsIsFollowedByOneAfterTheLanding) {
  Start(RedRefill({"G", "B", "B"}));
  ASSERT_TRUE(Tap(1, 0));
  // The counter is also 0 before the fall begins, so the test waits for it to rise before waiting
  // for the landing.
  ASSERT_TRUE(scene->RunUntil([&] { return board->droppingCount > 0; }, 1.0));
  ASSERT_TRUE(scene->RunUntil([&] { return board->droppingCount == 0; }, 2.0));
  EXPECT_TRUE(board->isDrop) << "a pass is due after the landing";
  const std::vector<std::string> landed = Picture();
  // This one frame runs the due pass. It finds nothing to move and so must not ask for another, or
  // the board would never settle.
  scene->Step();
  EXPECT_FALSE(board->isDrop);
  EXPECT_EQ(board->droppingCount, 0) << "the second pass moved nothing";
  EXPECT_EQ(Picture(), landed);
  EXPECT_TRUE(board->IsSettled());
  EXPECT_EQ(landed, WithPinks({"R", "R", "G"}));
}

TEST_F(Gravity, LandingBoxesBounce) {
  Start(RedRefill({"G", "."}));
  board->SetIsDrop(0.01f);
  ASSERT_TRUE(Settle());
  // G has fallen one row, from (0, 0) to (1, 0), so it is looked up there.
  const auto* bounce = ItemAt(1, 0)->GetComponent<engine::AnimationClipPlayer>();
  ASSERT_NE(bounce, nullptr);
  EXPECT_EQ(bounce->currentClip(), "Landing");
}

}  // namespace
