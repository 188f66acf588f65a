/*
 * Starts boards that have no tappable group and follows them in scene time: when they are
 * shuffled, when shuffling is given up, and what happens to the moves then. The log is the main
 * evidence, with one text for a check that leads to a shuffle and another for a board that can't
 * be helped. A LogCapture must be created before Start(), because the first check is made while
 * the level starts. The second half tests how jam turns boxes into more jam, first by calling the
 * turn directly and then through real taps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_fixture.h"
#include "board/test_kinds.h"
#include "engine/log.h"
#include "engine/template_registry.h"
#include "items/above_of_item.h"

namespace {

using StuckBoard = BoardFixture;

// Matches the whole message, not a part of it, so a reworded log line makes the counts here drop
// to 0.
int Count(const engine::LogCapture& log, std::string_view text) {
  int n = 0;
  for (const engine::LogMessage& m : log.messages()) n += m.text == text ? 1 : 0;
  return n;
}

// Asks FindHint for normal items only, so a power-up doesn't count as a group. The vector is just
// scratch space for the call; its contents are not read.
bool HasTappableGroup(itemGrid& board) {
  std::vector<Item*> group;
  for (Node* n : board.nodes)
    if (n->item != nullptr && n->item->isNormal && n->FindHint(group)) return true;
  return false;
}

// Two blues and two greens can lie in six orders, and two of those, B G B G and G B G B, have no
// neighbours alike. That is the one in three which calls for another shuffle.
TEST_F(StuckBoard, IsShuffledASecondAfterTheCheckAndAgainWhileStuck) {
  // A row of alternating boxes: one shuffle in three leaves it alternating.
  int shuffledTwiceOrMore = 0;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    engine::Random::InitState(seed);
    const engine::LogCapture log;
    // Scene time is not assumed to restart with a new level, so times are measured from here.
    const double t0 = scene->time().time;
    Start({"B G B G"});
    EXPECT_EQ(Count(log, "Reset Board"), 1) << "checked when the level starts";
    std::vector<Item*> before;
    for (int j = 0; j < 4; ++j) before.push_back(ItemAt(0, j));
    std::vector<double> moves;  // when the boxes changed cells
    double lastCheck = 0.0;
    while (scene->time().time - t0 < 20.0 && !(board->IsSettled() && HasTappableGroup(*board))) {
      const int checks = Count(log, "Reset Board");
      scene->Step();
      std::vector<Item*> now;
      for (int j = 0; j < 4; ++j) now.push_back(ItemAt(0, j));
      // Compares item pointers per cell, so a move is noted when the boxes change cells, not when
      // they finish sliding.
      if (now != before) {
        moves.push_back(scene->time().time);
        before = now;
      }
      // The count was taken before the step, so a rise means that this very step made a new check.
      if (Count(log, "Reset Board") > checks) lastCheck = scene->time().time;
    }
    ASSERT_TRUE(HasTappableGroup(*board)) << Picture()[0];
    const int shuffles = Count(log, "Reset Board");
    ASSERT_GE(moves.size(), 1u);
    EXPECT_GE(moves.front() - t0, 1.0 - 1e-6) << "a second after the check";
    // The first check is logged inside Start(), before the loop can see it. With a single shuffle
    // lastCheck is still 0, so the delay is measured from it only after a second check.
    if (shuffles >= 2) {
      ++shuffledTwiceOrMore;
      EXPECT_GE(moves.back() - lastCheck, 1.0 - 1e-6);
    }
    // A shuffle may put the boxes back where they were, which leaves no entry in moves; hence at
    // most, not exactly.
    EXPECT_LE(moves.size(), static_cast<std::size_t>(shuffles)) << "at most one rearrangement per check";
    // Only boxes among the cells that held boxes: still two of each colour.
    int blue = 0;
    for (int j = 0; j < 4; ++j) blue += ItemAt(0, j)->type == BLUEBOX ? 1 : 0;
    EXPECT_EQ(blue, 2);
    GameController::Instance()->StopGame();
  }
  // Makes sure the branch for repeated shuffles really ran for at least one seed.
  EXPECT_GT(shuffledTwiceOrMore, 0) << "some seed needed a second shuffle";
}

TEST_F(StuckBoard, AShuffledBoxSlidesToItsNewCellAndTheBoardWaitsForIt) {
  Start({"B G",
         "G B"});
  ASSERT_TRUE(scene->RunUntil([&] { return board->IsShuffling(); }, 0.1));
  EXPECT_FALSE(board->IsSettled()) << "waiting to shuffle";
  // The generous limit leaves time for several shuffles, as a 2 x 2 checkerboard can come out as a
  // checkerboard again.
  ASSERT_TRUE(scene->RunUntil([&] { return board->IsSettled(); }, 30.0));
  for (const Node* n : board->nodes) {
    ASSERT_NE(n->item, nullptr);
    EXPECT_EQ(n->item->node, n);
    // Settled must also mean that the slide is over: the box stands on its cell, not merely
    // belongs to it.
    EXPECT_NEAR((n->item->transform().position() - n->transform().position()).Length(), 0.0f, 1e-4f);
  }
  EXPECT_TRUE(HasTappableGroup(*board));
}

TEST_F(StuckBoard, ABoardNoShuffleCanHelpIsLoggedOnceLeftAloneAndEndsByMoves) {
  EditPalette([](BlockConfigInfo& p) {
    UseTestKind(p, ICEBLUE, "Obstacle", false, false);
    p.ItemsOvers[1].PrefabName = "Test/Lock";
  });
  // The template must be registered under the name given to over-layer 1 above before a level uses
  // it. Its lockMatched flag keeps the box beneath out of groups.
  engine::TemplateRegistry::Register("Prefabs/AboveItem/Test/Lock", [](engine::GameObject& root) {
    root.AddComponent<AboveOfItem>().lockMatched = true;
  });
  struct Case {
    const char* name;
    std::vector<std::string> rows;
  };
  // A shuffle only trades boxes among cells that hold them. In the third case those are (0, 0),
  // (0, 2) and (1, 1), no two of them side by side. In the last, (0, 1) and (1, 0) touch only the
  // locked corner.
  const Case cases[] = {
      {"one box", {"B"}},
      {"no colour twice", {"B G Y", "P R @19"}},
      {"boxes walled apart by a hole", {"B # B", "# G #"}},
      {"boxes walled apart by an obstacle", {"B @19 B"}},
      {"the only neighbours cannot join a group", {"Bw B", "G @19"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::LogCapture log;
    Start(c.rows);
    const std::vector<std::string> start = Picture();
    // Three seconds is well past the one-second delay, so a shuffle wrongly planned would have
    // happened by now.
    scene->RunFor(3.0);
    EXPECT_TRUE(board->IsSettled());
    // The count of 1 below therefore covers two checks, showing that the second one stays silent.
    board->SetIsDrop(0.01f);  // another pass checks again
    scene->RunFor(3.0);
    EXPECT_EQ(Picture(), start);
    EXPECT_EQ(Count(log, "Reset Board"), 0);
    EXPECT_EQ(Count(log, "board stuck: no shuffle can make a group"), 1);
    EXPECT_TRUE(board->IsSettled());
    EXPECT_EQ(board->moveLeft, 0) << "no tap can ever spend them";
    EXPECT_EQ(board->state, GAME_STATE::OPENING_POPUP) << "the out-of-moves offer";
    GameController::Instance()->StopGame();
  }
}

// The two boxes differ and can't form a group, yet neither message appears, because the power-up
// can still be tapped.
TEST_F(StuckBoard, APowerUpOnTheBoardIsAMoveLeft) {
  const engine::LogCapture log;
  Start({"B G @34"});
  scene->RunFor(2.0);
  EXPECT_EQ(Count(log, "Reset Board"), 0);
  EXPECT_EQ(Count(log, "board stuck: no shuffle can make a group"), 0);
}

// --- the spreading jam --------------------------------------------------------------------

using Jam = BoardFixture;

int Jams(const itemGrid& board) {
  int n = 0;
  for (const Node* node : board.nodes) n += node->item != nullptr && node->item->type == JAM_PINK ? 1 : 0;
  return n;
}

TEST_F(Jam, ASpreadingTurnTurnsOneBoxIntoJam) {
  EditPalette([](BlockConfigInfo& p) { UseTestKind(p, JAM_PINK, "Jam", false, true); });
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    bool canSpawn;
    int cleared;
    int newJams;
    int clearedAfter;
  };
  // A turn needs a jam on the board, a tap since the last turn and no jam cleared in between. The
  // fourth case fails the last condition and still resets the count from 1 to 0, so the next turn
  // is free to spread.
  const Case cases[] = {
      {"a turn", {"@26 B B B"}, true, 0, 1, 0},
      {"no jam on the board", {"Y B B B"}, true, 0, 0, 0},
      {"no tap since the last turn", {"@26 B B B"}, false, 0, 0, 0},
      {"a jam was cleared since the last turn", {"@26 B B B"}, true, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelInfo level = Level(c.rows);
    level.Targets = {{5, 0, TARGET_TYPE::ITEM}};
    Start(level);
    const int jams = Jams(*board);
    board->canSpawnMushroom = c.canSpawn;
    board->numOfMushroomCleared = c.cleared;
    // Called directly, with the two fields set by hand, so no tap or falling boxes can alter the
    // numbers.
    board->GenItemMushroom();
    EXPECT_EQ(Jams(*board), jams + c.newJams);
    EXPECT_EQ(board->numOfMushroomCleared, c.clearedAfter);
    EXPECT_FALSE(board->canSpawnMushroom) << "one turn per tap at most";
    EXPECT_EQ(board->Targets[0], 5 - c.newJams) << "the box still counts for its goal";
    // The separate list of jams must keep in step with what the cells hold.
    EXPECT_EQ(static_cast<int>(board->mushroomList.size()), Jams(*board));
    GameController::Instance()->StopGame();
  }
}

// The blues at (0, 1) and (0, 2) touch the jam at (0, 0) but not the one at (0, 4), so two jams
// become one. The pinks then clear far from column 4, no jam goes, and the turn brings the number
// back to two.
TEST_F(Jam, EveryGroupSpreadsItUnlessTheTapClearedAJam) {
  EditPalette([](BlockConfigInfo& p) { UseTestKind(p, JAM_PINK, "Jam", false, true); });
  // The pinks and yellows on the bottom row stay groups whatever falls.
  Start({"@26 B B G @26",
         "Y G R G R",
         "P P Y Y R"});
  ASSERT_TRUE(TapAndSettle(0, 1)) << "blues next to a jam";
  EXPECT_EQ(Jams(*board), 1) << "the jam beside the group went and no new one came";
  EXPECT_EQ(board->numOfMushroomCleared, 0) << "the skipped turn used up the count";
  ASSERT_TRUE(TapAndSettle(2, 0));
  EXPECT_EQ(Jams(*board), 2) << "a plain group spreads the jam";
}

}  // namespace
