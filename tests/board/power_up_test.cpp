#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "board/board_fixture.h"
#include "board/score_config_info.h"
#include "engine/game_object.h"
#include "engine/skeleton_animation.h"
#include "engine/skeleton_data.h"
#include "items/combo_bomb_bomb.h"
#include "items/game_pool.h"
#include "items/rain_bow_laser.h"
#include "items/score_up.h"
#include "engine/text_renderer.h"

namespace {

using PowerUps = BoardFixture;

// Rows of boxes in which no two neighbours share a colour.
std::vector<std::string> Checker(int rows, int cols) {
  static const char* kColours[] = {"B", "G", "Y", "P"};
  std::vector<std::string> out;
  for (int i = 0; i < rows; ++i) {
    std::string line;
    for (int j = 0; j < cols; ++j) line += std::string(j > 0 ? " " : "") + kColours[(i + j) % 2 + 2 * (i % 2)];
    out.push_back(line);
  }
  return out;
}

// Steps frame by frame until the board is no longer busy with a firing;
// returns the seconds that took.
double RunWhileBusy(engine::Scene& scene, const itemGrid& board) {
  const double start = scene.time().time;
  scene.Step();
  while (board.runningCount > 0 && scene.time().time - start < 30.0) scene.Step();
  return scene.time().time - start;
}

TEST_F(PowerUps, HalfLinesReachTheEdgesFromTheirOwnCell) {
  Start(Checker(3, 10));
  using Cells = std::vector<std::pair<int, int>>;
  struct Case {
    eDirect direction;
    int i, j;
    Cells cells;
  };
  const Case cases[] = {
      {eDirect::Up, 0, 3, {{0, 3}}},  // the top row: only its own cell
      {eDirect::Down, 0, 3, {{1, 3}, {2, 3}}},
      {eDirect::Right, 1, 9, {}},  // the last column: nothing to its right
      {eDirect::Left, 1, 9, {{1, 9}, {1, 8}, {1, 7}, {1, 6}, {1, 5}, {1, 4}, {1, 3}, {1, 2}, {1, 1}, {1, 0}}},
      {eDirect::Right, 1, 0, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9}}},
  };
  std::vector<Item*> line;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.direction) << " from " << c.i << "," << c.j);
    board->FindItemForRocketDestroy(c.direction, Cell(c.i, c.j), line);
    std::vector<Item*> expected;
    for (const auto& [i, j] : c.cells) expected.push_back(ItemAt(i, j));
    EXPECT_EQ(line, expected);
  }
}

TEST_F(PowerUps, ARowRocketStopsAfterNineCellsAndHoldsTheBoardUntilTheLastOne) {
  struct Case {
    int column;
    int standing;  // the column of row 1 left standing, -1: none
  };
  for (const Case c : {Case{9, 0}, Case{0, -1}}) {
    SCOPED_TRACE(c.column);
    std::vector<std::string> rows = Checker(3, 10);
    rows[1].replace(static_cast<std::size_t>(c.column) * 2, 1, "@34");
    Start(rows);
    std::vector<Item*> before;
    for (int j = 0; j < 10; ++j) before.push_back(ItemAt(1, j));
    ASSERT_TRUE(Tap(1, c.column));
    scene->Step();  // the tap's group check fires it
    ASSERT_GT(board->runningCount, 0);
    const double busy = RunWhileBusy(*scene, *board);
    EXPECT_GE(busy, 9 * 0.07 - 0.02) << "nine steps of 0.07 s";
    EXPECT_LT(busy, 9 * (0.07 + 1.0 / 60) + 0.05) << "each wait ends on a frame";
    for (int j = 0; j < 10; ++j) {
      if (j == c.standing)
        EXPECT_EQ(ItemAt(1, j), before[static_cast<std::size_t>(j)]) << j;
      else
        EXPECT_EQ(ItemAt(1, j), nullptr) << j;
    }
    ASSERT_TRUE(Settle());
    GameController::Instance()->StopGame();
  }
}

TEST_F(PowerUps, ABombInACornerClearsFourCells) {
  Start({"@33 G Y",
         "P B Y",
         "G Y B"});
  ASSERT_TRUE(Tap(0, 0));
  scene->Step();
  scene->Step();
  EXPECT_EQ(Picture(), (std::vector<std::string>{". . Y", ". . Y", "G Y B"}));
}

TEST_F(PowerUps, ADiscWithNoBoxOfItsColourWaitsAndScoresNothing) {
  Start({"@14 G Y",
         "P G Y"});
  const int ownPoints = ItemAt(0, 0)->score;
  ASSERT_TRUE(Tap(0, 0));
  const double busy = RunWhileBusy(*scene, *board);
  EXPECT_NEAR(busy, 1.52, 0.05);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(board->Score(), ownPoints) << "only the disc's own points";
  EXPECT_NE(Token(Cell(0, 0)), "@14");
}

TEST_F(PowerUps, ADiscDrawsALineInItsColourToEachBoxOfIt) {
  Start({"@16 G Y",
         "Y G Y"});  // a yellow disc and three yellow boxes
  const std::vector<engine::Vec3> boxes = {ItemAt(0, 2)->transform().position(), ItemAt(1, 0)->transform().position(),
                                           ItemAt(1, 2)->transform().position()};
  ASSERT_TRUE(Tap(0, 0));
  scene->RunUntil([] { return false; }, 0.5);  // the fan has grown
  std::vector<RainBowLaser*> lasers;
  for (std::size_t k = 0; k < scene->rootCount(); ++k) {
    std::vector<RainBowLaser*> found;
    scene->GetRoot(k)->GetComponentsInChildren(found);
    lasers.insert(lasers.end(), found.begin(), found.end());
  }
  std::vector<engine::Vec3> ends;
  for (const RainBowLaser* laser : lasers) {
    EXPECT_EQ(laser->MainColor(), laser->Colors[2]) << "yellow";
    ends.push_back(laser->End());
  }
  EXPECT_EQ(ends, boxes) << "one line per box, in cell order";
  ASSERT_TRUE(Settle());
}

// The points of each firing on a fixed board, with the default table.
TEST_F(PowerUps, EachFiringScoresByTheTable) {
  const ScoreConfigInfo table;
  constexpr int kOwn = 10;  // a power-up's own points when destroyed
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    int tapI, tapJ;
    int expected;
  };
  const Case cases[] = {
      // Up: its own cell; Down: two boxes.
      {"column", {"@32 G Y", "P B Y", "G Y B"}, 0, 0, table.GetSingleRocketScore(2) + kOwn},
      // Left: its own cell; Right: two boxes.
      {"row", {"@34 G Y", "P B Y", "G Y B"}, 0, 0, table.GetSingleRocketScore(2) + kOwn},
      {"bomb", {"G Y B", "P @33 Y", "G Y B"}, 1, 1, table.GetSingleBombScore(8) + kOwn},
      // Three blue boxes: the disc's points and the destroyed list's size points.
      {"disc", {"@14 G B", "B G Y", "P B Y"}, 0, 0,
       table.GetSingleDiscoScore(3) + 3 * table.BlockScore + kOwn},
      // Two rockets: the whole row and column of the tapped one (three boxes);
      // the members vanish into the combo without points of their own.
      {"rocket + rocket", {"@34 @32 Y", "P B Y", "G Y B"}, 0, 0, table.GetRocketRocketScore(3)},
      // Every item on the board, the two discs included (and their own points).
      {"disc + disc", {"@14 @15 Y", "P B Y"}, 0, 0, table.GetDiscoDiscoScore(6) + 2 * kOwn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.rows);
    ASSERT_TRUE(TapAndSettle(c.tapI, c.tapJ));
    EXPECT_EQ(board->Score(), c.expected);
    GameController::Instance()->StopGame();
  }
}

TEST_F(PowerUps, TheComboIsChosenByItsMembers) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    bool bombBomb;   // the bomb + bomb blast object comes
    bool discBomb;   // blue boxes turn into bombs
  };
  const Case cases[] = {
      {"two bombs and a rocket", {"@33 @33 @34", "G Y G", "Y G Y"}, true, false},
      {"a disc, a bomb and a rocket", {"@14 @33 @34", "G B G", "Y G B"}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.rows);
    const std::size_t blasts = GamePool::BoardPool->despawnedCount("Prefabs/Booster/ComboBombBomb");
    ASSERT_TRUE(Tap(0, 0));
    bool sawBlast = false, sawBombs = false;
    for (int frame = 0; frame < 180; ++frame) {
      scene->Step();
      sawBlast = sawBlast || GamePool::BoardPool->despawnedCount("Prefabs/Booster/ComboBombBomb") > blasts;
      sawBombs = sawBombs || Token(Cell(1, 1)) == "@33";
    }
    EXPECT_EQ(sawBlast, c.bombBomb);
    EXPECT_EQ(sawBombs, c.discBomb);
    ASSERT_TRUE(Settle());
    GameController::Instance()->StopGame();
  }
}

TEST_F(PowerUps, DiscAndDiscReachEveryItemNearestFirst) {
  Start({"B G Y P B G",
         "G @14 @15 B Y P",
         "Y P B G @33 B"});
  const engine::Vec3 centre = ItemAt(1, 1)->transform().position();
  std::vector<double> goneAt(18, -1.0);
  std::vector<float> distance(18);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 6; ++j)
      distance[static_cast<std::size_t>(i * 6 + j)] = engine::Vec3::Distance(ItemAt(i, j)->transform().position(), centre);
  std::vector<Item*> items;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 6; ++j) items.push_back(ItemAt(i, j));
  ASSERT_TRUE(Tap(1, 1));
  for (int frame = 0; frame < 300; ++frame) {
    scene->Step();
    for (std::size_t k = 0; k < items.size(); ++k)
      if (goneAt[k] < 0 && !items[k]->isLive) goneAt[k] = scene->time().time;
  }
  for (std::size_t a = 0; a < items.size(); ++a) {
    ASSERT_GE(goneAt[a], 0.0) << "item " << a << " was not reached";
    for (std::size_t b = 0; b < items.size(); ++b) {
      if (distance[a] + 0.2f < distance[b]) {
        EXPECT_LE(goneAt[a], goneAt[b]) << a << " before " << b;
      }
    }
  }
  ASSERT_TRUE(Settle());
}

TEST_F(PowerUps, ALineFiresAnotherPowerUpButNotAComboMember) {
  // The row rocket's line reaches the column rocket, which clears its column.
  Start({"G Y G Y",
         "@34 B Y @32",
         "G Y G Y"});
  ASSERT_TRUE(Tap(1, 0));
  scene->Step();
  RunWhileBusy(*scene, *board);
  EXPECT_EQ(Token(Cell(0, 3)), ".");
  EXPECT_EQ(Token(Cell(2, 3)), ".");
  EXPECT_EQ(Token(Cell(0, 0)), "G") << "the row rocket fired only along its row";
  ASSERT_TRUE(Settle());
  GameController::Instance()->StopGame();

  // Bomb + rocket: the lines pass over the rocket, which was taken into the
  // combo and does not fire again (no points of a single rocket).
  Start({"G Y G Y G",
         "Y G Y G Y",
         "G Y @33 @34 G",
         "Y G Y G Y",
         "G Y G Y G"});
  ASSERT_TRUE(TapAndSettle(2, 2));
  const ScoreConfigInfo table;
  // Three rows and three columns over a 5 x 5 board. Each half-line counts its
  // boxes as it starts, after the first cell of every earlier line went: 23
  // here. A second firing of the rocket would add its single-rocket points.
  EXPECT_EQ(board->Score(), table.GetBombRocketScore(23) + 2 * 10);
}

TEST_F(PowerUps, TheBombBombBlastGoesOffOnceAtItsHitAndLeavesAtItsEnd) {
  Start({"G Y G",
         "Y B Y",
         "G Y G"});
  board->bombomItm = ItemAt(1, 1);
  board->first = nullptr;  // no tap: only the blast's own points
  // Mark the hit early in the animation: the event, not the fuse, sets it off.
  engine::GameObject* blast = GamePool::BoardPool->Spawn("Prefabs/Booster/ComboBombBomb");
  ASSERT_NE(blast, nullptr);
  engine::SkeletonDataRegistry::Register("ComboBombBomb", {.animations = {{"hit", 1.2f, false, {{"hit", 0.5f}}}}});
  auto* anim = blast->GetComponent<engine::SkeletonAnimation>();
  ASSERT_NE(anim, nullptr);
  anim->SetSkeletonData("");
  anim->SetSkeletonData("ComboBombBomb");
  blast->GetComponent<ComboBombBomb>()->Init({}, {});
  const int blastPoints = ScoreConfigInfo{}.GetBombBombScore(9);
  scene->RunUntil([this] { return ItemAt(1, 1) == nullptr; }, 2.0);
  EXPECT_LT(scene->time().time, 1.0) << "the event came before the fuse";
  EXPECT_EQ(board->Score(), blastPoints);
  scene->RunUntil([&] { return !GamePool::BoardPool->IsSpawned(*blast); }, 2.0);
  EXPECT_FALSE(GamePool::BoardPool->IsSpawned(*blast)) << "back in the pool at the animation's end";
  EXPECT_EQ(board->Score(), blastPoints) << "the fuse did not set it off again";
  engine::SkeletonDataRegistry::Register("ComboBombBomb", {.animations = {{"hit", 1.2f, false, {}}}});
}

}  // namespace

namespace {

// The active effect instance of a template, if one is out of the pool.
engine::SkeletonAnimation* ActiveEffect(const char* name) {
  engine::GameObject& pool = GamePool::EffectPool->gameObject();
  for (std::size_t k = 0; k < pool.childCount(); ++k) {
    engine::GameObject* fx = pool.GetChild(k);
    if (fx->name() == name && fx->activeSelf()) return fx->GetComponent<engine::SkeletonAnimation>();
  }
  return nullptr;
}

TEST_F(PowerUps, ComboEffectsLoopTheAnimationOfTheirFiring) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    const char* effect;
    const char* animation;
  };
  const Case cases[] = {
      {"a green disc", {"@15 G B", "B G Y"}, "Combo", "greendisco"},
      {"bomb + rocket", {"@33 @34 Y", "P B Y", "G Y B"}, "Combo", "bom"},
      {"disc + disc", {"@14 @15 Y", "P B Y"}, "Effect_CombineDoubleRainbow", "disco"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.rows);
    ASSERT_TRUE(Tap(0, 0));
    engine::SkeletonAnimation* anim = nullptr;
    for (int frame = 0; frame < 60 && anim == nullptr; ++frame) {
      scene->Step();
      anim = ActiveEffect(c.effect);
    }
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->currentAnimation(0), c.animation);
    ASSERT_TRUE(Settle());
    GameController::Instance()->StopGame();
  }
}

}  // namespace

namespace {

// Every score pop-up shown while the board works, as "ScoreUp 90" or "ScoreUpBig 8".
std::vector<std::string> PopUpsUntilSettled(engine::Scene& scene, const itemGrid& board) {
  std::vector<std::string> seen;
  engine::GameObject& pool = GamePool::EffectPool->gameObject();
  for (int frame = 0; frame < 60 * 20; ++frame) {
    scene.Step();
    for (std::size_t k = 0; k < pool.childCount(); ++k) {
      const engine::GameObject* fx = pool.GetChild(k);
      const ScoreUp* popUp = fx->activeSelf() ? fx->GetComponent<ScoreUp>() : nullptr;
      if (popUp == nullptr || popUp->_textScore == nullptr) continue;
      const std::string shown = fx->name() + " " + popUp->_textScore->text;
      if (std::find(seen.begin(), seen.end(), shown) == seen.end()) seen.push_back(shown);
    }
    if (frame > 10 && board.IsSettled()) break;
  }
  return seen;
}

TEST_F(PowerUps, CombosWithBombsAndDiscsScoreByTheTable) {
  const ScoreConfigInfo table;
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::string popUp;
  };
  const Case cases[] = {
      // The 7 x 7 square around the tapped bomb is the whole 3 x 3 board: nine cells.
      {"bomb + bomb", {"@33 @33 Y", "P B Y", "G Y B"}, "ScoreUp " + std::to_string(table.GetBombBombScore(9))},
      // The two blue boxes become rockets: the combo's points count them.
      {"disc + rocket", {"@14 @34 Y", "B G Y", "P B Y"}, "ScoreUpBig " + std::to_string(table.GetDiscoRocketScore(2))},
      {"disc + bomb", {"@14 @33 Y", "B G Y", "P B Y"}, "ScoreUpBig " + std::to_string(table.GetDiscoBombScore(2))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.rows);
    ASSERT_TRUE(Tap(0, 0));
    const std::vector<std::string> seen = PopUpsUntilSettled(*scene, *board);
    EXPECT_NE(std::find(seen.begin(), seen.end(), c.popUp), seen.end()) << ::testing::PrintToString(seen);
    ASSERT_TRUE(Settle());
    GameController::Instance()->StopGame();
  }
}

}  // namespace

namespace {

bool AnyBoxOfColour(const itemGrid& board, int colour) {
  for (const Node* n : board.nodes)
    if (n->item != nullptr && n->item->isNormal && n->item->color == colour) return true;
  return false;
}

TEST_F(PowerUps, ADiscAndARocketTurnTheDiscsColourIntoFiringRockets) {
  LevelInfo level = Level({"@14 @34 Y",
                           "B G Y",
                           "P B Y"});
  level.ItemsWeight = {0, 10, 10, 10, 10};  // no new blue boxes
  Start(level);
  ASSERT_TRUE(Tap(0, 0));
  bool sawRockets = false;
  for (int frame = 0; frame < 120 && !sawRockets; ++frame) {
    scene->Step();
    const std::string a = Token(Cell(1, 0)), b = Token(Cell(2, 1));
    sawRockets = (a == "@32" || a == "@34") && (b == "@32" || b == "@34");
  }
  EXPECT_TRUE(sawRockets) << "both blue boxes became rockets";
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(AnyBoxOfColour(*board, 0));
  EXPECT_TRUE(board->GetAllSpecialItems().empty()) << "every new rocket fired";
}

TEST_F(PowerUps, ADiscFiresAlsoWhenALineReachesIt) {
  LevelInfo level = Level({"@34 @14 G",
                           "B G B",
                           "G Y G"});
  level.ItemsWeight = {0, 10, 10, 10, 10};
  Start(level);
  ASSERT_TRUE(TapAndSettle(0, 0));
  EXPECT_FALSE(AnyBoxOfColour(*board, 0)) << "the row rocket set the blue disc off";
}

TEST_F(PowerUps, ADiscFiredWithoutDropDestroysItsTargetsOneByOne) {
  const ScoreConfigInfo table;
  constexpr int kOwn = 10;
  struct Case {
    bool drop;
    int expected;
  };
  // With drop the targets go as one destroyed list, which scores its size at
  // the tapped item too.
  const Case cases[] = {{true, table.GetSingleDiscoScore(3) + 3 * table.BlockScore + kOwn},
                        {false, table.GetSingleDiscoScore(3) + kOwn}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drop ? "drop" : "no drop");
    Start({"@14 G B", "B G Y", "P B Y"});
    Item* disc = ItemAt(0, 0);
    disc->isActiveSpecial = true;
    board->first = disc;  // as a tap on it would have set
    board->StartRoutine(board->SimpleActiveDisco(disc, c.drop));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(board->Score(), c.expected);
    GameController::Instance()->StopGame();
  }
}

TEST_F(PowerUps, TouchingPowerUpsCutShortWhileTheyGatherGiveTheBoardBack) {
  // A bomb of another firing takes the last member mid-slide: its slide never
  // arrives, and the board must not stay busy for it.
  Start({"@32 @34 B",
         "G Y G",
         "Y G Y"});
  ASSERT_TRUE(Tap(0, 0));
  scene->Step();  // the tapped power-up checks its neighbours and the pair starts to gather
  scene->Step();
  Item* tapped = ItemAt(0, 0);
  ASSERT_EQ(tapped->listItemSpecial.size(), 2u);
  ASSERT_GT(board->runningCount, 0);
  tapped->listItemSpecial.back()->DestroyItem(false);
  ASSERT_TRUE(Settle(30.0)) << "runningCount stayed at " << board->runningCount;
  EXPECT_EQ(board->runningCount, 0);
}

TEST_F(PowerUps, BigCombosLetTheBoardFallAtOnceButRefuseTapsUntilTheyEnd) {
  struct Case {
    const char* combo;
    const char* pair;  // the two touching power-ups in the middle of the bottom row
    double tapsRefusedFor;  // seconds after the tap; at least
    double fallAfter;       // the fall pass's delay after the last hit
  };
  // Disc + disc: the fall comes 0.1 s after the wave's last hit, not after the
  // wave's own wait. Bomb + bomb: the blast is at 1 s and the fall follows it
  // (after the 0.3 s of the partner bomb it sets off), while taps wait for the
  // whole 2 s.
  for (const Case c : {Case{"disc + disc", "@14 @15", 2.2, 0.1}, Case{"bomb + bomb", "@33 @33", 2.0, 0.3}}) {
    SCOPED_TRACE(c.combo);
    std::vector<std::string> rows = Checker(9, 9);
    rows[8].replace(6, 3, c.pair);
    Start(rows);
    ASSERT_TRUE(Tap(8, 3));
    const double start = scene->time().time;
    double lastHit = -1.0, firstFall = -1.0;
    std::size_t lastCount = 81;
    while (firstFall < 0.0 && scene->time().time - start < 10.0) {
      scene->Step();
      std::size_t onBoard = 0;
      for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j) onBoard += ItemAt(i, j) != nullptr;
      if (onBoard < lastCount) lastHit = scene->time().time;
      lastCount = onBoard;
      if (board->droppingCount > 0) firstFall = scene->time().time;
    }
    ASSERT_GT(firstFall, 0.0);
    EXPECT_LE(firstFall - lastHit, c.fallAfter + 2.0 / 60.0) << "the fall waited after the last hit";
    const int moves = board->moveLeft;
    if (scene->time().time - start < c.tapsRefusedFor) {
      for (int i = 0; i < 9; ++i) Tap(i, 0);
      scene->Step();
      EXPECT_EQ(board->moveLeft, moves) << "a tap came into the combo";
    }
    ASSERT_TRUE(Settle());
    GameController::Instance()->StopGame();
  }
}

TEST_F(PowerUps, BombAndRocketLeaveNoFiredMemberBehind) {
  // The chain reaches (6, 6), outside the three rows and columns swept around
  // the tapped bomb at (4, 4).
  std::vector<std::string> rows = Checker(9, 9);
  const auto put = [&rows](int i, int j, const char* token) {
    std::vector<std::string> cells;
    std::size_t at = 0;
    while (at < rows[i].size()) {
      const std::size_t end = std::min(rows[i].find(' ', at), rows[i].size());
      cells.push_back(rows[i].substr(at, end - at));
      at = end + 1;
    }
    cells[static_cast<std::size_t>(j)] = token;
    rows[i].clear();
    for (std::size_t k = 0; k < cells.size(); ++k) rows[i] += (k > 0 ? " " : "") + cells[k];
  };
  put(4, 4, "@33");
  put(4, 5, "@34");
  put(4, 6, "@32");
  put(5, 6, "@34");
  put(6, 6, "@32");
  Start(rows);
  const Item* far = ItemAt(6, 6);
  ASSERT_TRUE(TapAndSettle(4, 4));
  EXPECT_FALSE(far->gameObject().activeInHierarchy() && far->node != nullptr && far->node->item == far);
  for (int i = 0; i < 9; ++i) {
    for (int j = 0; j < 9; ++j) {
      if (const Item* it = ItemAt(i, j)) {
        EXPECT_FALSE(it->isActiveSpecial) << "a fired item at " << i << "," << j;
      }
    }
  }
}

}  // namespace
