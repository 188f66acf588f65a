// Many seeds of random play on random boards (boxes, power-ups, cages,
// holes): random taps and in-level boosters, each followed by a settle, and
// after every settle the board must hold together.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/board_fixture.h"
#include "engine/game_object.h"
#include "items/cage.h"

namespace {

// RandomBoard draws from engine::Random, the same stream the test later uses for taps and
// boosters. InitState therefore has to run before it, or a seed would no longer give back the same
// board and the same play. ExpectWholeBoard is for settled boards: it is called after Settle() has
// returned true.
class Soak : public BoardFixture {
 protected:
  static constexpr int kRows = 7;
  static constexpr int kColumns = 7;

  // A random board drawn from the play stream: mostly random boxes, some
  // power-ups, cages, holes, obstacles and over-layers, and now and then a
  // 2 x 2 item with its fillers.
  static std::vector<std::string> RandomBoard() {
    static const char* const kSpecial[] = {"@ITEM_COLUMN", "@ITEM_BOMB", "@ITEM_ROW", "@BLUERAINBOW",
                                           "@YELLOWRAINBOW"};
    static const char* const kObstacles[] = {"@BREAKABLE_LAYER3", "@BREAKABLE", "@IceCube",    "@ICEBLUE",
                                             "@ICERED",           "@COOKIES1",  "@Bamboo1",    "@GLOBAL_LIGHT",
                                             "@ITEM_COCONUT",     "@Item_Candle", "@Item_Ghost", "?w",
                                             "?x",                "?s",         "@FIRE_HYDRANT",
                                             "@Volcano",          "@IceStalactite", "@CORN",    "@JAM_PINK",
                                             "@ITEM_BONGBAYALL",  "@ITEM_BONGBAYRED", "@WOOLROLL",  "@FLOWER", "@SEED", "@MOUSE", "@MOUSE2", "@HAT", "@COCO",
                                             "@BUTTER_FLY", "@PANDA_CAKE"};
    static const char* const kBig[] = {"@ITEM_BIGTENNIS", "@CANDY", "@MILK", "@Bookshelf", "@PINE_TREE"};
    std::vector<std::vector<std::string>> cells(kRows, std::vector<std::string>(kColumns, "?"));
    for (int i = 0; i < kRows; ++i) {
      for (int j = 0; j < kColumns; ++j) {
        // One roll decides the cell: 0 to 5 gives a power-up, 6 to 11 a caged box, 12 to 14 a
        // hole, 15 to 24 an obstacle, and from 25 up the cell stays a random box. Holes are kept
        // out of the first and last rows, so a roll of 13 in row 0 fails that test and falls
        // through to the obstacles.
        const int roll = engine::Random::Range(0, 100);
        std::string& token = cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
        if (roll < 6) {
          // Range leaves out its upper bound, so 5 yields the indexes 0 to 4 of the five entries.
          // The bound is written by hand here and must change with the array.
          token = kSpecial[engine::Random::Range(0, 5)];
        } else if (roll < 12) {
          token = "?c";
        } else if (roll < 15 && i > 0 && i < kRows - 1) {
          token = "#";
        } else if (roll < 25) {
          token = kObstacles[engine::Random::Range(0, static_cast<int>(std::size(kObstacles)))];
        }
      }
    }
    if (engine::Random::Range(0, 100) < 50) {
      // The top left corner stops one short of the last row and column (0 to 5), so i + 1 and j +
      // 1 stay on the board.
      const auto i = static_cast<std::size_t>(engine::Random::Range(0, kRows - 1));
      const auto j = static_cast<std::size_t>(engine::Random::Range(0, kColumns - 1));
      cells[i][j] = kBig[engine::Random::Range(0, static_cast<int>(std::size(kBig)))];
      // The big item and its fillers replace whatever was rolled for these four cells, holes
      // included. At most one is placed per board, so two can't overlap.
      cells[i][j + 1] = cells[i + 1][j] = cells[i + 1][j + 1] = "@BLANK";
    }
    std::vector<std::string> rows;
    for (const auto& row : cells) {
      std::string line;
      for (std::size_t j = 0; j < row.size(); ++j) line += (j > 0 ? " " : "") + row[j];
      rows.push_back(line);
    }
    return rows;
  }

  // What must hold whenever the board has settled.
  void ExpectWholeBoard(const std::string& when) {
    SCOPED_TRACE(when);
    // An empty text is the passing answer; anything else shows up in the failure message.
    EXPECT_EQ(board->CheckBusyCounters(), "");
    // Holds the items met so far. A second insert of the same pointer reports false, which reveals
    // an item shared by two cells.
    std::set<const Item*> seen;
    for (const Node* n : board->nodes) {
      if (n->item == nullptr) continue;
      // A hydrant lets falling items through its cell, and stands in it.
      if (n->item->type != FIRE_HYDRANT) {
        EXPECT_TRUE(n->CanStoreItem()) << "an item in the hole at " << n->i << "," << n->j;
      }
      EXPECT_TRUE(seen.insert(n->item).second) << "one item in two cells, the second at " << n->i << "," << n->j;
      // The link must agree both ways: the cell points at the item and the item points back at
      // that cell.
      EXPECT_EQ(n->item->node, n) << "an item that thinks it is elsewhere, at " << n->i << "," << n->j;
      EXPECT_TRUE(n->item->gameObject().activeInHierarchy()) << "a pooled item still in " << n->i << "," << n->j;
      if (n->cage != nullptr) {
        EXPECT_TRUE(n->cage->gameObject().activeInHierarchy());
      }
    }
  }
};

TEST_F(Soak, RandomPlayNeverBreaksTheBoard) {
  GameData& data = *GameData::Instance();
  constexpr BOOSTER_TYPE kBoosters[] = {BOOSTER_TYPE::SINGLE_BREAKER, BOOSTER_TYPE::COLUMN_BREAKER,
                                        BOOSTER_TYPE::ROW_BREAKER, BOOSTER_TYPE::RESET_BREAKER};
  // A failure can be replayed from its seed alone, since the seed is set before the board is drawn
  // and the booster stocks are refilled for each round.
  for (std::uint64_t seed = 1; seed <= 48; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    engine::Random::InitState(seed);
    // A stock of 100 is well above the 30 steps of one round, so no booster runs out midway.
    data.SetNumberOfSingleBreaker(100);
    data.SetNumOfColumnBreaker(100);
    data.SetNumOfRowBreaker(100);
    data.SetNumberOfResetBreaker(100);
    // Collectibles are taken at the bottom row only while a goal wants them.
    LevelInfo level = Level(RandomBoard(), 40);
    level.Targets.push_back({1000, 0, TARGET_TYPE::COLLECTIBLE});
    level.Targets.push_back({1000, 0, TARGET_TYPE::BUTTER_FLY});
    Start(level);
    ASSERT_TRUE(Settle()) << "the board never settled after its start";
    ExpectWholeBoard("start");
    int score = board->Score();
    // The round may end before 30 steps: once the board leaves WAITING_USER_SWAP, for instance for
    // the out-of-moves popup, further taps would test nothing.
    for (int step = 0; step < 30 && board->state == GAME_STATE::WAITING_USER_SWAP; ++step) {
      const int i = engine::Random::Range(0, kRows), j = engine::Random::Range(0, kColumns);
      if (engine::Random::Range(0, 100) < 15)
        board->booster = kBoosters[engine::Random::Range(0, 4)];
      // Put together before the tap, while the booster field still tells what was armed.
      const std::string what = testing::PrintToString(step) + ": " +
                               (board->booster != BOOSTER_TYPE::NONE ? "booster at " : "tap at ") +
                               std::to_string(i) + "," + std::to_string(j);
      Tap(i, j);
      board->booster = BOOSTER_TYPE::NONE;  // one not fired does not wait for the next tap
      ASSERT_TRUE(Settle()) << "froze after " << what;
      ExpectWholeBoard(what);
      // Compared with the score after the previous step, not with the start, so a drop is pinned
      // to the tap that caused it.
      EXPECT_GE(board->Score(), score) << "the score fell after " << what;
      score = board->Score();
      // An ASSERT inside a called helper returns from that helper alone; this check carries the
      // stop up to the test.
      if (HasFatalFailure()) return;
    }
    GameController::Instance()->StopGame();
  }
}

}  // namespace
