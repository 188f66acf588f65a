// Over-layers (waffle, web, spider), layered ice, ice cubes and coloured ice
// on real boards with the shipped item table and templates.
#include <gtest/gtest.h>

#include "board/board_fixture.h"
#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/recording_audio_backend.h"
#include "items/above_of_item.h"
#include "items/game_pool.h"

namespace {

class LayerBlockers : public BoardFixture {
 protected:
  int Plays(const char* clip) const { return scene->Service<engine::Audio>().recording()->CountPlays(clip); }
  // A blast hit on the cell's item as a new tap would deliver it.
  void Blast(int i, int j) {
    ++itemGrid::countClick;
    ItemAt(i, j)->DestroyItem(false);
  }
};

TEST_F(LayerBlockers, AWaffleTouchedTwiceByOneGroupBreaksOnce) {
  // The blue group touches the waffle at (2, 0) from above and from the right.
  Start(WithGoals({"G R Gw", "B B R", "Yw B R"}, {{2, 0, TARGET_TYPE::WAFFLE}}));
  ASSERT_TRUE(TapAndSettle(1, 0));
  EXPECT_EQ(Cell(2, 0)->above, nullptr);
  EXPECT_NE(Cell(0, 2)->above, nullptr) << "the other waffle is not next to the group";
  EXPECT_EQ(Remaining(0), 1);
  EXPECT_EQ(Plays("BubblePop"), 1);
}

TEST_F(LayerBlockers, TwoWafflesBrokenInOneFrameMakeOneSound) {
  Start(WithGoals({"Bw Gw", "R Y"}, {{2, 0, TARGET_TYPE::WAFFLE}}));
  Blast(0, 0);
  Blast(0, 1);
  EXPECT_EQ(Remaining(0), 0);
  EXPECT_EQ(Plays("BubblePop"), 1);
}

TEST_F(LayerBlockers, ALeafSurvivesTheTapThatMadeIt) {
  Start(WithGoals({"B G", "R Y"}, {{1, 0, TARGET_TYPE::LEAF}}));
  // A leaf grows over (0, 0) during a tap, stamped with it.
  ++itemGrid::countClick;
  engine::GameObject* o = GamePool::BoardPool->Spawn("Prefabs/AboveItem/Leaf", &Cell(0, 0)->gameObject());
  ASSERT_NE(o, nullptr);
  AboveOfItem* leaf = o->GetComponent<AboveOfItem>();
  leaf->node = Cell(0, 0);
  leaf->currentClick = itemGrid::countClick;
  Cell(0, 0)->above = leaf;
  ItemAt(0, 0)->DestroyItem(false);  // a blast later in the same tap
  EXPECT_EQ(Cell(0, 0)->above, leaf);
  EXPECT_EQ(Remaining(0), 1);
  ASSERT_TRUE(Settle());
  Blast(0, 0);
  EXPECT_EQ(Cell(0, 0)->above, nullptr) << "the next tap breaks it";
  EXPECT_EQ(Remaining(0), 0);
  EXPECT_EQ(Plays("BeanPopulate"), 1);
}

TEST_F(LayerBlockers, ASpiderWaitsForTheWebNextToItThenFallsOffTheBoard) {
  Start(WithGoals({"B B G", "Rs Px Y", "G Y G"}, {{1, 0, TARGET_TYPE::Spider}, {1, 0, TARGET_TYPE::SpiderWeb}}));
  AboveOfItem* spider = Cell(1, 0)->above;
  ASSERT_NE(spider, nullptr);
  EXPECT_FALSE(ItemAt(1, 0)->Moveable()) << "the spider holds its box";

  Blast(1, 0);
  EXPECT_EQ(Cell(1, 0)->above, spider) << "guarded by the web at (1, 1)";
  EXPECT_EQ(ItemAt(1, 0)->type, REDBOX) << "the hit went to the spider, not the box";

  // The blue group hits the spider first (still guarded) and then the web.
  ASSERT_TRUE(TapAndSettle(0, 0));
  EXPECT_EQ(Cell(1, 1)->above, nullptr);
  EXPECT_EQ(Cell(1, 0)->above, spider);
  EXPECT_EQ(Remaining(1), 0);

  Blast(1, 0);
  EXPECT_EQ(Cell(1, 0)->above, nullptr);
  EXPECT_EQ(ItemAt(1, 0)->type, REDBOX) << "the box it held stays";
  EXPECT_EQ(Remaining(0), 0);
  EXPECT_TRUE(spider->gameObject().activeInHierarchy()) << "it falls first";
  scene->RunFor(3.0);
  EXPECT_FALSE(spider->gameObject().activeInHierarchy()) << "back in the pool once off the board";
}

TEST_F(LayerBlockers, ThreeLayerIceStepsDownOneLayerPerHitInItsCell) {
  Start(WithGoals({"@BREAKABLE_LAYER3 G", "B Y"}, {{3, 0, TARGET_TYPE::BREAKABLE}}));
  const ITEM_TYPE after[] = {BREAKABLE_LAYER2, BREAKABLE};
  for (ITEM_TYPE expected : after) {
    Item* before = ItemAt(0, 0);
    Blast(0, 0);
    ASSERT_NE(ItemAt(0, 0), nullptr);
    EXPECT_EQ(ItemAt(0, 0)->type, expected);
    EXPECT_NE(ItemAt(0, 0), before) << "a fresh block in the same cell";
    EXPECT_EQ(ItemAt(0, 0)->HitPoints(), expected == BREAKABLE ? 1 : 2);
    ASSERT_TRUE(Settle());
  }
  Blast(0, 0);
  ASSERT_TRUE(Settle());
  EXPECT_NE(ItemAt(0, 0), nullptr);
  EXPECT_TRUE(ItemAt(0, 0)->isNormal) << "a box fell into the emptied cell";
  EXPECT_EQ(Remaining(0), 0) << "every layer counted";
}

TEST_F(LayerBlockers, LayeredIceTakesEveryNeighbourHitOfATap) {
  // No tap stamp: two members of the group next to it take two layers.
  Start({"B @BREAKABLE_LAYER3", "B B", "G Y"});
  ASSERT_TRUE(TapAndSettle(0, 0));
  ASSERT_NE(ItemAt(0, 1), nullptr);
  EXPECT_EQ(ItemAt(0, 1)->type, BREAKABLE);
}

TEST_F(LayerBlockers, AnIceCubeLosesOneHitPointPerTapAndLeavesAtTheBottomAtItsLast) {
  // Above the bottom row: hits only.
  Start({"@IceCube G", "R Y"});
  Item* cube = ItemAt(0, 0);
  EXPECT_EQ(cube->HitPoints(), 2);
  Blast(0, 0);
  EXPECT_EQ(cube->HitPoints(), 1);
  cube->OnDestroyNeighbor(0);
  EXPECT_EQ(cube->HitPoints(), 1) << "a second hit in the same tap";
  Blast(0, 0);
  Blast(0, 0);
  EXPECT_EQ(cube->HitPoints(), 0) << "hits at 0 change nothing";
  EXPECT_EQ(ItemAt(0, 0), cube) << "hits never destroy it";
}

TEST_F(LayerBlockers, AnIceCubeInTheBottomRowIsCollectedOnceOneHitPointIsLeft) {
  Start(WithGoals({"G G Y", "B B R", "@IceCube B R"}, {{1, 0, TARGET_TYPE::COLLECTIBLE}}));
  // A tap away from the cube: the fall pass after it finds the cube at the
  // bottom with two hit points, leaves it and lets the board settle.
  ASSERT_TRUE(TapAndSettle(0, 0));
  EXPECT_EQ(ItemAt(2, 0)->type, IceCube) << "two hit points: it stays";
  EXPECT_EQ(Remaining(0), 1);
  // The blue group touches the cube from above and from the right: one hit.
  ASSERT_TRUE(TapAndSettle(1, 0));
  EXPECT_EQ(Remaining(0), 0);
}

TEST_F(LayerBlockers, ColouredIceCountsOnlyForItsOwnColour) {
  struct Case {
    const char* name;
    const char* ice;
    int remaining;
  } cases[] = {{"same colour", "@ICEBLUE", 0}, {"another colour", "@ICEGREEN", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(WithGoals({std::string(c.ice) + " G", "R Y"}, {{1, 0, TARGET_TYPE::ICECOLOR}}));
    Blast(0, 0);
    EXPECT_EQ(Remaining(0), c.remaining) << "counted on the spot, no flight";
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(ItemAt(0, 0) == nullptr || ItemAt(0, 0)->isNormal) << "the ice left the board";
    EXPECT_EQ(Plays("ice"), 1);
    GameController::Instance()->StopGame();
    scene->Service<engine::Audio>().recording()->ClearLog();
  }
}

}  // namespace
