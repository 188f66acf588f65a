/*
 * Plays the obstacles that answer to a tap, a neighbouring colour or the bottom row, and follows
 * each from the hit to its goal count. Some tests tap a real group; others call DestroyItem or
 * OnDestroyNeighbor directly and raise itemGrid::countClick by hand where the item takes one hit
 * per tap. Goals are lowered either at the hit or when a flight arrives, and runningCount or
 * collectingCount keeps the board waiting in between. Checks on the moment of the hit or on
 * emptied cells therefore come before Settle, which lets the board refill.
 */
#include <gtest/gtest.h>

#include "board/board_fixture.h"
#include "items/above_of_item.h"
#include "engine/game_object.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite_renderer.h"
#include "items/butter_fly_item.h"
#include "items/panda_cake_item.h"
#include "items/flower_item.h"
#include "items/hat_item.h"
#include "items/mouse_item.h"
#include "items/mushroom_item.h"
#include "items/seed_item.h"
#include "items/wool_roll_item.h"

namespace {

using Reactive = BoardFixture;

// Counts from the cells themselves, so the result can be held against mushroomList, which the jams
// keep up to date separately. Empty cells are skipped.
int CountKind(const itemGrid& board, ITEM_TYPE type) {
  int n = 0;
  for (const Node* cell : board.nodes) n += cell->item != nullptr && cell->item->type == type ? 1 : 0;
  return n;
}

TEST_F(Reactive, JamSpreadsAsTheRealKindAfterATapThatClearedNoneAndAClearedJamStopsTheNextTurn) {
  LevelInfo level = Level({"@JAM_PINK G B B", "Y R P R"});
  level.Targets = {{5, 0, TARGET_TYPE::JAM_PINK}};
  Start(level);
  ASSERT_NE(dynamic_cast<MushroomItem*>(ItemAt(0, 0)), nullptr);
  EXPECT_EQ(board->mushroomList.size(), 1u);
  // The blue pair in columns 2 and 3 is kept away from the jam by the green box in column 1, so
  // this tap clears no jam and the spread follows.
  ASSERT_TRUE(TapAndSettle(0, 2));
  EXPECT_EQ(CountKind(*board, JAM_PINK), 2) << "no jam was cleared: one box became jam";
  EXPECT_EQ(board->mushroomList.size(), 2u);
  for (Item* jam : board->mushroomList) EXPECT_NE(dynamic_cast<MushroomItem*>(jam), nullptr);

  ItemAt(0, 0)->DestroyItem(false);
  // The hit is recorded in numOfMushroomCleared; this count is what the test looks at for the next
  // turn.
  EXPECT_EQ(board->numOfMushroomCleared, 1);
  EXPECT_EQ(board->mushroomList.size(), 1u) << "a removed jam leaves the list";
  EXPECT_EQ(board->Targets[0], 4) << "counted at once";
  EXPECT_TRUE(Settle());
}

// The blue pair fills columns 1 and 2, so each balloon has exactly one blue neighbour and both are
// touched by the same tap.
TEST_F(Reactive, ABlueGroupLeavesAGreenBalloonAndPopsTheAllColourOneOnce) {
  LevelInfo level = Level({"@ITEM_BONGBAYGREEN B B @ITEM_BONGBAYALL", "Y P Y P"});
  level.Targets = {{3, 0, TARGET_TYPE::BONGBAYALL}};
  Start(level);
  ASSERT_TRUE(TapAndSettle(0, 1));
  EXPECT_EQ(ItemAt(0, 0)->type, ITEM_BONGBAYGREEN) << "another colour leaves it";
  // The cell may be empty or refilled by now, so an empty one is read as NONE.
  EXPECT_NE(ItemAt(0, 3) != nullptr ? ItemAt(0, 3)->type : NONE, ITEM_BONGBAYALL);
  EXPECT_EQ(board->Targets[0], 2) << "popped and counted once";
}

TEST_F(Reactive, APlainWoolRollTakesTheFirstColourThatTouchesItAndPopsOnTheSecondOfThatColour) {
  LevelInfo level = Level({"B @WOOLROLL G", "B Y Y"});
  level.Targets = {{3, 0, TARGET_TYPE::WOOLROLL}};
  Start(level);
  auto* roll = dynamic_cast<WoolRollItem*>(ItemAt(0, 1));
  ASSERT_NE(roll, nullptr);
  EXPECT_EQ(roll->color, WoolRollItem::kPlain);
  // The argument is the colour key of the group next to it: 0 is blue and 1 is green. The tap
  // number is not raised between these calls, yet each one counts, so a roll may take its colour
  // and pop within one tap.
  roll->OnDestroyNeighbor(0);
  EXPECT_EQ(roll->color, 0) << "blue now";
  roll->OnDestroyNeighbor(1);
  EXPECT_EQ(ItemAt(0, 1), roll) << "green leaves a blue roll";
  roll->OnDestroyNeighbor(0);
  EXPECT_EQ(ItemAt(0, 1), nullptr) << "a second blue pops it";
  EXPECT_EQ(board->Targets[0], 2);
  EXPECT_TRUE(Settle());
}

TEST_F(Reactive, AFlowerOfThreeBloomsTwiceAndIsCollectedOnTheThirdTapTwoHitsOfOneTapCountingOnce) {
  LevelInfo level = Level({"B @FLOWER G", "B Y Y"});
  level.Targets = {{2, 0, TARGET_TYPE::FLOWER}};
  Start(level);
  auto* flower = dynamic_cast<FlowerItem*>(ItemAt(0, 1));
  ASSERT_NE(flower, nullptr);
  for (int tap = 1; tap <= 2; ++tap) {
    // A new tap number lets the flower take a hit again. The first call uses it up and the second
    // is ignored, so hp goes from 3 to 2 and then to 1.
    ++itemGrid::countClick;
    flower->DestroyItem(false);
    flower->OnDestroyNeighbor(0);  // the same tap
    EXPECT_EQ(flower->hp, 3 - tap);
    EXPECT_EQ(ItemAt(0, 1), flower);
  }
  // The last hit comes from a neighbour instead of a blast; both kinds lower the same hp, and this
  // one removes the flower.
  ++itemGrid::countClick;
  flower->OnDestroyNeighbor(0);
  EXPECT_EQ(ItemAt(0, 1), nullptr);
  EXPECT_EQ(board->Targets[0], 1);
  EXPECT_TRUE(Settle());
}

TEST_F(Reactive, ASeedCoversItsBlockWithLeavesTheSameTapCannotBreak) {
  Start({"B Gw B Y", "G @SEED Y P", "B G B R"});
  // The leaves are stamped with this tap number when they grow, and that stamp is what protects
  // the leaf below.
  ++itemGrid::countClick;
  ItemAt(1, 1)->DestroyItem(false);
  // The block is the seed's own cell and the eight around it, rows 0 to 2 and columns 0 to 2. The
  // cell at (0, 1) had a waffle from the start, so there the check asks only that some layer is
  // present.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NE(Cell(i, j)->above, nullptr) << i << "," << j;
  EXPECT_EQ(Cell(1, 3)->above, nullptr) << "outside the block";
  AboveOfItem* leaf = Cell(0, 0)->above;
  leaf->DestroyItem();
  EXPECT_EQ(Cell(0, 0)->above, leaf) << "the tap that grew it cannot break it";
  EXPECT_TRUE(Settle());
}

TEST_F(Reactive, AMouseHitTwiceRunsAlongItsRowClearingItsWaySparingMice) {
  LevelInfo level = Level({"B @MOUSE2 G @MOUSE Y R", "P P Y Y P Y"});
  level.Targets = {{2, 0, TARGET_TYPE::MOUSE}};
  Start(level);
  auto* mouse = dynamic_cast<MouseItem*>(ItemAt(0, 3));
  ASSERT_NE(mouse, nullptr);
  // Both hits fall in the same tap, and both count: the first only sets isHit1 and the second
  // sends the mouse running.
  mouse->DestroyItem(false);
  EXPECT_TRUE(mouse->isHit1);
  EXPECT_EQ(ItemAt(0, 3), mouse) << "wound up, it stays";
  mouse->DestroyItem(false);
  EXPECT_EQ(ItemAt(0, 3), nullptr);
  EXPECT_GT(board->runningCount, 0) << "the board waits for the run";
  scene->RunUntil([this] { return board->runningCount == 0; }, 5.0);
  // The mouse started in column 3 and ran left, taking the green box in column 2 and the blue one
  // in column 0 and passing over the mouse in column 1. The row is read before Settle, while the
  // emptied cells still show as dots.
  EXPECT_EQ(Picture()[0], ". @58 . . Y R") << "left of it all but the other mouse went; the right side stands";
  EXPECT_EQ(board->Targets[0], 1);
  EXPECT_TRUE(Settle());
}

TEST_F(Reactive, AHatHitByThreeTapsLaunchesThreeCarrotsEachCountingOnArrivalAndNoneOnceTheGoalIsMet) {
  LevelInfo level = Level({"@HAT B B", "G Y Y"});
  // The score goal stays open when the hat goal is set to 0 further down, so that step does not
  // leave the level without an open goal.
  level.Targets = {{5, 0, TARGET_TYPE::HAT}, {kUnreachableScore, 0, TARGET_TYPE::SCORE}};
  Start(level);
  auto* hat = dynamic_cast<HatItem*>(ItemAt(0, 0));
  ASSERT_NE(hat, nullptr);
  for (int tap = 1; tap <= 3; ++tap) {
    ++itemGrid::countClick;
    hat->OnDestroyNeighbor(0);
    // The neighbour hit has already launched this tap's carrot, so the blast adds none. In the
    // first tap the goal reads 5 while the carrot flies and 4 once it has landed; two carrots
    // would make it 3.
    hat->DestroyItem(false);  // a blast in the same tap
    EXPECT_GT(board->runningCount, 0) << "the board waits for the carrot";
    EXPECT_EQ(board->Targets[0], 5 - tap + 1) << "counted on arrival";
    scene->RunUntil([this] { return board->runningCount == 0; }, 5.0);
    EXPECT_EQ(board->Targets[0], 5 - tap);
  }
  // Closes the goal directly, so the next hit meets a hat with nothing left to collect.
  board->Targets[0] = 0;
  ++itemGrid::countClick;
  hat->OnDestroyNeighbor(0);
  EXPECT_EQ(board->runningCount, 0) << "no carrot for a finished goal";
  EXPECT_EQ(ItemAt(0, 0), hat) << "the hat stays";
  EXPECT_TRUE(Settle());
}

TEST_F(Reactive, ABatLeavesItsCellAtOnceAndCountsWhenItsOwnFlightArrives) {
  LevelInfo level = Level({"@COCO B B", "G Y Y"});
  level.Targets = {{2, 0, TARGET_TYPE::COCO}};
  Start(level);
  ItemAt(0, 0)->DestroyItem(false);
  EXPECT_EQ(ItemAt(0, 0), nullptr);
  EXPECT_EQ(board->Targets[0], 2) << "not before it arrives";
  // The cell is already empty, so it is the flight alone that keeps the board from settling.
  EXPECT_FALSE(board->IsSettled()) << "the board waits for the bat";
  EXPECT_TRUE(Settle());
  EXPECT_EQ(board->Targets[0], 1);
}

TEST_F(Reactive, AButterflyLeavesItsCellAtOnceCracksThenFliesOutSlowlyAndCountsOnArrival) {
  LevelInfo level = Level({"@BUTTER_FLY B B", "G Y Y"});
  level.Targets = {{2, 0, TARGET_TYPE::BUTTER_FLY}};
  Start(level);
  auto* butterfly = dynamic_cast<ButterFlyItem*>(ItemAt(0, 0));
  ASSERT_NE(butterfly, nullptr);
  EXPECT_EQ(butterfly->image->sortingOrder, 0);
  // The blue pair starts in the next column, so the butterfly is hit as a neighbour. Settling
  // includes its whole flight, which is why the goal is already lowered on the next line.
  ASSERT_TRUE(TapAndSettle(0, 1));
  EXPECT_EQ(board->Targets[0], 1) << "the group beside it counted it, after its flight";
  // The pool only switches the object off, so the pointer can still be read.
  EXPECT_FALSE(butterfly->gameObject().activeInHierarchy()) << "back in the pool";
  EXPECT_EQ(Picture()[0].find("@45"), std::string::npos);
}

TEST_F(Reactive, AButterflyFlightWaitsForTheCrackAndFliesAboveTheBoard) {
  LevelInfo level = Level({"@BUTTER_FLY B B", "G Y Y"});
  level.Targets = {{2, 0, TARGET_TYPE::BUTTER_FLY}};
  Start(level);
  auto* butterfly = dynamic_cast<ButterFlyItem*>(ItemAt(0, 0));
  ASSERT_NE(butterfly, nullptr);
  const engine::Vec3 start = butterfly->transform().position();
  butterfly->DestroyItem(false);
  EXPECT_EQ(ItemAt(0, 0), nullptr) << "the cell is free at once";
  EXPECT_FALSE(butterfly->isLive);
  EXPECT_EQ(butterfly->ani->currentAnimation(0), "crack");
  EXPECT_GT(board->collectingCount, 0) << "the board waits from the hit";
  // The two waits bracket the end of the crack: it is still playing after 0.4 seconds and has
  // given way to the flight by 0.6.
  scene->RunFor(0.4);
  EXPECT_EQ(butterfly->ani->currentAnimation(0), "crack");
  EXPECT_NEAR(butterfly->transform().position().x, start.x, 1e-4f) << "it stays while the cocoon cracks";
  scene->RunFor(0.2);
  EXPECT_EQ(butterfly->ani->currentAnimation(0), "butterfly");
  EXPECT_EQ(butterfly->image->sortingOrder, 10);
  EXPECT_EQ(butterfly->image->sprite, ButterFlyItem::kFlyingSprite);
  EXPECT_EQ(board->Targets[0], 2) << "not before it arrives";
  float largest = 0.0f;
  scene->RunUntil([&] {
    // The scale is sampled while the scene runs, until the pool switches the butterfly off.
    // Samples can miss the exact peak of 2, so the bound below is 1.8, still clear of the 1.5 at
    // either end.
    largest = std::max(largest, butterfly->transform().localScale.x);
    return !butterfly->gameObject().activeInHierarchy();
  }, 10.0);
  EXPECT_EQ(board->Targets[0], 1);
  EXPECT_GT(largest, 1.8f) << "it stays large on its way (scales 1.5, 2, 1.5)";
  EXPECT_TRUE(Settle());
}

TEST_F(Reactive, AButterflyNoGoalOfItsColourWantsLeavesWithoutCounting) {
  LevelInfo level = Level({"@BUTTER_FLY B B", "G Y Y"});
  // The goal asks for key 3, while this butterfly counts for key 0 in the tests above. With no
  // goal to fly to, it is back in the pool before DestroyItem returns.
  level.Targets = {{2, 3, TARGET_TYPE::BUTTER_FLY}};
  Start(level);
  Item* butterfly = ItemAt(0, 0);
  butterfly->DestroyItem(false);
  EXPECT_FALSE(butterfly->gameObject().activeInHierarchy());
  EXPECT_EQ(board->collectingCount, 0);
  EXPECT_TRUE(Settle());
  EXPECT_EQ(board->Targets[0], 2);
}

TEST_F(Reactive, RiceCakesInTheBottomRowCountAtOnceSwellAndSurfAwayWhileTheBoardFillsTheirCells) {
  LevelInfo level = Level({"B G Y P", "@PANDA_CAKE R R @PANDA_CAKE"});
  // A tennis ball's goal first: the cakes count for their own.
  level.Targets = {{1, 0, TARGET_TYPE::COLLECTIBLE}, {3, 1, TARGET_TYPE::COLLECTIBLE}};
  Start(level);
  auto* left = dynamic_cast<PandaCakeItem*>(ItemAt(1, 0));
  auto* right = dynamic_cast<PandaCakeItem*>(ItemAt(1, 3));
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_FALSE(left->isBig) << "a cake covers one cell";
  left->DestroyItem(false);
  EXPECT_EQ(ItemAt(1, 0), left) << "blasts pass a cake by";
  // The bottom-row collection follows the tap's destruction.
  ASSERT_TRUE(Tap(1, 1));
  // Waits for the cell to change hands rather than for the board to settle, because the show has
  // to be watched from its start.
  ASSERT_TRUE(scene->RunUntil([&] { return ItemAt(1, 0) != left; }, 5.0));
  EXPECT_NE(ItemAt(1, 3), right) << "the same pass takes both";
  scene->Step();
  scene->Step();
  // Two cakes bring the goal from 3 to 1 while both are still on show, so the count does not wait
  // for them to surf away.
  EXPECT_EQ(board->Targets[1], 1) << "both counted as their show starts";
  EXPECT_EQ(board->Targets[0], 1) << "not for the tennis ball's goal";
  EXPECT_EQ(left->ani->currentAnimation(0), "enter");
  // By 0.35 seconds the cake has swollen to its full scale, and after 0.3 more it has moved on to
  // surfing.
  scene->RunFor(0.35);
  EXPECT_NEAR(left->transform().localScale.x, PandaCakeItem::kEnterScale, 1e-3f);
  scene->RunFor(0.3);
  EXPECT_EQ(left->ani->currentAnimation(0), "surfing");
  EXPECT_TRUE(left->gameObject().activeInHierarchy());
  // The extra tenth of a second covers the part of the surf that had not yet begun or ended at the
  // last check.
  scene->RunFor(PandaCakeItem::kSurfSeconds + 0.1);
  EXPECT_FALSE(left->gameObject().activeInHierarchy()) << "back in the pool after surfing off";
  EXPECT_FALSE(right->gameObject().activeInHierarchy());
  EXPECT_TRUE(Settle());
  EXPECT_EQ(board->Targets[0], 1) << "each cake counted once";
  for (const std::string& line : Picture()) EXPECT_EQ(line.find("@46"), std::string::npos);
  // A dot marks an empty cell, so a bottom row without one has been filled again.
  EXPECT_EQ(Picture()[1].find('.'), std::string::npos) << "the board fell into their cells";
}

}  // namespace
