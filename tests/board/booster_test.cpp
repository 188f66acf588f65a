/*
 * Plays boosters on small drawn boards, both those picked before a level and those armed during
 * it. A test puts stock into the game data, starts the level, arms a booster on the board and taps
 * a cell through the normal click path. It then reads back the stock, the moves left and the items
 * on the cells. Where timing matters, as for the hammer and the tornado, the test steps the scene
 * itself instead of only waiting for the board to settle.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "board/board_fixture.h"
#include "board/test_kinds.h"
#include "engine/game_object.h"
#include "engine/template_registry.h"
#include "engine/transform.h"
#include "items/above_of_item.h"
#include "items/game_pool.h"
#include "items/hammer.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"

namespace {

class Boosters : public BoardFixture {
 protected:
  // Arms an in-level booster, taps the cell with it and lets the board settle.
  bool Fire(BOOSTER_TYPE type, int i, int j) {
    // Armed before the tap, because the tap is what spends it. Stock is left to the test, and the
    // result is false if the cell is empty or the board does not settle in time.
    board->booster = type;
    return TapAndSettle(i, j);
  }
};

TEST_F(Boosters, ThreePreLevelBoostersEachTakeTheirStockAndChangeADifferentBox) {
  GameData& data = *GameData::Instance();
  // Two of each, so that a correct start leaves exactly one and a double charge would show as
  // zero.
  data.SetNumberOfBeginRocket(2);
  data.SetNumberOfBombBreaker(2);
  data.SetNumberOfRainBowBreaker(2);
  // Exactly three movable boxes: a second pick of a changed box would show.
  board->UseStartBoosters = {true, true, true};
  Start({"B G Y"});
  EXPECT_EQ(data.NumberOfBeginRocket(), 1);
  EXPECT_EQ(data.NumberOfBombBreaker(), 1);
  EXPECT_EQ(data.NumberOfRainBowBreaker(), 1);
  EXPECT_EQ(board->UseStartBoosters, (std::vector<bool>{false, false, false}));
  int rockets = 0, bombs = 0, discs = 0;
  for (int j = 0; j < 3; ++j) {
    const ITEM_TYPE t = ItemAt(0, j)->type;
    // The rocket may come out in either direction, so both types count as one. Three counts of 1
    // on three cells mean that no box was changed twice.
    rockets += t == ITEM_ROW || t == ITEM_COLUMN;
    bombs += t == ITEM_BOMB;
    discs += IsDiscType(t);
  }
  EXPECT_EQ(rockets, 1);
  EXPECT_EQ(bombs, 1);
  EXPECT_EQ(discs, 1);
  EXPECT_EQ(board->moveLeft, 20) << "pre-level boosters cost no move";
}

TEST_F(Boosters, EveryInLevelBoosterSpendsItsStockAndAMove) {
  GameData& data = *GameData::Instance();
  data.SetNumberOfSingleBreaker(1);
  // The level has a single move, so the booster takes it from 1 to 0. The fixture's score goal is
  // out of reach, so the level ends for lack of moves and not with a win.
  Start({"B G Y",
         "G Y Y"},
        1);
  ASSERT_TRUE(Fire(BOOSTER_TYPE::SINGLE_BREAKER, 0, 1));
  EXPECT_EQ(data.NumberOfSingleBreaker(), 0);
  EXPECT_EQ(board->booster, BOOSTER_TYPE::NONE);
  EXPECT_EQ(board->moveLeft, 0);
  EXPECT_TRUE(mProject::CanvasManager::IsSpecificUIShown(GlobalInfo::UIOutOfMovePopup))
      << "the last move went on the booster";
}

TEST_F(Boosters, WithoutStockAnArmedBoosterDoesNothing) {
  // The tapped green has a green neighbour, so an ordinary tap could match them. The unchanged box
  // and move count show that the tap does not fall back to a normal move.
  Start({"B G G"});
  const Item* box = ItemAt(0, 1);
  ASSERT_TRUE(Fire(BOOSTER_TYPE::ROW_BREAKER, 0, 1));
  EXPECT_EQ(ItemAt(0, 1), box);
  EXPECT_EQ(board->moveLeft, 20);
}

TEST_F(Boosters, TheHammerStrikesOnItsHitAndSwingsMirroredFromColumnSix) {
  // Counting blockers under the targets show the strike: a group member's hit.
  EditPalette([](BlockConfigInfo& p) { UseTestKind(p, COOKIES1, "Counting", false, true); });
  // One for each column tried below.
  GameData::Instance()->SetNumberOfSingleBreaker(2);
  Start({"B G Y P R G Y B",
         "G Y P R G @28 @28 B",
         "G Y P R G Y B B"});
  // Columns 5 and 6 lie on either side of the change: the hammer's x scale is 1 up to column 5 and
  // -1 from column 6.
  for (const int j : {5, 6}) {
    SCOPED_TRACE(j);
    const auto* below = dynamic_cast<const TestCounting*>(ItemAt(1, j));
    ASSERT_NE(below, nullptr);
    board->booster = BOOSTER_TYPE::SINGLE_BREAKER;
    ASSERT_TRUE(Tap(0, j));
    // The tap takes effect in the next frame, so the hammer is looked up only after this step.
    scene->Step();
    const Hammer* hammer = scene->FindObjectOfType<Hammer>();
    ASSERT_NE(hammer, nullptr);
    EXPECT_EQ(hammer->transform().localScale.x, j >= 6 ? -1.0f : 1.0f);
    EXPECT_EQ(below->hits, 0) << "the strike waits for the swing";
    // The board has to count as busy during the swing, otherwise Settle could return before the
    // strike.
    EXPECT_FALSE(board->IsSettled());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(below->hits, 1);
    // The hammer may outlast the settling. It has to be gone before the next column, or the search
    // there could find this one.
    EXPECT_TRUE(scene->RunUntil([&] { return scene->FindObjectOfType<Hammer>() == nullptr; }, 2.0))
        << "back in the pool once its swing ends";
  }
}

TEST_F(Boosters, TheHammerOnATapBlockingLayerRemovesOnlyTheLayer) {
  // Row 1 of the overlays is the one that the w suffix asks for.
  EditPalette([](BlockConfigInfo& p) { p.ItemsOvers[1].PrefabName = "Test/Over"; });
  engine::TemplateRegistry::Register("Prefabs/AboveItem/Test/Over",
                                     [](engine::GameObject& root) { root.AddComponent<AboveOfItem>(); });
  GameData::Instance()->SetNumberOfSingleBreaker(1);
  Start({"Bw G",
         "G G"});
  // The layer is created by Start, so it can be made to hold taps only now.
  Cell(0, 0)->above->canClickThough = false;
  const Item* covered = ItemAt(0, 0);
  ASSERT_TRUE(Fire(BOOSTER_TYPE::SINGLE_BREAKER, 0, 0));
  EXPECT_EQ(Cell(0, 0)->above, nullptr);
  // The strike is used up by the layer; the box underneath must be the very same item.
  EXPECT_EQ(ItemAt(0, 0), covered);
  EXPECT_EQ(board->moveLeft, 19);
}

TEST_F(Boosters, TheTornadoSweepsTheWholeRowLeftToRightSkippingHoles) {
  GameData::Instance()->SetNumOfRowBreaker(1);
  Start({"B # G Y",
         "G Y B G",
         "Y B G G"});
  // Items are remembered by pointer, because their cells may be refilled while the sweep goes on.
  std::map<int, Item*> before = {{0, ItemAt(0, 0)}, {2, ItemAt(0, 2)}, {3, ItemAt(0, 3)}};
  std::map<int, double> goneAt;
  board->booster = BOOSTER_TYPE::ROW_BREAKER;
  ASSERT_TRUE(Tap(0, 3));  // any cell of the row: the sweep runs from its first cell
  const double start = scene->time().time;
  // At 60 frames a second this is two seconds. Each item's time is noted once, in the first frame
  // that finds it no longer live.
  for (int frame = 0; frame < 120; ++frame) {
    scene->Step();
    for (const auto& [j, item] : before)
      if (!goneAt.count(j) && !item->isLive) goneAt[j] = scene->time().time - start;
  }
  ASSERT_EQ(goneAt.size(), 3u);
  const double frame = 1.0 / 60.0;
  // Columns 0 and 2 are two steps of 0.08 s apart, so 0.16 s; skipping the hole without a wait
  // would give 0.08 s. Removal is seen only on whole frames, hence the tolerance of 1.5 frames,
  // 0.025 s.
  EXPECT_NEAR(goneAt[2] - goneAt[0], 2 * 0.08, 1.5 * frame) << "the hole takes its turn too";
  EXPECT_NEAR(goneAt[3] - goneAt[2], 0.08, 1.5 * frame);
  EXPECT_EQ(board->moveLeft, 19);
}

TEST_F(Boosters, TheBoulderFiresAPowerUpWhenItReachesIt) {
  EditPalette([](BlockConfigInfo& p) { UseTestKind(p, COOKIES1, "Obstacle", false, false); });
  GameData::Instance()->SetNumOfColumnBreaker(1);
  // The boulder runs down column 0 and meets the rocket at (1, 0). The obstacle at (1, 2) is
  // outside that column, so its removal can only come from the rocket.
  Start({"B G Y",
         "@34 Y @28",
         "G B B"});
  const Item* beside = ItemAt(1, 2);  // on the rocket's row, off the boulder's column
  ASSERT_TRUE(Fire(BOOSTER_TYPE::COLUMN_BREAKER, 0, 0));
  EXPECT_FALSE(beside->gameObject().activeInHierarchy()) << "the row rocket fired across";
  EXPECT_EQ(board->moveLeft, 19);
}

TEST_F(Boosters, TheResetBoosterOnABoardWithoutBoxesMovesNothing) {
  GameData::Instance()->SetNumberOfResetBreaker(1);
  // Two power-ups and no coloured box, so there is nothing to rearrange. The booster still costs
  // its move.
  Start({"@34 @33"});
  const std::vector<std::string> picture = Picture();
  ASSERT_TRUE(Fire(BOOSTER_TYPE::RESET_BREAKER, 0, 0));
  EXPECT_EQ(Picture(), picture);
  EXPECT_EQ(board->moveLeft, 19);
}

}  // namespace
