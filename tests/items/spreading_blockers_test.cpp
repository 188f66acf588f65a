#include <gtest/gtest.h>

#include "board/board_fixture.h"
#include "board/tile.h"
#include "engine/game_object.h"
#include "items/fire_hydrant_item.h"

namespace {

class Spreading : public BoardFixture {
 protected:
  // Runs until the board's sweeps and flights have ended (before the fall pass fills the holes).
  void RunUntilStill() {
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

}  // namespace
