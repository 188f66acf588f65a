/*
 * Plays small boards to the end of a level through the real controller, pools and menus, and
 * checks what the player is left with. A test writes the board as rows of tokens, adds goals and a
 * move limit, starts the level, taps and lets the scene run until the board settles. It then reads
 * the counters, the score, the saved data and the screen on show. The finishing show, skipping it,
 * the offer of more moves and the losing path are covered first, then the goal counters and the
 * shields that stand between a hit and an item. Tests that run several cases stop the game after
 * each one, because a level that is still running makes the next start do nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_fixture.h"
#include "board/test_kinds.h"
#include "common/configuration.h"
#include "engine/event.h"
#include "items/cage.h"
#include "items/game_pool.h"
#include "level_screens/out_of_move_popup.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"

namespace {

using mProject::CanvasManager;

class LevelEnd : public BoardFixture {
 protected:
  // Goals keep their order, so the goal listed first is read back as board->Targets[0]. Each entry
  // starts with the amount to collect; for an ITEM goal the second number is the colour, and 0 is
  // blue, so {3, 0, ITEM} asks for three blue boxes.
  static LevelInfo WithGoals(const std::vector<std::string>& rows, int moves, std::vector<ItemTargetInfo> goals) {
    LevelInfo level = Level(rows, moves);
    level.Targets = std::move(goals);
    return level;
  }
  static bool Shown(const char* screen) { return CanvasManager::IsSpecificUIShown(screen) != nullptr; }
  int PowerUpsOnBoard() const {
    std::vector<Item*> all;
    board->GetAllSpecialItems(all);
    return static_cast<int>(all.size());
  }
};

// 3 x 4, no two touching boxes of one colour but the blue run on the top row.
const std::vector<std::string> kBlueRun = {"B B B G",
                                           "G Y P R",
                                           "Y P R G"};

TEST_F(LevelEnd, GoalsMetWithMovesLeftTurnEachMoveIntoARocketAndFireEveryPowerUp) {
  // The three blues meet the goal of 3 with one tap, which leaves 4 of the 5 moves for the show.
  Start(WithGoals(kBlueRun, 5, {{3, 0, TARGET_TYPE::ITEM}}));
  int moveChanges = 0;
  const engine::Subscription moves = GameController::OnNumMoveChanged.Subscribe([&] { ++moveChanges; });
  int counted = 0;
  const engine::Subscription goals = GameController::OnUpdateTarget.Subscribe([&](int, bool) { ++counted; });

  ASSERT_TRUE(TapAndSettle(0, 0));
  EXPECT_EQ(counted, 3) << "each blue counted once, on arrival";
  EXPECT_EQ(board->Targets[0], 0);
  EXPECT_TRUE(board->isWined);
  EXPECT_EQ(moveChanges, 1 + 4) << "the tap, then one per move turned into a rocket";
  EXPECT_EQ(board->moveLeft, 0);
  EXPECT_EQ(PowerUpsOnBoard(), 0) << "every rocket fired";
  // The group alone is worth 3 x 2 = 6 points, so a score above 6 can only come from the show.
  EXPECT_GT(board->Score(), 3 * 2) << "the rockets' blasts score on top of the group";
  EXPECT_TRUE(Shown(GlobalInfo::UIWinPopup));
  EXPECT_FALSE(Shown(GlobalInfo::UICompletePopup)) << "the banner closes before the show goes on";
}

// More moves left than the scene's own reserve covers: the level start sizes
// the show's rockets, their beams and score pops from the move limit.
TEST_F(LevelEnd, AFinishingShowOfManyMovesBuildsNothingInThePools) {
  // The tap spends one of 60 moves and leaves 59, more than the 6 x 8 = 48 cells of the board.
  Start(WithGoals({"B B B G Y P R G",
                   "Y P R G Y P R G",
                   "P R G Y P R G Y",
                   "R G Y P R G Y P",
                   "G Y P R G Y P R",
                   "Y P R G Y P R G"},
                  60, {{3, 0, TARGET_TYPE::ITEM}}));
  // Read after Start, so that what the level start builds in advance is left out and only objects
  // built during play show up as a difference.
  const std::size_t board0 = GamePool::BoardPool->spawnBuilds();
  const std::size_t effects0 = GamePool::EffectPool->spawnBuilds();
  ASSERT_TRUE(TapAndSettle(0, 0));
  ASSERT_TRUE(Shown(GlobalInfo::UIWinPopup));
  // Guards the two checks below: a show that never fired would build nothing either, and they
  // would pass for the wrong reason. The group brings only 6 of the 120 points.
  EXPECT_GT(board->Score(), 40 * 3) << "the show fired its rockets";
  EXPECT_EQ(GamePool::BoardPool->spawnBuilds(), board0) << GamePool::BoardPool->DescribeSpawnBuilds();
  EXPECT_EQ(GamePool::EffectPool->spawnBuilds(), effects0) << GamePool::EffectPool->DescribeSpawnBuilds();
}

TEST_F(LevelEnd, GoalsMetWithTheLastMoveOnlyFireThePowerUpsOnTheBoard) {
  Start(WithGoals({"B B @32 G",
                   "G Y P R",
                   "Y P R G"},
                  1, {{2, 0, TARGET_TYPE::ITEM}}));
  int moveChanges = 0;
  const engine::Subscription moves = GameController::OnNumMoveChanged.Subscribe([&] { ++moveChanges; });
  ASSERT_TRUE(TapAndSettle(0, 0));
  EXPECT_EQ(moveChanges, 1) << "no move left to turn into a rocket";
  EXPECT_EQ(PowerUpsOnBoard(), 0) << "the column rocket fired";
  // Two blues at 2 points make 4; anything above that comes from the rocket.
  EXPECT_GT(board->Score(), 2 * 2);
  EXPECT_TRUE(Shown(GlobalInfo::UIWinPopup));
  EXPECT_FALSE(Shown(GlobalInfo::UIOutOfMovePopup)) << "a win with the last move is a win";
}

TEST_F(LevelEnd, SkippingTheShowScoresARowOfItemsPerMoveAndPowerUpLeft) {
  // 4 moves left and 2 power-ups on a board 9 columns wide: (4 + 2) x 9 x 10.
  Start(WithGoals({"B B @32 G Y P R G @33",
                   "G Y P R G Y P R G"},
                  5, {{2, 0, TARGET_TYPE::ITEM}}));
  bool offered = false;
  int movesAtOffer = -1, powerUpsAtOffer = -1;
  // Notes the counts inside the event, because the show may already have taken a move by the time
  // RunUntil returns to the test.
  const engine::Subscription skip = GameController::OnShowSkillFinish.Subscribe([&](bool show) {
    offered = show;
    if (show) movesAtOffer = board->moveLeft, powerUpsAtOffer = PowerUpsOnBoard();
  });
  // A plain tap, since settling here would play the whole show before it could be skipped.
  ASSERT_TRUE(Tap(0, 0));
  ASSERT_TRUE(scene->RunUntil([&] { return offered; }, 30.0));
  ASSERT_EQ(movesAtOffer, 4);
  ASSERT_EQ(powerUpsAtOffer, 2);
  // The player's press comes a frame later, while the first move flies to its box.
  ASSERT_EQ(board->moveLeft, 3);
  // Taken just before the skip, so the difference holds the skip's points alone and not those of
  // the tapped group.
  const int before = board->Score();
  board->SetSkipFinish();
  // The move in flight is still paid for: moveLeft is 3, yet 540 = (4 + 2) x 9 x 10 counts four
  // moves. Counting three would give 450.
  EXPECT_EQ(board->Score(), before + 540);
  EXPECT_FALSE(offered);
  // A second skip, during the finish banner, cuts the banner short.
  scene->RunFor(1.0);
  ASSERT_TRUE(Shown(GlobalInfo::UIStartAnimFinshPopup));
  const double skippedAt = scene->time().time;
  board->SetSkipFinish();
  ASSERT_TRUE(Settle());
  EXPECT_LT(scene->time().time - skippedAt, 1.0) << "the banner closed at once";
  EXPECT_TRUE(Shown(GlobalInfo::UIWinPopup));
  EXPECT_EQ(PowerUpsOnBoard(), 2) << "skipped power-ups do not fire, and the flying move makes none";
  // The saved score equals the score right after the first skip, so neither the flying move nor
  // the second skip may add points.
  EXPECT_EQ(GameData::Instance()->Data.Levels[0].Score, before + 540);
}

TEST_F(LevelEnd, ABoardAtRestWithNoMovesLeftEndsEvenWhenNoFallPassChecksIt) {
  // The last chain can end on a path that runs no end check (a flight that
  // lands after the last fall pass): at rest, the board checks it itself.
  Start({"B B G",
         "G Y P"},
        3);
  ASSERT_TRUE(Settle());
  // Set by hand once the board has settled, so no tap or fall is under way that could run the end
  // check; the single step below has to find it.
  board->moveLeft = 0;  // spent, with nothing left to fall
  scene->Step();
  EXPECT_TRUE(Shown(GlobalInfo::UIOutOfMovePopup));
  EXPECT_EQ(board->state, GAME_STATE::OPENING_POPUP);
}

TEST_F(LevelEnd, RunningOutOfMovesOffersFiveMovesOnceThenLoses) {
  struct Case {
    int coins;
    int coinsAfter;
    int movesAfter;
  };
  // The offer costs 100 coins: 99 is one short and buys nothing, while 250 pays and leaves 150
  // with five moves added.
  for (const Case c : {Case{99, 99, 0}, Case{250, 150, 5}}) {
    SCOPED_TRACE(c.coins);
    GameData& data = *GameData::Instance();
    data.SetCoin(c.coins);
    data.SetLife(5);
    Start({"B B G",
           "G Y P"},
          1);
    ASSERT_TRUE(TapAndSettle(0, 0));
    ASSERT_TRUE(Shown(GlobalInfo::UIOutOfMovePopup));
    EXPECT_EQ(board->state, GAME_STATE::OPENING_POPUP);

    auto* offer = dynamic_cast<OutOfMovePopup*>(CanvasManager::IsSpecificUIShown(GlobalInfo::UIOutOfMovePopup));
    offer->BuyMove();
    scene->Step();
    EXPECT_EQ(data.Coin(), c.coinsAfter);
    EXPECT_EQ(board->moveLeft, c.movesAfter);
    EXPECT_EQ(Shown(GlobalInfo::UIOutOfMovePopup), c.movesAfter == 0) << "short of coins, the offer stays";
    if (c.movesAfter > 0) {
      EXPECT_EQ(board->state, GAME_STATE::WAITING_USER_SWAP);
      // One move is enough to run out a second time, which must lead to the lose screen instead of
      // another offer.
      board->moveLeft = 1;  // spend the bought moves at once
      // The second cell is tapped only if the first call returns false, as the boxes that fell in
      // decide where a group can be.
      ASSERT_TRUE(TapAndSettle(1, 0) || TapAndSettle(0, 2));
      EXPECT_FALSE(Shown(GlobalInfo::UIOutOfMovePopup)) << "the offer is made once per level";
      EXPECT_TRUE(Shown(GlobalInfo::UILosePopup));
      EXPECT_EQ(data.Life(), 4) << "the lose screen takes a life";
    }
    // With 99 coins the offer is still open here. It has to go before the next case, which would
    // otherwise find the old popup on show.
    CanvasManager::PopAllLayer(mProject::eUILayer::Popup);
    GameController::Instance()->StopGame();
  }
}

TEST_F(LevelEnd, StarsComeFromTheThresholdsAndOnlyAFirstWinGrantsItsBonus) {
  LevelInfo level = Level({"B B G"}, 5);
  // The thresholds add up: 250 points pass 100 and 200 but not 300, which gives two stars and, on
  // a first win, a bonus of 20.
  level.Stars = {100, 100, 100};  // steps: stars at 100, 200 and 300
  Start(level);
  struct Case {
    int level;
    int score;
    int stars;
    int bonus;
  };
  // The order matters, since the last case replays level 2 after its win with 250 points. Level 0
  // shows that a win without a star still completes the level and unlocks the next.
  const Case cases[] = {
      {0, 99, 0, 0}, {1, 100, 1, 10}, {2, 250, 2, 20}, {3, 300, 3, 30},
      {2, 120, 1, 0},  // a replay: no bonus, and the better result stays
  };
  GameData& data = *GameData::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " score " << c.score);
    data.SetCurLevelIndex(c.level);
    board->SetScore(c.score);
    board->SaveLevelInfo();
    EXPECT_EQ(board->star, c.stars);
    EXPECT_EQ(board->bonus, c.bonus);
    EXPECT_TRUE(data.IsCompleted(c.level));
    EXPECT_TRUE(data.IsUnlocked(c.level + 1));
  }
  // The replay set board->star to 1, but the stored record keeps the 2 stars and 250 points of the
  // better run.
  EXPECT_EQ(data.Data.Levels[2].Star, 2);
  EXPECT_EQ(data.Data.Levels[2].Score, 250);
}

TEST_F(LevelEnd, CountersOfOneTypeGoDownTogetherAndStopAtZero) {
  Start(WithGoals({"B B"}, 5,
                  {{2, 0, TARGET_TYPE::MILK}, {1, 0, TARGET_TYPE::MILK}, {1, 0, TARGET_TYPE::LOCK}}));
  int raised = 0;
  const engine::Subscription goals = GameController::OnUpdateTarget.Subscribe([&](int, bool) { ++raised; });
  // Both milk counters drop on the same call, from 2 and 1 to 1 and 0. The next call finds the
  // second already at 0 and must leave it there.
  board->collectMilk();
  EXPECT_EQ(board->Targets, (std::vector<int>{1, 0, 1, 0}));
  board->collectMilk();
  board->collectMilk();
  EXPECT_EQ(board->Targets, (std::vector<int>{0, 0, 1, 0}));
  EXPECT_EQ(raised, 3);
  // The result is the goal's position in the list, not its amount: the lock goal stands at index 2
  // and still needs 1.
  EXPECT_EQ(board->GetTargetInfo(TARGET_TYPE::LOCK), 2);
  EXPECT_EQ(board->GetTargetInfo(TARGET_TYPE::HAT), 0) << "no such goal";
}

TEST_F(LevelEnd, AScoreGoalIsMetWhenTheScoreReachesIt) {
  // Three blues bring exactly 6 points, so this also pins that reaching the goal is enough and
  // passing it is not required.
  Start(WithGoals(kBlueRun, 5, {{6, 0, TARGET_TYPE::SCORE}}));
  EXPECT_EQ(board->Targets[0], 6);
  ASSERT_TRUE(TapAndSettle(0, 0));  // three blues at 2 points each
  EXPECT_EQ(board->Targets[0], 0);
  EXPECT_TRUE(Shown(GlobalInfo::UIWinPopup));
}

TEST_F(LevelEnd, AHitOnACagedItemBreaksTheCageAndLeavesTheItem) {
  struct Case {
    const char* how;
    std::vector<std::string> rows;
    int i, j;  // the tap
  };
  const Case cases[] = {
      // Pairs below the blast keep the board from being shuffled.
      {"a group member", {"Bc B G", "G Y P", "G Y P"}, 0, 1},
      {"a bomb's blast", {"Bc @33 G", "G Y P", "R B Y", "R B Y"}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // The score goal is out of reach on purpose. Without it, breaking the cage would meet the last
    // goal and the finishing show would change the board before the checks.
    Start(WithGoals(c.rows, 5, {{1, 0, TARGET_TYPE::LOCK}, {1'000'000, 0, TARGET_TYPE::SCORE}}));
    // Held by pointer, because the item may fall to another row once it is free and could no
    // longer be found at (0, 0).
    const Item* caged = ItemAt(0, 0);
    ASSERT_NE(Cell(0, 0)->cage, nullptr);
    ASSERT_TRUE(TapAndSettle(c.i, c.j));
    EXPECT_EQ(Cell(0, 0)->cage, nullptr);
    EXPECT_EQ(board->Targets[0], 0) << "the cage counts for its goal";
    // The link is checked both ways: the item names a cell, and that cell names the item.
    EXPECT_TRUE(caged->isLive && caged->node != nullptr && caged->node->item == caged)
        << "the item stays on the board";
    EXPECT_EQ(caged->node->j, 0) << "free to fall, in its own column";
    GameController::Instance()->StopGame();
  }
}

TEST_F(LevelEnd, ACageTakesNoNeighbourHits) {
  // The palette is changed before Start so that the level is built with the counting test item,
  // whose hits are read below.
  EditPalette([](BlockConfigInfo& p) { UseTestKind(p, COOKIES1, "Counting", false, true); });
  Start(WithGoals({"B B @28c",
                   "G Y P"},
                  5, {{1, 0, TARGET_TYPE::LOCK}, {1'000'000, 0, TARGET_TYPE::SCORE}}));
  // The blue pair goes right beside the caged cell, so a neighbour hit would reach it if the cage
  // let one through.
  ASSERT_TRUE(TapAndSettle(0, 0));
  EXPECT_NE(Cell(0, 2)->cage, nullptr);
  EXPECT_EQ(dynamic_cast<const TestCounting*>(ItemAt(0, 2))->hits, 0);
  EXPECT_EQ(board->Targets[0], 1);
}

TEST_F(LevelEnd, APowerUpMadeUnderAShieldGoesWithItsOwnBlast) {
  // The disc and rocket fire together and turn the only blue box, shielded,
  // into a rocket. That rocket's own blast breaks the shield and must take the
  // rocket too: left behind it would be spent, and a last move spent on it
  // would leave the board waiting for ever.
  struct Case {
    const char* shield;
    const char* cell;
    TARGET_TYPE goal;
  };
  const Case cases[] = {{"a cage", "Bc", TARGET_TYPE::LOCK}, {"a spider web", "Bx", TARGET_TYPE::SpiderWeb}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shield);
    // The goal asks for two shields while the board has one, so a shield counted twice would show
    // as 0 instead of 1.
    Start(WithGoals({"@14 @32 G P",
                     "G Y R Y",
                     std::string("Y ") + c.cell + " Y R"},
                    2, {{2, 0, c.goal}, {1'000'000, 0, TARGET_TYPE::SCORE}}));
    ASSERT_TRUE(TapAndSettle(0, 0));
    // One check serves both cases: a cage sits in the cell's cage field and a web in above, and
    // neither may be left.
    EXPECT_TRUE(Cell(2, 1)->cage == nullptr && Cell(2, 1)->above == nullptr);
    EXPECT_EQ(board->Targets[0], 1) << "the shield counts once";
    std::vector<Item*> powerUps;
    board->GetAllSpecialItems(powerUps);
    for (const Item* p : powerUps)
      EXPECT_FALSE(p->isActiveSpecial) << "a fired power-up stayed at " << p->node->i << "," << p->node->j;
    // The last move, on whatever stands where the shielded rocket was.
    ASSERT_EQ(board->moveLeft, 1);
    // The result is ignored because the box that fell here may have no partner. What matters is
    // that the board comes to rest afterwards.
    Tap(2, 1);
    EXPECT_TRUE(Settle(30.0)) << "the board settles after the last move";
    GameController::Instance()->StopGame();
  }
}

TEST_F(LevelEnd, ACollectibleThatReachesTheBottomOfItsColumnLeavesForItsGoal) {
  EditPalette([](BlockConfigInfo& p) { UseTestKind(p, COLLECTIBLE_1, "Obstacle", true, false); });
  Start(WithGoals({"G B @44",
                   "B G R",
                   "G R R"},
                  5, {{1, 0, TARGET_TYPE::COLLECTIBLE}}));
  ASSERT_EQ(board->Targets[0], 1);
  // The group is (1, 2), (2, 1) and (2, 2), which opens two cells under the collectible and lets
  // it drop from row 0 to the bottom row.
  ASSERT_TRUE(TapAndSettle(2, 1));  // the reds under the collectible go
  EXPECT_EQ(board->Targets[0], 0);
  EXPECT_TRUE(Shown(GlobalInfo::UIWinPopup));
  EXPECT_EQ(board->FindItemWithType(COLLECTIBLE_1), nullptr);
}

}  // namespace
