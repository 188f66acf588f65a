/*
 * Checks the board model mostly by asking it directly: cell coordinates and positions, item
 * creation from the table, lists of cells and items, and the rules for what a cell may hold, let
 * through or generate. The tests draw a small board, start it and query it without taps or drop
 * passes, so the board stays as drawn except where a test changes it. Tests that need a special
 * kind of item edit the table before that item is created. The score multipliers come last and
 * need no board at all.
 */
#include <gtest/gtest.h>

#include "board/board_fixture.h"
#include "board/tile.h"
#include "engine/game_object.h"
#include "board/score_config_info.h"
#include "engine/template_registry.h"

namespace {

using BoardModel = BoardFixture;

TEST_F(BoardModel, GetNodeAnswersNoneOffTheBoard) {
  Start({"B G Y",
         "P R B"});
  struct Case {
    int r, c;
    bool onBoard;
  };
  // The two corners lie on the board; the other four cases step off it by one cell, one on each
  // side.
  const Case cases[] = {{0, 0, true}, {1, 2, true}, {-1, 0, false}, {2, 0, false}, {0, 3, false}, {0, -1, false}};
  for (const Case& k : cases) EXPECT_EQ(board->GetNode(k.r, k.c) != nullptr, k.onBoard) << k.r << "," << k.c;
  // With 3 columns, row 1 and column 2 give 1 x 3 + 2 = 5.
  EXPECT_EQ(board->GetNode(1, 2), board->nodes[5]) << "cell order is i x column + j";
  EXPECT_EQ(Cell(1, 2)->OrderOnBoard(), 5);
  // A neighbour beyond the edge is null, so callers have to check before using it.
  EXPECT_EQ(Cell(0, 0)->LeftNeighbor(), nullptr);
  EXPECT_EQ(Cell(0, 0)->BottomRightNeighbor(), Cell(1, 1));
}

TEST_F(BoardModel, CellsSitOnTheGridCentredOnTheBoard) {
  Start({"B G Y",
         "P R B"});
  // first = (-1.16 x (3 - 1) / 2, 1.1 x (2 - 1) / 2 - 1)
  const engine::Vec3 first = Cell(0, 0)->transform().localPosition;
  EXPECT_NEAR(first.x, -1.16f, 1e-5f);
  EXPECT_NEAR(first.y, -0.45f, 1e-5f);
  // Two columns right and one row down from the first cell: x = -1.16 + 2 x 1.16 = 1.16 and y =
  // -0.45 - 1.1 = -1.55.
  const engine::Vec3 last = Cell(1, 2)->transform().localPosition;
  EXPECT_NEAR(last.x, 1.16f, 1e-5f);
  EXPECT_NEAR(last.y, -1.55f, 1e-5f);
  EXPECT_NEAR(last.z, 0.001f, 1e-6f) << "each row a thousandth deeper";
  EXPECT_EQ(Cell(1, 2)->gameObject().name(), "Node 5");
}

TEST_F(BoardModel, RandomCellGetsABoxButGenerateItemReturnsNone) {
  Start({". B"});
  EXPECT_EQ(Cell(0, 0)->item, nullptr);
  // The null result does not mean failure here: the box has been placed on the cell, and a caller
  // must read it from there.
  EXPECT_EQ(Cell(0, 0)->GenerateItem(ITEM_RANDOM, 0), nullptr);
  ASSERT_NE(Cell(0, 0)->item, nullptr);
  EXPECT_TRUE(Cell(0, 0)->item->isNormal);
  // The five box types are consecutive, from blue to red, so two bounds are enough to check for
  // any of them.
  EXPECT_GE(Cell(0, 0)->item->type, BLUEBOX);
  EXPECT_LE(Cell(0, 0)->item->type, REDBOX);
}

TEST_F(BoardModel, ItemCreationCopiesItsTableRow) {
  Start({"Y"});
  Item* box = ItemAt(0, 0);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->type, YELLOWBOX);
  // Colours count from 0 in the order blue, green, yellow.
  EXPECT_EQ(box->color, 2);
  EXPECT_EQ(box->node, Cell(0, 0));
  EXPECT_EQ(box->board, board);
  EXPECT_TRUE(box->isMovable);
  EXPECT_FALSE(box->isBreaker);
  EXPECT_EQ(box->gameObject().parent(), &Cell(0, 0)->gameObject());
  // A type whose row has no template creates nothing.
  EditPalette([](BlockConfigInfo& p) {
    for (BlockConfigInfoItem& row : p.Items)
      if (row.ItemType == Item_Ghost) row.PrefabName = "Test/NotRegistered";
  });
  // Creating an item without a registered template answers null, which callers have to expect.
  EXPECT_EQ(Cell(0, 0)->InstantiateItem(Item_Ghost, 0), nullptr);
}

TEST_F(BoardModel, SquaresAroundACellSkipTheOutsideAndKeepEmptyCells) {
  Start({"B . G",
         "Y R P",
         "B G Y"});
  // The square includes the cell itself and runs row by row. Around the corner (0, 0) only 4 of
  // the 9 places exist: (0, 0), (0, 1), (1, 0) and (1, 1). Places off the board are left out,
  // while an empty cell keeps its entry as null, so callers must test each one.
  const std::vector<Item*> corner = board->ItemAround(Cell(0, 0));
  ASSERT_EQ(corner.size(), 4u);
  EXPECT_EQ(corner[0], ItemAt(0, 0));
  EXPECT_EQ(corner[1], nullptr) << "the empty cell is an empty entry";
  EXPECT_EQ(corner[2], ItemAt(1, 0));
  EXPECT_EQ(corner[3], ItemAt(1, 1));
  EXPECT_EQ(board->ItemAround(Cell(1, 1)).size(), 9u);
  EXPECT_EQ(board->NodeAround(Cell(2, 2)).size(), 4u);
  // The reach is three cells each way, so the 49 places shrink to the 9 that exist.
  EXPECT_EQ(board->ItemComboBomBom(Cell(1, 1)).size(), 9u) << "7 x 7 clipped to the 3 x 3 board";
}

TEST_F(BoardModel, ListsAndFinders) {
  Start({"B # G",
         "Y R P"});
  // Six cells less the one hole.
  EXPECT_EQ(board->GetListNodes().size(), 5u) << "holes are left out";
  const auto last = board->GetListItemsInLastRow();
  ASSERT_EQ(last.size(), 3u);
  EXPECT_EQ(last[2], ItemAt(1, 2));
  EXPECT_EQ(board->FindItemWithType(REDBOX), ItemAt(1, 1));
  EXPECT_EQ(board->FindItemWithType(ITEM_BOMB), nullptr);
  EXPECT_TRUE(board->GetAllSpecialItems().empty());
  // Asking for more than there are is allowed and returns what is available.
  const auto random = board->GetRandomItems(10);
  EXPECT_EQ(random.size(), 5u) << "fewer when the boxes run out, each once";
  // A cell marked like this is passed over by the random choice although its box is still there,
  // which leaves four.
  Cell(0, 0)->canAdd = false;
  EXPECT_EQ(board->GetRandomItems(10).size(), 4u);
}

// A stand-in for obstacle and filler kinds in the cell capability rules.
class Plain : public Item {};
// Registered while the program's globals are set up, so the template exists before any test runs.
// The name is the table's PrefabName with Prefabs/Items/ in front.
const engine::TemplateRegistrar kPlainTemplate("Prefabs/Items/Test/Plain",
                                               [](engine::GameObject& root) { root.AddComponent<Plain>(); });
// Indexes the table by type, so it relies on the rows being in the order of ITEM_TYPE.
void UsePlain(BlockConfigInfo& palette, ITEM_TYPE type) { palette.Items[type].PrefabName = "Test/Plain"; }

TEST_F(BoardModel, NoNewItemBelowAnItemThatCannotMoveOrBePassed) {
  EditPalette([](BlockConfigInfo& p) { UsePlain(p, ICEBLUE); });
  // The bottom cell is two below the blocker with a movable box between them. It is still refused,
  // so the whole column above counts and not just the next cell.
  Start({"@19",
         "B",
         "G"});
  ASSERT_NE(ItemAt(0, 0), nullptr);
  EXPECT_FALSE(ItemAt(0, 0)->Moveable());
  EXPECT_FALSE(Cell(2, 0)->CanGenerateNewItem());
  EXPECT_TRUE(Cell(0, 0)->CanGenerateNewItem()) << "nothing above the top row";
  // With the blocker gone nothing else needs resetting: the answer is worked out from the items
  // now above.
  Cell(0, 0)->RemoveItem();
  EXPECT_TRUE(Cell(2, 0)->CanGenerateNewItem());
}

TEST_F(BoardModel, BlankWithoutHostPassesOnlyOverAHole) {
  EditPalette([](BlockConfigInfo& p) { UsePlain(p, BLANK); });
  Start({"@1 B"});
  Node* cell = Cell(0, 0);
  ASSERT_NE(cell->item, nullptr);
  EXPECT_TRUE(cell->item->isBlank);
  EXPECT_FALSE(cell->CanThrough()) << "on a dark tile";
  // Only the tile changes; the blank item stays and still has no host. The cell now lets items
  // pass but, as checked below, cannot keep one.
  cell->tile->type = TILE_TYPE::PASS_THROUGH;
  EXPECT_TRUE(cell->CanThrough());
  EXPECT_FALSE(Cell(0, 1)->CanThrough()) << "a box's table row does not let items through";
  EXPECT_TRUE(Cell(0, 1)->CanStoreItem());
  EXPECT_FALSE(cell->CanStoreItem());
  EXPECT_TRUE(cell->CanGoThrough());
}

TEST_F(BoardModel, ScoreRaisesBothNotifications) {
  Start({"B"});
  // Starts at -1, a value the test never sets as a score, so a missed notification cannot look
  // like a result.
  int total = 0, last = -1;
  // The handlers capture the two counters by reference. The subscriptions are declared after them
  // and so are destroyed first.
  auto a = itemGrid::OnTotalScoreChanged.Subscribe([&] { ++total; });
  auto b = GameController::OnScoreChanged.Subscribe([&](int v) { last = v; });
  board->SetScore(42);
  EXPECT_EQ(total, 1);
  EXPECT_EQ(last, 42);
}

// Needs no scene, hence no fixture. The default table gives 4 a block for a rocket (10 x 4 = 40),
// 6 for a bomb (9 x 6 = 54), 8 for a disc (5 x 8 = 40) and 14 for two discs (3 x 14 = 42). Zero
// blocks score zero.
TEST(ScoreConfig, GettersMultiplyByBlockScore) {
  const ScoreConfigInfo s;
  EXPECT_EQ(s.GetSingleRocketScore(10), 40);
  EXPECT_EQ(s.GetSingleBombScore(9), 54);
  EXPECT_EQ(s.GetSingleDiscoScore(5), 40);
  EXPECT_EQ(s.GetDiscoDiscoScore(3), 42);
  EXPECT_EQ(s.GetBombBombScore(0), 0);
}

}  // namespace
