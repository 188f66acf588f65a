/*
 * Checks how a colour box leaves the board, with its sound, its goal flight and its change into a
 * power-up, and then that power-ups fall and fire as items do. The sound log belongs to the scene
 * and keeps growing across boards, so the tests compare counts taken before and after a hit. Boxes
 * return to the pool when StopGame ends a board, and the next Start can hand out the same object,
 * which is how the tests see whether its state was reset.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/board_fixture.h"
#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/recording_audio_backend.h"
#include "engine/sprite_renderer.h"
#include "items/bomb_item.h"
#include "items/column_item.h"
#include "items/game_pool.h"
#include "items/normal_item.h"
#include "items/rainbow_item.h"
#include "items/row_item.h"

namespace {

using ColourBox = BoardFixture;

int MatchSounds(engine::Scene& scene) {
  return scene.Service<engine::Audio>().recording()->CountPlays("blocksMatched");
}

// The two silent cases differ in where the silence comes from: a mute set on the board, or the
// box's own isDestroyWithFx turned off. Either one alone is enough.
TEST_F(ColourBox, MakesTheMatchSoundUnlessMutedOrRemovedSilently) {
  struct Case {
    const char* name;
    float muted;  // DelayMatchedBlockSound
    bool withFx;
    int sounds;
  };
  const Case cases[] = {{"plain", 0.0f, true, 1},
                        {"while the board mutes boxes", 0.5f, true, 0},
                        {"removed silently", 0.0f, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start({"B G"});
    scene->RunFor(0.1);
    const int before = MatchSounds(*scene);
    board->SetDelayMatchedBlockSound(c.muted);
    ItemAt(0, 0)->isDestroyWithFx = c.withFx;
    ItemAt(0, 0)->DestroyItem(false);
    EXPECT_EQ(MatchSounds(*scene) - before, c.sounds);
    GameController::Instance()->StopGame();
  }
}

// The four blue boxes of the top row go in the single step after the tap. One play instead of four
// shows that the sound is made once a frame, not once a box.
TEST_F(ColourBox, AGroupGoingInOneFrameMakesOneSound) {
  Start({"B B B B",
         "G R G R"});
  scene->RunFor(0.1);
  const int before = MatchSounds(*scene);
  ASSERT_TRUE(Tap(0, 0));
  scene->Step();
  EXPECT_EQ(MatchSounds(*scene) - before, 1);
}

TEST_F(ColourBox, ItsGoalFlightShrinksWithoutSwelling) {
  LevelInfo level = Level({"B G"});
  level.Targets = {{3, 0, TARGET_TYPE::ITEM}};
  Start(level);
  Item& box = *ItemAt(0, 0);
  box.DestroyItem(false);
  ASSERT_TRUE(box.isCollecting);
  float largest = 0.0f;
  // The limit is a moment on the scene's clock, not a length counted from the hit.
  while (box.isCollecting && scene->time().time < 5.0) {
    scene->Step();
    largest = std::max(largest, box.transform().localScale.x);
  }
  EXPECT_LE(largest, 1.0f + 1e-5f);
  // The loop ended with the flight, so the goal has dropped from 3 to 2.
  EXPECT_EQ(board->Targets[0], 2);
  EXPECT_EQ(board->Score(), 0) << "a box scores nothing itself";
}

TEST_F(ColourBox, SlidingIntoAPowerUpShowsTheOutlineUntilReused) {
  Start({"B"});
  auto& box = *dynamic_cast<NormalItem*>(ItemAt(0, 0));
  ASSERT_NE(box.Outer, nullptr);
  EXPECT_EQ(box.Outer->color.a, 0.0f);
  box.SetCollectionState();
  EXPECT_EQ(box.image->sortingOrder, 2);
  // The outline fades in over time; a tenth of a second is enough to bring its alpha from 0 to 1.
  scene->RunFor(0.1);
  EXPECT_NEAR(box.Outer->color.a, 1.0f, 1e-5f);
  GameController::Instance()->StopGame();
  Start({"B"});
  ASSERT_EQ(ItemAt(0, 0), &box);
  EXPECT_EQ(box.image->sortingOrder, 0);
  EXPECT_EQ(box.Outer->color.a, 0.0f);
}

TEST_F(ColourBox, TurnsIntoAPowerUpInItsPlace) {
  struct Case {
    const char* name;
    Item* (NormalItem::*change)();
  };
  const Case cases[] = {{"rocket", &NormalItem::ChangeToRocket},
                        {"bomb", &NormalItem::ChangeToBomb},
                        {"disc", &NormalItem::ChangeToDisco}};
  int rows = 0, rockets = 0;
  for (const Case& c : cases) {
    // A rocket comes out as a row or a column by chance, so each change is repeated 60 times to
    // give the shares checked at the end something to count.
    for (int round = 0; round < 60; ++round) {
      SCOPED_TRACE(c.name);
      Start({"G B"});
      auto* box = dynamic_cast<NormalItem*>(ItemAt(0, 1));
      // Raised 0.3 above its cell, so a power-up placed at the cell's centre instead of the box's
      // position would be noticed. The position is saved first because the change sends the box
      // back to the pool.
      box->transform().localPosition = {0.0f, 0.3f, 0.0f};
      const engine::Vec3 at = box->transform().position();
      Item* made = (box->*c.change)();
      ASSERT_NE(made, nullptr);
      EXPECT_EQ(ItemAt(0, 1), made);
      EXPECT_EQ(made->node, Cell(0, 1));
      EXPECT_EQ(made->board, board);
      EXPECT_TRUE(made->isBreaker);
      EXPECT_TRUE(made->isMovable);
      EXPECT_NEAR((made->transform().position() - at).Length(), 0.0f, 1e-5f);
      EXPECT_FALSE(GamePool::BoardPool->IsSpawned(box->gameObject()));
      if (c.change == &NormalItem::ChangeToRocket) {
        ++rockets;
        if (made->type == ITEM_ROW) {
          ++rows;
          EXPECT_NE(dynamic_cast<RowItem*>(made), nullptr);
        } else {
          EXPECT_EQ(made->type, ITEM_COLUMN);
          EXPECT_NE(dynamic_cast<ColumnItem*>(made), nullptr);
        }
      } else if (c.change == &NormalItem::ChangeToBomb) {
        EXPECT_EQ(made->type, ITEM_BOMB);
        EXPECT_NE(dynamic_cast<BombItem*>(made), nullptr);
      } else {
        EXPECT_NE(dynamic_cast<RainbowItem*>(made), nullptr);
        // The disc types from BLUERAINBOW to REDRAINBOW follow the order of the colour keys, so
        // the distance from the first one is the colour. Inserting a type between them would break
        // this.
        EXPECT_GE(made->type, BLUERAINBOW);
        EXPECT_LE(made->type, REDRAINBOW);
        EXPECT_EQ(made->color, made->type - BLUERAINBOW) << "a disc has its boxes' colour";
      }
      GameController::Instance()->StopGame();
    }
  }
  // With 60 rockets the bounds are 15 and 45, so 16 to 44 rows pass. An even chance gives about
  // 30, far enough from both ends for random runs not to fail.
  EXPECT_GT(rows, rockets / 4);
  EXPECT_LT(rows, rockets * 3 / 4);
}

// --- power-ups as items ---------------------------------------------------------------

using PowerUpItem = BoardFixture;

TEST_F(PowerUpItem, TemplatesOfTheTableAreThePowerUpKinds) {
  Start({"@32 @33 @34 @35 @14 @18"});
  EXPECT_NE(dynamic_cast<ColumnItem*>(ItemAt(0, 0)), nullptr);
  EXPECT_NE(dynamic_cast<BombItem*>(ItemAt(0, 1)), nullptr);
  EXPECT_NE(dynamic_cast<RowItem*>(ItemAt(0, 2)), nullptr);
  for (int j = 3; j < 6; ++j) EXPECT_NE(dynamic_cast<RainbowItem*>(ItemAt(0, j)), nullptr) << j;
  EXPECT_EQ(ItemAt(0, 5)->color, 4);
  for (int j = 0; j < 6; ++j) EXPECT_TRUE(ItemAt(0, j)->isBreaker) << j;
}

TEST_F(PowerUpItem, FallsLikeAnyItem) {
  Start({"@33 P",
         ". P"});
  // Asks the board for a fall pass, since no tap has emptied a cell here. The bomb then drops from
  // row 0 into the gap below it.
  board->SetIsDrop(0.01f);
  ASSERT_TRUE(Settle());
  ASSERT_NE(ItemAt(1, 0), nullptr);
  EXPECT_EQ(ItemAt(1, 0)->type, ITEM_BOMB);
}

TEST_F(PowerUpItem, ABlastFiresItOnce) {
  Start({"@34 G",
         "B R"});
  Item& rocket = *ItemAt(0, 0);
  rocket.DestroyItem(false);
  // The first hit has already cleared isLive, so this one is ignored. A second firing would bring
  // runningCount to 4.
  rocket.DestroyItem(false);
  EXPECT_EQ(Cell(0, 0)->item, nullptr);
  EXPECT_FALSE(rocket.isLive);
  EXPECT_TRUE(rocket.isActiveSpecial);
  EXPECT_EQ(board->runningCount, 2) << "one firing: two half-lines";
}

}  // namespace
