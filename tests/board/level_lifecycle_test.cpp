/*
 * Starts and stops levels over and over and checks what must not carry over or grow: pooled
 * objects, running routines, the wait for the start banner and the turn of the music. Most tests
 * go through GameController, which builds the board from the shared pools on StartGame and hands
 * everything back on StopGame. The pools and the controller outlive a level, so each test sets its
 * own starting point, such as a pool count or a track index, before it compares.
 */
#include <gtest/gtest.h>

#include "board/board_fixture.h"
#include "engine/game_object.h"
#include "items/game_pool.h"

namespace {

using LevelLifecycle = BoardFixture;

// Instances a pool holds in all: spawned plus parked under its object.
std::size_t Held(const engine::ObjectPool& pool) { return pool.spawnedCount() + pool.gameObject().childCount(); }

TEST_F(LevelLifecycle, RestartingReusesEveryPooledObject) {
  // Twelve cells with one hole, marked #, leave the 11 tiles expected at the end.
  const LevelInfo level = Level({"? ? ? ?",
                                 "? # ? ?",
                                 "? ? Bc ?"});
  Start(level);
  const std::size_t cells = board->nodes.size();
  GameController::Instance()->StopGame();
  EXPECT_EQ(GamePool::BoardPool->spawnedCount(), 0u);
  EXPECT_EQ(GamePool::BorderPool->spawnedCount(), 0u);
  // The baseline follows one full start and stop, so the objects built for the first level do not
  // count as growth.
  const std::size_t board0 = Held(*GamePool::BoardPool), border0 = Held(*GamePool::BorderPool);

  for (int round = 0; round < 20; ++round) {
    Start(level);
    EXPECT_EQ(board->nodes.size(), cells);
    GameController::Instance()->StopGame();
  }
  // Random boxes change colour from round to round, so a few more box
  // instances may be built until every colour has enough; cells, tiles,
  // cages and border pieces never grow.
  EXPECT_LE(Held(*GamePool::BoardPool), board0 + 4 * 11);
  EXPECT_EQ(Held(*GamePool::BorderPool), border0);
  // After 21 starts the pool holds exactly one level's worth of cells; a cell left behind or built
  // anew in any round would break the equality.
  EXPECT_EQ(GamePool::BoardPool->despawnedCount("Prefabs/Play/Node"), cells);
  EXPECT_EQ(GamePool::BoardPool->despawnedCount("Prefabs/Play/TileDark"), 11u);
}

// The level start builds idle everything its pieces spawn when hit, so that a
// wave through every kind on the board takes it all from the pools.
TEST_F(LevelLifecycle, ADiscWaveThroughObstaclesBuildsNothingInThePools) {
  // Goals of 100 cannot be met by one wave, so the level goes on and any drop below 100 shows that
  // the wave arrived.
  Start(WithGoals({"@Bookshelf @BLANK @MILK @BLANK G",
                   "@BLANK @BLANK @BLANK @BLANK Y",
                   "@BREAKABLE_LAYER3 R @IceCube G @COOKIES1",
                   "G @GLOBAL_LIGHT Y @Bamboo1 P",
                   "Yw P Gx B R",
                   "R @BLUERAINBOW @GREENRAINBOW Y G"},
                  {{100, 0, TARGET_TYPE::Bookshelf}, {100, 0, TARGET_TYPE::MILK}}));
  const std::size_t board0 = GamePool::BoardPool->spawnBuilds();
  const std::size_t effects0 = GamePool::EffectPool->spawnBuilds();
  // The two discs touch, so the tap fires them as a pair and the wave goes for the whole board,
  // not for one colour.
  ASSERT_TRUE(TapAndSettle(5, 1));
  EXPECT_LT(Remaining(0), 100) << "the wave reaches the shelf";
  EXPECT_LT(Remaining(1), 100) << "and the crate";
  EXPECT_EQ(GamePool::BoardPool->spawnBuilds(), board0) << GamePool::BoardPool->DescribeSpawnBuilds();
  EXPECT_EQ(GamePool::EffectPool->spawnBuilds(), effects0) << GamePool::EffectPool->DescribeSpawnBuilds();
}

TEST_F(LevelLifecycle, ASecondStartWhileALevelRunsDoesNothing) {
  Start({"B G"});
  Item* before = ItemAt(0, 0);
  const LevelInfo other = Level({"R R R"});
  // The other level has three columns and the running one two, so a restart would show in the
  // width as well as in the item.
  GameController::Instance()->StartGame(false, &other);
  EXPECT_EQ(board->column, 2);
  EXPECT_EQ(ItemAt(0, 0), before);
}

TEST_F(LevelLifecycle, StoppingEndsTheBoardsRoutinesAndTheBannerWait) {
  engine::PlayerPrefs::SetInt("showStartAnim", 0);
  const LevelInfo level = Level({"B G"});
  GameController::Instance()->StartGame(false, &level);
  EXPECT_EQ(board->state, GAME_STATE::PREPARING_LEVEL);
  // The two waits bracket the end of the banner: taps are still refused at 3.4 s and accepted by
  // 3.6 s.
  scene->RunFor(3.4);
  EXPECT_EQ(board->state, GAME_STATE::PREPARING_LEVEL) << "taps wait for the start banner";
  scene->RunFor(0.2);
  EXPECT_EQ(board->state, GAME_STATE::WAITING_USER_SWAP);
  // The fallback is -1, so a 0 here means that the key is stored and not merely absent.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("showStartAnim", -1), 0);

  GameController::Instance()->StopGame();
  EXPECT_EQ(board->runningRoutineCount(), 0);
}

TEST_F(LevelLifecycle, InLevelMusicRotatesThroughThreeTracks) {
  GameController& controller = *GameController::Instance();
  // The index names the last track played, so 2 makes the third track next.
  controller.gamePlaySoundIndex = 2;
  controller.PlayInGameBackgroundMusic();
  EXPECT_STREQ(controller.currentMusic(), "gamePlay3");
  controller.PlayInGameBackgroundMusic();
  EXPECT_STREQ(controller.currentMusic(), "gamePlay1") << "wraps after the third";
  // From -1 the test leaves the choice of track open and asks only that it is one of the three.
  controller.gamePlaySoundIndex = -1;
  controller.PlayInGameBackgroundMusic();
  EXPECT_GE(controller.gamePlaySoundIndex, 1);
  EXPECT_LE(controller.gamePlaySoundIndex, 3);
}

TEST_F(LevelLifecycle, EachLevelMovesTheMusicOnOnceWhenItsBannerEnds) {
  GameController& controller = *GameController::Instance();
  // From 0 the first level plays track 1. Four levels show the wrap, and a level that moved on
  // twice would skip a track.
  controller.gamePlaySoundIndex = 0;
  const LevelInfo level = Level({"B B G"});
  for (const char* track : {"gamePlay1", "gamePlay2", "gamePlay3", "gamePlay1"}) {
    SCOPED_TRACE(track);
    engine::PlayerPrefs::SetInt("showStartAnim", 0);
    controller.StartGame(false, &level);
    // Long enough for the banner to end, which is when the track changes.
    scene->RunFor(3.6);
    EXPECT_STREQ(controller.currentMusic(), track);
    controller.StopGame();
  }
}

}  // namespace
