// Multi-hit obstacles, the candle and its ghost, and the 2 x 2 items on real
// boards with the shipped item table and templates.
#include <gtest/gtest.h>

#include "board/board_fixture.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "items/big_item.h"

namespace {

class HitPointBlockers : public BoardFixture {
 protected:
  // A blast hit on the cell's item, in a new tap or in the last one.
  void Blast(int i, int j, bool newTap = true) {
    if (newTap) ++itemGrid::countClick;
    ASSERT_NE(ItemAt(i, j), nullptr) << "nothing at " << i << "," << j;
    ItemAt(i, j)->DestroyItem(false);
  }
  bool Holds(int i, int j, ITEM_TYPE type) const { return ItemAt(i, j) != nullptr && ItemAt(i, j)->type == type; }
};

TEST_F(HitPointBlockers, ACookieLosesOneBitePerTapToItsNeighboursAndOnePerBlast) {
  // The blue group touches the cookie from the left and from below.
  Start(WithGoals({"B @COOKIES1 G", "B B Y", "G Y R"}, {{1, 0, TARGET_TYPE::COOKIES}}));
  Item* cookie = ItemAt(0, 1);
  ASSERT_TRUE(TapAndSettle(0, 0));
  EXPECT_EQ(cookie->HitPoints(), 2) << "one bite for the tap";
  Blast(0, 1, false);
  EXPECT_EQ(cookie->HitPoints(), 1) << "a rocket in the same tap takes one more";
  cookie->OnDestroyNeighbor(0);
  EXPECT_EQ(cookie->HitPoints(), 1) << "no second neighbour bite in that tap";
  Blast(0, 1);
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(Holds(0, 1, COOKIES1));
  EXPECT_EQ(Remaining(0), 0);
}

TEST_F(HitPointBlockers, BambooNextToTwoMembersOfAGroupBreaksInThatTap) {
  Start(WithGoals({"B @Bamboo1 G", "B B Y", "G Y R"}, {{1, 0, TARGET_TYPE::Bamboo}}));
  Item* bamboo = ItemAt(0, 1);
  EXPECT_EQ(bamboo->HitPoints(), 2);
  ASSERT_TRUE(TapAndSettle(0, 0));
  EXPECT_FALSE(Holds(0, 1, Bamboo1));
  EXPECT_EQ(Remaining(0), 0);
}

TEST_F(HitPointBlockers, ALightGlobeTouchedTwiceByOneGroupOnlyLightsUp) {
  Start(WithGoals({"B @GLOBAL_LIGHT G", "B B Y", "G Y R"}, {{1, 0, TARGET_TYPE::GLOBAL_LIGHT}}));
  Item* globe = ItemAt(0, 1);
  ASSERT_TRUE(TapAndSettle(0, 0));
  EXPECT_EQ(ItemAt(0, 1), globe);
  EXPECT_EQ(globe->HitPoints(), 1);
  EXPECT_EQ(Remaining(0), 1);
}

TEST_F(HitPointBlockers, ALightGlobeLightsUpThenSmashesCountingOnce) {
  Start(WithGoals({"@GLOBAL_LIGHT G", "R Y"}, {{2, 0, TARGET_TYPE::GLOBAL_LIGHT}}));
  Item* globe = ItemAt(0, 0);
  Blast(0, 0);
  EXPECT_EQ(ItemAt(0, 0), globe);
  EXPECT_EQ(globe->HitPoints(), 1) << "lit";
  EXPECT_EQ(globe->image->sprite, "global_light_on");
  Blast(0, 0);
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(Holds(0, 0, GLOBAL_LIGHT));
  EXPECT_EQ(Remaining(0), 1) << "one globe, one count";
}

TEST_F(HitPointBlockers, AGhostLandingOnACandleLightsItAndTheCandleBreaksOnItsNextHit) {
  // The blue pair goes; the ghost falls into its cell, onto the candle.
  Start(WithGoals({"@Item_Ghost G", "B B", "@Item_Candle R"}, {{1, 0, TARGET_TYPE::Item_Candle}}));
  ASSERT_TRUE(TapAndSettle(1, 0));
  EXPECT_FALSE(Holds(0, 0, Item_Ghost));
  EXPECT_FALSE(Holds(1, 0, Item_Ghost)) << "the ghost left the board";
  ASSERT_TRUE(Holds(2, 0, Item_Candle));
  EXPECT_EQ(ItemAt(2, 0)->HitPoints(), 1) << "lit";
  Blast(2, 0);
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(Holds(2, 0, Item_Candle));
  EXPECT_EQ(Remaining(0), 0);
}

TEST_F(HitPointBlockers, ALitCandleBreaksWhenAGroupBesideItGoes) {
  // The blue pair lets the ghost down onto the candle; the green pair beside
  // the lit candle then takes it.
  Start(WithGoals({"@Item_Ghost Y R", "B B R", "@Item_Candle G G", "Y P Y"}, {{1, 0, TARGET_TYPE::Item_Candle}}));
  ASSERT_TRUE(TapAndSettle(1, 0));
  ASSERT_TRUE(Holds(2, 0, Item_Candle));
  ASSERT_EQ(ItemAt(2, 0)->HitPoints(), 1) << "lit";
  ASSERT_TRUE(Holds(2, 1, GREENBOX) && Holds(2, 2, GREENBOX));
  ASSERT_TRUE(TapAndSettle(2, 1));
  EXPECT_FALSE(Holds(2, 0, Item_Candle)) << "a group beside a lit candle breaks it";
  EXPECT_EQ(Remaining(0), 0);
}

TEST_F(HitPointBlockers, AGhostOutlivesABlastAndStillLightsItsCandle) {
  // The rocket's line crosses the ghost and the unlit candle; the ghost then
  // drops into the rocket's cell, onto the candle.
  Start(WithGoals({"@Item_Ghost G", "@32 Y", "@Item_Candle R"}, {{1, 0, TARGET_TYPE::Item_Candle}}));
  ASSERT_TRUE(TapAndSettle(1, 0));
  ASSERT_TRUE(Holds(2, 0, Item_Candle));
  EXPECT_EQ(ItemAt(2, 0)->HitPoints(), 1) << "lit by the ghost the blast passed by";
  EXPECT_FALSE(Holds(0, 0, Item_Ghost) || Holds(1, 0, Item_Ghost)) << "the ghost left once it lit the candle";
}

TEST_F(HitPointBlockers, AnUnlitCandleIgnoresHits) {
  Start(WithGoals({"@Item_Candle G", "R Y"}, {{1, 0, TARGET_TYPE::Item_Candle}}));
  Item* candle = ItemAt(0, 0);
  Blast(0, 0);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(ItemAt(0, 0), candle);
  EXPECT_EQ(Remaining(0), 1);
}

TEST_F(HitPointBlockers, ACandyJarTakesOneHitPerTapHoweverManyOfItsCellsAreHit) {
  Start(WithGoals({"@CANDY @BLANK G", "@BLANK @BLANK Y", "R G B"}, {{1, 0, TARGET_TYPE::CANDY}}));
  scene->Step();  // the jar links its fillers on its first update
  Item* jar = ItemAt(0, 0);
  for (int hitsLeft = 2; hitsLeft >= 1; --hitsLeft) {
    Blast(0, 1);
    Blast(1, 0, false);  // a rocket crossing a second cell in the same tap
    Blast(1, 1, false);
    EXPECT_EQ(jar->HitPoints(), hitsLeft);
    EXPECT_EQ(Remaining(0), 1);
  }
  Blast(0, 0);
  EXPECT_EQ(Remaining(0), 0) << "counted by the jar itself, at once";
  ASSERT_TRUE(Settle());
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) EXPECT_TRUE(ItemAt(i, j) == nullptr || ItemAt(i, j)->isNormal) << i << "," << j;
}

TEST_F(HitPointBlockers, AMilkCrateBreaksABottlePerHitAndCountsTwoWhenItGoes) {
  // Two MILK goals: every count lowers both.
  Start(WithGoals({"@MILK @BLANK G", "@BLANK @BLANK Y", "R G B"},
                  {{100, 0, TARGET_TYPE::MILK}, {100, 0, TARGET_TYPE::MILK}}));
  scene->Step();
  Item* crate = ItemAt(0, 0);
  const int bottles = crate->HitPoints();
  ASSERT_GT(bottles, 1);
  Blast(0, 1);
  Blast(1, 1, false);  // two cells in one tap: two bottles
  EXPECT_EQ(crate->HitPoints(), bottles - 2);
  for (int k = 2; k < bottles; ++k) Blast(0, 0);
  EXPECT_EQ(crate->HitPoints(), 0);
  EXPECT_TRUE(Holds(0, 0, MILK)) << "n bottles, n + 1 hits";
  Blast(1, 0);
  EXPECT_FALSE(Holds(0, 0, MILK));
  EXPECT_EQ(Remaining(0), 100 - bottles - 2);
  EXPECT_EQ(Remaining(1), 100 - bottles - 2);
  ASSERT_TRUE(Settle());
}

TEST_F(HitPointBlockers, ABookshelfDropsABookPerNeighbourHitAndCountsOneMoreWhenItGoes) {
  // The blue pair below touches the shelf's two lower cells: two books a tap.
  Start(WithGoals({"@Bookshelf @BLANK G", "@BLANK @BLANK Y", "B B R", "G Y G"}, {{100, 0, TARGET_TYPE::Bookshelf}}));
  scene->Step();
  Item* shelf = ItemAt(0, 0);
  const int books = shelf->HitPoints();
  ASSERT_GE(books, 2);
  ASSERT_TRUE(TapAndSettle(2, 0));
  EXPECT_EQ(shelf->HitPoints(), books - 2);
  EXPECT_EQ(Remaining(0), 98);
  while (Holds(0, 0, Bookshelf)) Blast(0, 0);
  EXPECT_EQ(Remaining(0), 100 - books - 1);
  ASSERT_TRUE(Settle());
}

TEST_F(HitPointBlockers, ATennisBallFallsAsABlockAndIsCollectedAtTheBottom) {
  Start(WithGoals({"@ITEM_BIGTENNIS @BLANK", "@BLANK @BLANK", ". .", ". ."}, {{1, 0, TARGET_TYPE::COLLECTIBLE}}));
  auto* ball = dynamic_cast<BigItem*>(ItemAt(0, 0));
  ASSERT_NE(ball, nullptr);
  Blast(0, 0);
  Blast(1, 1);
  EXPECT_EQ(ItemAt(0, 0), ball) << "blasts pass it by";
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Remaining(0), 0);
  for (const Node* n : board->nodes) {
    ASSERT_NE(n->item, nullptr) << "refilled at " << n->i << "," << n->j;
    EXPECT_TRUE(n->item->isNormal) << "the block left whole, at " << n->i << "," << n->j;
  }
}

TEST_F(HitPointBlockers, AnAcornFallsPastBlastsAndCountsOnlyForItsOwnCollectibleGoalAtTheBottom) {
  // Two collectible goals: the tennis ball's key (0) and the acorn's (3).
  Start(WithGoals({"@COLLECTIBLE_1 Y", "B G", "B R"},
                  {{1, 0, TARGET_TYPE::COLLECTIBLE}, {1, 3, TARGET_TYPE::COLLECTIBLE}}));
  Item* acorn = ItemAt(0, 0);
  ASSERT_NE(acorn, nullptr);
  Blast(0, 0);
  EXPECT_EQ(ItemAt(0, 0), acorn) << "blasts pass it by";
  ASSERT_TRUE(TapAndSettle(1, 0));
  EXPECT_EQ(Remaining(0), 1) << "the tennis ball goal is not the acorn's";
  EXPECT_EQ(Remaining(1), 0);
  EXPECT_NE(ItemAt(2, 0), acorn) << "it left through the bottom row";
}

}  // namespace
