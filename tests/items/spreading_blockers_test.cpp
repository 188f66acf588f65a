/*
 * Drives blockers that act on cells beyond their own, and checks what they clear, fill or spare
 * while the board waits for them. A test lays out a board with Start, fetches the item by row and
 * column, hits it and runs the scene until the board's counters of running effects and flights are
 * back at 0. The holes are still open at that moment, so Picture shows exactly what the effect
 * did, before Settle lets the board finish. Tests that hit a volcano or tree directly raise the
 * static tap count by hand, because those items use it to tell one tap from the next.
 */
#include <gtest/gtest.h>

#include "board/board_fixture.h"
#include "board/tile.h"
#include "engine/game_object.h"
#include "items/corn_item.h"
#include "items/fire_hydrant_item.h"
#include "items/popcorn_item.h"
#include "items/ice_stalactite.h"
#include "items/pine_tree.h"
#include "items/pine_tree_ball.h"
#include "items/volcano.h"

namespace {

class Spreading : public BoardFixture {
 protected:
  // Runs until the board's sweeps and flights have ended (before the fall pass fills the holes).
  void RunUntilStill() {
    // One frame goes by first, because a hit may raise the counters only on the next update;
    // polled straight away, both could still be 0 and the wait would end before the effect began.
    scene->Step();
    scene->RunUntil([this] { return board->runningCount == 0 && board->spawnFlyCount == 0; }, 10.0);
  }
};

TEST_F(Spreading, HydrantSweepsItsRowBothWaysAndItsColumnUpSparingHydrantsThenGoesOnTheSecondHit) {
  Start({"B G B G B",
         "G B G B G",
         "B G @FIRE_HYDRANT G @FIRE_HYDRANT",
         "Y P Y P Y"});
  scene->Step();
  auto* hydrant = dynamic_cast<FireHydrantItem*>(ItemAt(2, 2));
  ASSERT_NE(hydrant, nullptr);
  EXPECT_EQ(Cell(2, 2)->tile->type, TILE_TYPE::PASS_THROUGH) << "falling items pass its cell";
  EXPECT_EQ(hydrant->HitPoints(), 2);

  hydrant->DestroyItem(false);
  EXPECT_GT(board->runningCount, 0) << "the board waits for the jets";
  RunUntilStill();
  // The jets from (2, 2) clear (2, 0), (2, 1) and (2, 3) in the row and (0, 2) and (1, 2) above.
  // The Y at (3, 2) stays, since no jet goes down. Both hydrants print as @54.
  EXPECT_EQ(Picture(), (std::vector<std::string>{"B G . G B",
                                                   "G B . B G",
                                                   ". . @54 . @54",
                                                   "Y P Y P Y"}));
  EXPECT_EQ(ItemAt(2, 2), hydrant);
  EXPECT_EQ(hydrant->HitPoints(), 1);
  EXPECT_EQ(ItemAt(2, 4)->HitPoints(), 2) << "the other hydrant is spared";

  hydrant->DestroyItem(false);
  EXPECT_EQ(ItemAt(2, 2), nullptr);
  EXPECT_EQ(Cell(2, 2)->tile->type, TILE_TYPE::LIGHT_TILE);
  EXPECT_TRUE(Settle());
}

TEST_F(Spreading, VolcanoWakesOncePerTapThenEruptsOverItsBlockSparingCoconuts) {
  Start({"B G B R",
         "G @Volcano @ITEM_COCONUT R",
         "Y P Y R"});
  // Writing "class Volcano" names the type even where an enumerator or variable of the same name
  // would hide it.
  auto* volcano = dynamic_cast<class Volcano*>(ItemAt(1, 1));
  ASSERT_NE(volcano, nullptr);
  // DestroyItem is called directly here, so nothing else advances the tap count. Without this
  // second-guessing step the volcano could not tell a new tap from a repeated hit.
  ++itemGrid::countClick;
  volcano->DestroyItem(false);
  volcano->DestroyItem(false);  // the same tap: ignored
  EXPECT_TRUE(volcano->IsVolcanoActived);
  RunUntilStill();
  EXPECT_EQ(ItemAt(1, 1), volcano) << "awake, not erupted";
  ++itemGrid::countClick;
  volcano->DestroyItem(false);
  EXPECT_GT(board->runningCount, 0);
  RunUntilStill();
  // The block is the 3 x 3 around (1, 1), so rows 0 to 2 and columns 0 to 2, the volcano's own
  // cell included. Column 3 lies outside it.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (!(i == 1 && j == 2)) {
        EXPECT_EQ(ItemAt(i, j), nullptr) << i << "," << j;
      }
  ASSERT_NE(ItemAt(1, 2), nullptr);
  EXPECT_EQ(ItemAt(1, 2)->type, ITEM_COCONUT);
  EXPECT_EQ(Picture()[0].back(), 'R') << "outside the block nothing is touched";
  EXPECT_TRUE(Settle());
}

TEST_F(Spreading, StalactiteCracksThenFallsTakingColumnRocketsAwayWithoutFiring) {
  Start({"@IceStalactite G",
         "B Y",
         "@ITEM_COLUMN P",
         "G R"});
  auto* ice = dynamic_cast<class IceStalactite*>(ItemAt(0, 0));
  ASSERT_NE(ice, nullptr);
  ice->OnDestroyNeighbor(0);
  EXPECT_EQ(ice->Hp, 1);
  EXPECT_EQ(ItemAt(0, 0), ice) << "cracked, it stays";
  ice->OnDestroyNeighbor(0);
  EXPECT_EQ(ItemAt(0, 0), nullptr);
  EXPECT_GT(board->runningCount, 0) << "the board waits for the fall";
  // Samples the fall midway: by 0.15 row 1 is gone while row 3 still holds its box. A change to
  // the speed of the fall has to keep this moment between the two.
  scene->RunFor(0.15);
  EXPECT_EQ(ItemAt(1, 0), nullptr) << "the row below goes first";
  EXPECT_NE(ItemAt(3, 0), nullptr);
  RunUntilStill();
  EXPECT_EQ(Picture(), (std::vector<std::string>{". G", ". Y", ". P", ". R"})) << "the rocket did not fire";
  EXPECT_TRUE(Settle());
}

TEST_F(Spreading, CornThrowsPopcornOnlyIntoFreeBoxCellsAndTheBoardWaitsForTheFlights) {
  Start({"@CORN B B B",
         "B Bw Bw B",
         "@ITEM_COCONUT B B B"});
  ItemAt(0, 0)->DestroyItem(false);
  EXPECT_EQ(ItemAt(0, 0), nullptr) << "the corn goes on its first hit";
  scene->Step();
  // Of the 12 cells, the two Bw cells and the coconut drop out: 4 in the top row, 2 at the ends of
  // the middle row and 3 in the bottom row make 9.
  EXPECT_EQ(board->spawnFlyCount, 9) << "nine cells qualify: boxes without a layer, and the corn's own empty cell";
  EXPECT_FALSE(board->IsSettled());
  RunUntilStill();
  EXPECT_EQ(Picture(), (std::vector<std::string>{"@56 @56 @56 @56",
                                                   "@56 B B @56",
                                                   "@24 @56 @56 @56"}));
  for (int j = 0; j < 4; ++j) EXPECT_TRUE(Cell(0, j)->canAdd) << "reservations end on landing";
  ItemAt(1, 0)->OnDestroyNeighbor(3);
  EXPECT_EQ(ItemAt(1, 0), nullptr) << "a group of any colour collects popcorn";
  EXPECT_TRUE(Settle());
}

TEST_F(Spreading, TreeThrowsFiveBallsOfEveryColourOnItsSecondTapAndOnlyItsOwnColourCollectsABall) {
  Start({"@PINE_TREE @BLANK B G Y",
         "@BLANK @BLANK P R B",
         "Bw G Y P R"});
  // The tree takes the top left cell and the three @BLANK cells beside it. The tree tests link
  // them right after Start, before the first hit.
  LinkBig(0, 0);
  auto* tree = dynamic_cast<PineTree*>(ItemAt(0, 0));
  ASSERT_NE(tree, nullptr);
  ++itemGrid::countClick;
  tree->DestroyItem(false);
  tree->DestroyItem(false);  // the same tap
  EXPECT_EQ(tree->Type, ePineTreeState::Hit);
  RunUntilStill();
  EXPECT_TRUE(tree->Balls.empty());
  ++itemGrid::countClick;
  tree->DestroyItem(false);
  EXPECT_GT(board->runningCount, 0) << "the board waits for the throw";
  RunUntilStill();
  EXPECT_EQ(tree->Type, ePineTreeState::Normal);
  ASSERT_EQ(tree->Balls.size(), 5u);
  int colours = 0;
  for (PineTree_Ball* ball : tree->Balls) {
    ASSERT_EQ(ball->node->item, ball) << "landed";
    EXPECT_NE(ball->node, Cell(2, 0)) << "never on a layer";
    // One bit per colour: colour 2 sets 0b00100. Five balls can fill all five bits only if no
    // colour comes twice.
    colours |= 1 << ball->color;
  }
  EXPECT_EQ(colours, 0b11111);
  // Index 2 stands for yellow because the balls are stored in colour order. The cell is remembered
  // before the hits, so the last check reads the cell and not a ball that has been removed.
  PineTree_Ball* yellow = tree->Balls[2];
  Node* at = yellow->node;
  yellow->OnDestroyNeighbor(1);
  EXPECT_EQ(at->item, yellow) << "a green group leaves a yellow ball";
  yellow->OnDestroyNeighbor(2);
  EXPECT_EQ(at->item, nullptr);
  EXPECT_TRUE(Settle());
}

// An 8 x 8 board with the tree at the top left, a column rocket, and boxes
// in the tutorial's cells (6, 6), (6, 7) and (7, 7).
std::vector<std::string> TutorialTreeBoard() {
  std::vector<std::string> rows = {"@PINE_TREE @BLANK B G Y P R @ITEM_COLUMN", "@BLANK @BLANK P R B G Y B"};
  const char* const lines[] = {"B G Y P R B G Y", "G Y P R B G Y P"};
  // Row 2 takes the first line, row 3 the second, and so on to row 7. The second line is the first
  // shifted by one colour, so no two touching boxes match and the board offers no group.
  for (int i = 2; i < 8; ++i) rows.push_back(lines[i % 2]);
  return rows;
}

TEST_F(Spreading, TreeTapsAreIgnoredWhileInputIsLockedAndOthersAreAnnounced) {
  Start(TutorialTreeBoard());
  LinkBig(0, 0);
  auto* tree = dynamic_cast<PineTree*>(ItemAt(0, 0));
  ASSERT_NE(tree, nullptr);
  int announced = 0;
  // The comparison adds 1 when the announced item is the tree and 0 for any other.
  engine::Subscription heard = itemGrid::OnClickItem.Subscribe([&](Item* item) { announced += item == tree; });
  board->lockSwap = true;
  const int before = itemGrid::countClick;
  // Tap goes through the board's input, unlike the direct DestroyItem calls elsewhere, so the tap
  // count is left to the board and can be checked.
  Tap(0, 0);
  EXPECT_EQ(itemGrid::countClick, before) << "a locked board does not count the tap";
  EXPECT_EQ(announced, 0);
  board->lockSwap = false;
  Tap(0, 0);
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(itemGrid::countClick, before + 1);
  EXPECT_TRUE(Settle());
}

TEST_F(Spreading, InATutorialStepTheTreeHandsTheStepToTheRocketAndThrowsItsFirstBallToTheTutorialCell) {
  // Where the balls land depends on the random state, so six seeds are played to show that the
  // first ball's cell and the two free cells are not luck.
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    engine::Random::InitState(seed);
    Start(TutorialTreeBoard());
    LinkBig(0, 0);
    auto* tree = dynamic_cast<PineTree*>(ItemAt(0, 0));
    ASSERT_NE(tree, nullptr);
    Item* rocket = ItemAt(0, 7);
    // The flag has to be up before the first hit, as that hit already locks the taps and passes
    // the step on to the rocket.
    board->isNextStep = true;
    ++itemGrid::countClick;
    tree->DestroyItem(false);
    EXPECT_FALSE(itemGrid::canTouch) << "taps wait for the step";
    RunUntilStill();
    scene->RunFor(0.2);
    ASSERT_EQ(board->ListTutorialItems.size(), 1u);
    EXPECT_EQ(board->ListTutorialItems[0], rocket);

    ++itemGrid::countClick;
    tree->DestroyItem(false);
    RunUntilStill();
    ASSERT_EQ(tree->Balls.size(), 5u);
    EXPECT_EQ(tree->Balls[0]->node, Cell(7, 7)) << "the first ball goes where the next step points";
    for (PineTree_Ball* ball : tree->Balls) {
      EXPECT_FALSE(ball->node == Cell(6, 6) || ball->node == Cell(6, 7)) << "kept free for the tutorial";
    }
    scene->RunFor(0.5);
    EXPECT_TRUE(itemGrid::canTouch) << "taps come back once the ball and (6, 7) have settled";
    // The next seed starts a new game, so the tutorial flag and list are cleared and this game is
    // stopped first.
    board->isNextStep = false;
    board->ListTutorialItems.clear();
    GameController::Instance()->StopGame();
  }
}

}  // namespace
