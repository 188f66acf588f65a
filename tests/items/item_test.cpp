/*
 * Takes single items through falling, tapping, destruction, the flight to a goal and reuse from
 * the pool, on boards of one to three cells. Start builds the board and has to come before ItemAt
 * or Cell. An item in motion or in flight holds one of the board's counters, such as droppingCount
 * or collectingCount, until it is done. The tap number itemGrid::countClick and the switch
 * itemGrid::canTouch are static and outlive a board, so the tests compare taps with a saved value
 * and turn touch back on themselves.
 */
#include <gtest/gtest.h>

#include "board/board_fixture.h"
#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "items/above_of_item.h"
#include "items/game_pool.h"

namespace {

using ItemBase = BoardFixture;

// Each call is made twice: the second set leaves the counter at 1 and the second remove leaves it
// at 0. An item therefore holds at most one count of each kind, and a repeated remove cannot take
// away the count of another item.
TEST_F(ItemBase, CounterPairsAddOneEachAndRemoveHarmlessly) {
  Start({"B"});
  Item& item = *ItemAt(0, 0);
  struct Pair {
    const char* name;
    void (Item::*set)();
    void (Item::*remove)();
    int itemGrid::*counter;
  };
  const Pair pairs[] = {{"drop", &Item::SetDrop, &Item::RemoveDrop, &itemGrid::droppingCount},
                        {"collecting", &Item::SetCollecting, &Item::RemoveCollecting, &itemGrid::collectingCount},
                        {"running", &Item::SetRunning, &Item::RemoveRunning, &itemGrid::runningCount},
                        {"fly", &Item::SetFly, &Item::RemoveFly, &itemGrid::spawnFlyCount}};
  for (const Pair& p : pairs) {
    (item.*p.set)();
    (item.*p.set)();
    EXPECT_EQ(board->*p.counter, 1) << p.name;
    (item.*p.remove)();
    (item.*p.remove)();
    EXPECT_EQ(board->*p.counter, 0) << p.name;
  }
}

TEST_F(ItemBase, AFallSpeedsUpAndSnapsOntoTheCell) {
  Start({"B"});
  Item& item = *ItemAt(0, 0);
  // Half a unit above the cell, with a stray depth of 0.3 that Drop has to clear before the first
  // step.
  item.transform().localPosition = {0.0f, 0.5f, 0.3f};
  item.Drop();
  EXPECT_TRUE(item.dropping);
  EXPECT_EQ(board->droppingCount, 1);
  EXPECT_EQ(item.transform().localPosition.z, 0.0f);
  scene->Step();
  // The first step moves at 16 units a second: 16 / 60 = 0.267, which leaves 0.233. The speed
  // grows only after that move.
  EXPECT_NEAR(item.transform().localPosition.y, 0.5f - 16.0f / 60.0f, 1e-5f);
  scene->Step();  // 0.2333 - 16 x (1 + 1/60) / 60 < 0: lands in this step
  EXPECT_EQ(item.transform().localPosition.y, 0.0f);
  EXPECT_FALSE(item.dropping);
  EXPECT_EQ(board->droppingCount, 0);

  item.transform().localPosition = {};
  item.Drop();
  EXPECT_FALSE(item.dropping) << "an item already on its cell does not fall";
}

TEST_F(ItemBase, ABoxWithoutGroupShakesAndSpendsNoMove) {
  Start({"B G"});
  Item& item = *ItemAt(0, 0);
  // Setting drag stands in for a tap; the next step handles it and clears the flag.
  item.drag = true;
  scene->Step();
  EXPECT_FALSE(item.drag);
  EXPECT_EQ(board->moveLeft, 20);
  ASSERT_NE(item.RootAnim, nullptr);
  EXPECT_EQ(item.RootAnim->currentStateName(), "Shake");
}

TEST_F(ItemBase, DestroyedItemsCountForTheFirstMatchingOpenGoalAndFlyToIt) {
  LevelInfo level = Level({"G G R"});
  // Each goal is an amount, a colour key and a type. Green has key 1, so goals 1 and 2 both want
  // it and goal 0 wants none of these boxes. The board's own list has a fourth entry that stays 0.
  level.Targets = {{1, 0, TARGET_TYPE::ITEM}, {1, 1, TARGET_TYPE::ITEM}, {5, 1, TARGET_TYPE::ITEM}};
  Start(level);
  std::vector<std::pair<int, bool>> updates;
  // Declared after updates, so it is destroyed first, while the vector its callback writes to
  // still exists.
  auto sub = GameController::OnUpdateTarget.Subscribe([&](int k, bool sound) { updates.emplace_back(k, sound); });

  Item& green = *ItemAt(0, 0);
  green.DestroyItem(false);
  // The hit frees the cell and ends the item's life at once, but the goal is lowered only when the
  // flight arrives. Until then collectingCount holds the board.
  EXPECT_FALSE(green.isLive);
  EXPECT_EQ(Cell(0, 0)->item, nullptr);
  EXPECT_TRUE(green.isCollecting);
  EXPECT_EQ(board->collectingCount, 1);
  ASSERT_TRUE(scene->RunUntil([&] { return !green.isCollecting; }, 5.0));
  EXPECT_EQ(board->Targets, (std::vector<int>{1, 0, 5, 0})) << "the first open green goal took it";
  EXPECT_EQ(updates, (std::vector<std::pair<int, bool>>{{1, true}}));
  EXPECT_TRUE(green.isCollected);
  EXPECT_FALSE(GamePool::BoardPool->IsSpawned(green.gameObject())) << "back in the pool after arriving";
  EXPECT_EQ(board->collectingCount, 0);

  Item& second = *ItemAt(0, 1);
  second.DestroyItem(false);
  ASSERT_TRUE(scene->RunUntil([&] { return !second.isCollecting; }, 5.0));
  EXPECT_EQ(board->Targets, (std::vector<int>{1, 0, 4, 0})) << "goal 1 is done, goal 2 takes the next";

  Item& red = *ItemAt(0, 2);
  // Red matches no goal key, so there is no flight and no target update; the two recorded updates
  // are those of the green boxes.
  red.DestroyItem(false);
  red.DestroyItem(false);  // a second hit does nothing
  EXPECT_FALSE(red.isCollecting);
  EXPECT_FALSE(GamePool::BoardPool->IsSpawned(red.gameObject())) << "no goal wants it: back at once";
  EXPECT_EQ(board->Targets, (std::vector<int>{1, 0, 4, 0}));
  EXPECT_EQ(updates.size(), 2u);
}

TEST_F(ItemBase, TheGoalFlightEndsOnItsEndPoint) {
  Start({"B"});
  Item& item = *ItemAt(0, 0);
  bool arrived = false;
  const engine::Vec3 end{3.0f, 6.0f, 0.0f};
  item.MoveCollect(end, [&] { arrived = true; });
  ASSERT_TRUE(scene->RunUntil([&] { return arrived; }, 5.0));
  EXPECT_LE((item.transform().position() - end).xy().Length(), 0.01f);
  EXPECT_EQ(board->collectingCount, 0);
  EXPECT_EQ(item.image->sortingLayerName, "Effect") << "flying items draw above the board";
}

// A plain over-layer for the hit and tap rules.
const engine::TemplateRegistrar kLayer("Prefabs/AboveItem/Test/Layer",
                                       [](engine::GameObject& root) { root.AddComponent<AboveOfItem>(); });

TEST_F(ItemBase, OverLayersTakeHitsOrTapsInTheItemsPlace) {
  // The palette is changed before Start because the board takes its layer templates from it while
  // it is built.
  EditPalette([](BlockConfigInfo& p) { p.ItemsOvers[1].PrefabName = "Test/Layer"; });
  Start({"Bw Gw"});
  ASSERT_NE(Cell(0, 0)->above, nullptr);
  EXPECT_EQ(Cell(0, 0)->above->gameObject().name(), "Waffle");

  // With lockMatched set, the layer is used up by the hit and leaves the cell, while the box under
  // it stays alive.
  Cell(0, 0)->above->lockMatched = true;
  Item& held = *ItemAt(0, 0);
  held.DestroyItem(false);
  EXPECT_TRUE(held.isLive) << "the layer took the hit";
  EXPECT_EQ(Cell(0, 0)->above, nullptr);

  Cell(0, 1)->above->canClickThough = false;
  const int taps = itemGrid::countClick;
  ItemAt(0, 1)->OnPointerClick(engine::PointerEventData{});
  EXPECT_EQ(board->boost, ItemAt(0, 1)) << "a blocked tap only aims boosters";
  EXPECT_EQ(itemGrid::countClick, taps);
}

TEST_F(ItemBase, TapsAreIgnoredWhileTouchIsOffOrTheItemFalls) {
  Start({"B"});
  Item& item = *ItemAt(0, 0);
  const int taps = itemGrid::countClick;
  itemGrid::canTouch = false;
  item.OnPointerClick(engine::PointerEventData{});
  // The switch is static, so it is put back before the next check, which must fail for the falling
  // item alone.
  itemGrid::canTouch = true;
  item.dropping = true;
  item.OnPointerClick(engine::PointerEventData{});
  item.dropping = false;
  EXPECT_EQ(itemGrid::countClick, taps);
  item.OnPointerClick(engine::PointerEventData{});
  EXPECT_EQ(itemGrid::countClick, taps + 1);
}

TEST_F(ItemBase, ReuseStartsClean) {
  Start({"B"});
  Item& item = *ItemAt(0, 0);
  // Leaves the marks of a finished life on the box: dead, collected, due to turn into a rocket and
  // shrunk to nothing. The reference stays valid across StopGame because the pool keeps the
  // object.
  item.isLive = false;
  item.isCollected = true;
  item.next = ITEM_ROW;
  item.transform().localScale = {0, 0, 0};
  GameController::Instance()->StopGame();
  EXPECT_FALSE(GamePool::BoardPool->IsSpawned(item.gameObject()));
  Start({"B"});
  ASSERT_EQ(ItemAt(0, 0), &item) << "the pooled box comes back";
  EXPECT_TRUE(item.isLive);
  EXPECT_FALSE(item.isCollected);
  EXPECT_EQ(item.next, NONE);
  EXPECT_EQ(item.transform().localScale, engine::Vec3::one());
  EXPECT_EQ(item.countClick, -1);
}

}  // namespace
