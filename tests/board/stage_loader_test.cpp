/*
 * Starts small hand-written levels and checks what StageLoader and the board hold afterwards, then
 * checks LevelInfo::Validate, which answers with a text naming the problem, or an empty one for a
 * sound level. Levels are drawn as rows of tokens, one per cell, and a test edits the LevelInfo
 * between Level() and Start() or Validate(), because that is where the values are read. Validate
 * also takes the palette, which ties kinds to template names; one test edits the palette first to
 * take templates away. The last test runs the same validation over the numbered level resources.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

#include "board/board_fixture.h"
#include "board/test_kinds.h"
#include "board/tile.h"
#include "engine/game_object.h"
#include "engine/resources.h"
#include "items/cage.h"

namespace {

using LevelLoading = BoardFixture;

// Three goals go in and a fourth of type NONE with count 0 is added. Stars are given as steps and
// stored as running sums: 100, then 100 + 200 = 300, then 300 + 300 = 600.
TEST_F(LevelLoading, GoalsArePaddedToFourAndStarsAreCumulative) {
  LevelInfo level = Level({"B G"});
  level.Stars = {100, 200, 300};
  level.Targets = {{5, 0, TARGET_TYPE::ITEM}, {3, 1, TARGET_TYPE::ITEM}, {2, 0, TARGET_TYPE::WAFFLE}};
  Start(level);
  const StageLoader& loader = *StageLoader::instance();
  // Fatal, because the next line reads index 3.
  ASSERT_EQ(loader.TargetInfos.size(), 4u);
  EXPECT_EQ(loader.TargetInfos[3].Type, TARGET_TYPE::NONE);
  EXPECT_EQ(board->Targets, (std::vector<int>{5, 3, 2, 0}));
  EXPECT_EQ(loader.score_Star_1, 100);
  EXPECT_EQ(loader.score_Star_2, 300);
  EXPECT_EQ(loader.score_Star_3, 600);
  EXPECT_EQ(board->moveLeft, 20);
  EXPECT_EQ(board->state, GAME_STATE::WAITING_USER_SWAP);
}

TEST_F(LevelLoading, EmptyCellsHolesCagesAndOverLayers) {
  LevelInfo level = Level({". # Bc",
                           "G R Y"});
  level.RowItems[1].Cells[0].Over1Index = 0;  // no over-layer
  Start(level);
  const StageLoader& loader = *StageLoader::instance();

  EXPECT_EQ(Cell(0, 0)->tile->type, TILE_TYPE::DARD_TILE);
  EXPECT_EQ(Cell(0, 0)->tile->gameObject().name(), "Tile-Dark");
  EXPECT_EQ(Cell(0, 0)->item, nullptr) << "SlotIndex 0 is an empty playable cell";

  EXPECT_EQ(Cell(0, 1)->tile->type, TILE_TYPE::PASS_THROUGH);
  EXPECT_EQ(Cell(0, 1)->tile->gameObject().name(), "Tile-Through");
  EXPECT_EQ(Cell(0, 1)->item, nullptr);
  EXPECT_TRUE(Cell(0, 1)->tile->borderNames().empty()) << "a hole draws no border of its own";

  // Fatal as well, since the lines below go through the cage pointer.
  ASSERT_NE(Cell(0, 2)->cage, nullptr);
  EXPECT_EQ(Cell(0, 2)->cage->type, LOCK_TYPE::LOCK_1);
  EXPECT_EQ(Cell(0, 2)->cage->gameObject().name(), "Lock");
  EXPECT_NEAR(Cell(0, 2)->cage->transform().localPosition.y, -0.105f, 1e-6f);
  EXPECT_FALSE(Cell(0, 2)->item->Moveable()) << "a caged item cannot fall";
  EXPECT_TRUE(loader.haveLock);
  EXPECT_EQ(Cell(1, 0)->cage, nullptr);
  // The layer data is one flat list, row after row. With three columns, cell (1, 0) is entry 1 * 3
  // + 0 = 3, the cell whose Over1Index was set to 0 above.
  EXPECT_EQ(loader.breakableLayerData[3], WAFFLE_TYPE::NONE);
  EXPECT_EQ(Cell(0, 0)->gameObject().GetChild(0), &Cell(0, 0)->tile->gameObject()) << "tile drawn behind";
}

// Both -1 and 0 mean no over-layer; 1, 2 and 3 pick the three types in the order listed. A level
// file may therefore use either value for a bare cell.
TEST_F(LevelLoading, OverLayerNumbersMapToTheirTypes) {
  LevelInfo level = Level({"B B B B B"});
  const int over1[] = {-1, 0, 1, 2, 3};
  for (int k = 0; k < 5; ++k) level.RowItems[0].Cells[static_cast<std::size_t>(k)].Over1Index = over1[k];
  Start(level);
  EXPECT_EQ(StageLoader::instance()->breakableLayerData,
            (std::vector<WAFFLE_TYPE>{WAFFLE_TYPE::NONE, WAFFLE_TYPE::NONE, WAFFLE_TYPE::WAFFLE_1, WAFFLE_TYPE::Spider,
                                      WAFFLE_TYPE::SpiderWeb}));
}

// The weights 10 and 10 out of a total of 20 give green and yellow a half each. Over 4000 draws
// the standard deviation of a share is about 0.008, so a tolerance of 0.03 leaves nearly four of
// them.
TEST_F(LevelLoading, WeightsOfZeroKeepColoursOff) {
  LevelInfo level = Level({"B"});
  level.ItemsWeight = {0, 10, 10, 0, 0};
  Start(level);
  std::map<ITEM_TYPE, int> drawn;
  for (int k = 0; k < 4000; ++k) ++drawn[StageLoader::instance()->RandomItems()];
  // Has to come before the lookups below, because operator[] on a map adds a missing key and would
  // change the size.
  EXPECT_EQ(drawn.size(), 2u);
  EXPECT_NEAR(drawn[GREENBOX] / 4000.0, 0.5, 0.03);
  EXPECT_NEAR(drawn[YELLOWBOX] / 4000.0, 0.5, 0.03);
}

// The collectible in column 0 appears in both rows but its column is listed once. Tutorial cells
// are gathered row by row: (0, 2) comes first and (1, 1) second.
TEST_F(LevelLoading, CollectibleColumnsAndTutorialCells) {
  Start({"@44 B @44t",
         "@44 Gt B"});
  const StageLoader& loader = *StageLoader::instance();
  EXPECT_EQ(loader.collectibleCollectColumnMarkers, (std::vector<int>{0, 2})) << "each column once, first met first";
  EXPECT_TRUE(loader.HasTutorial);
  ASSERT_EQ(loader.ListTutorialCells.size(), 2u);
  EXPECT_EQ(loader.ListTutorialCells[1].Row, 1);
  EXPECT_EQ(loader.ListTutorialCells[1].Col, 1);
}

constexpr int kIntMax = std::numeric_limits<int>::max();

TEST_F(LevelLoading, BrokenLevelsAreNamedNotLoaded) {
  const BlockConfigInfo& palette = *StageLoader::Palette();
  // The edits are plain function pointers, so the lambdas can't capture; kIntMax is a namespace
  // constant for them to use.
  struct Case {
    const char* name;
    void (*edit)(LevelInfo&);
    const char* problem;
  };
  // The overflow cases quote the true sum. Two weights of 2147483647 make 4294967294, which would
  // be -2 in a 32-bit int. Three make 6442450941, which would wrap to 2147483645 and pass for a
  // legal total, so the sum must be kept in a wider type. The stars 2147483637 + 6 + 5 go over the
  // limit by exactly one.
  const Case cases[] = {
      {"rows", [](LevelInfo& l) { l.NumRow = 3; }, "RowItems has 2 rows"},
      {"cells", [](LevelInfo& l) { l.RowItems[1].Cells.pop_back(); }, "row 1 has 1 cells"},
      {"weights", [](LevelInfo& l) { l.ItemsWeight = {1, 2, 3}; }, "ItemsWeight needs 5"},
      {"zero weights", [](LevelInfo& l) { l.ItemsWeight = {0, 0, 0, 0, 0}; }, "sums to zero"},
      {"stars", [](LevelInfo& l) { l.Stars = {1, 2}; }, "Stars needs at least 3"},
      {"goals", [](LevelInfo& l) { l.Targets.resize(5); }, "at most 4 Targets"},
      {"slot", [](LevelInfo& l) { l.RowItems[0].Cells[1].SlotIndex = 999; }, "SlotIndex 999"},
      {"over-layer", [](LevelInfo& l) { l.RowItems[1].Cells[0].Over1Index = 7; }, "Over1Index 7"},
      // Refills add the weights in an int, and the loader the star steps.
      {"weights past int", [](LevelInfo& l) { l.ItemsWeight = {kIntMax, kIntMax, 0, 0, 0}; },
       "ItemsWeight sums to 4294967294, more than 2147483647"},
      {"weights far past int", [](LevelInfo& l) { l.ItemsWeight = {kIntMax, kIntMax, kIntMax, 0, 0}; },
       "ItemsWeight sums to 6442450941"},
      {"weight below zero", [](LevelInfo& l) { l.ItemsWeight = {10, 10, -1, 10, 10}; }, "negative weight"},
      {"stars past int", [](LevelInfo& l) { l.Stars = {kIntMax - 10, 6, 5}; },
       "Stars add up to 2147483648, more than 2147483647"},
      {"star below zero", [](LevelInfo& l) { l.Stars = {100, 200, -1}; }, "Stars[2] is negative"},
      {"too many rows", [](LevelInfo& l) { l.NumRow = 31; }, "board size 31 x 2 is larger than 30 x 30"},
      {"too many columns", [](LevelInfo& l) { l.NumCol = kIntMax; }, "board size 2 x 2147483647 is larger"},
      {"no moves", [](LevelInfo& l) { l.NumOfMove = 0; }, "NumOfMove is 0; a level needs at least 1 move"},
      {"moves below zero", [](LevelInfo& l) { l.NumOfMove = -4; }, "NumOfMove is -4"},
  };
  for (const Case& c : cases) {
    // A fresh level for each case, so one edit can't leak into the next.
    LevelInfo level = Level({"B G", "Y R"});
    EXPECT_EQ(level.Validate(palette), "") << "the fixture itself is sound";
    c.edit(level);
    // The expected text may stand anywhere in the answer, so a case can give just the telling part
    // of the message.
    EXPECT_NE(level.Validate(palette).find(c.problem), std::string::npos) << c.name << ": " << level.Validate(palette);
  }
}

TEST_F(LevelLoading, AKindWithoutATemplateIsNamedWithItsCell) {
  // Takes templates away in two ways: COOKIES1 and over-layer 1 get names that nobody registers,
  // while ITEM_COLUMN loses its name altogether. The messages differ accordingly, as one without a
  // name has no path to quote.
  EditPalette([](BlockConfigInfo& p) {
    UseTestKind(p, COOKIES1, "NotRegistered", false, true);
    for (BlockConfigInfoItem& row : p.ItemsOvers)
      if (row.Id == 1) row.PrefabName = "Test/NotRegistered";
    for (BlockConfigInfoItem& row : p.Items)
      if (row.ItemType == ITEM_COLUMN) row.PrefabName.clear();
  });
  const BlockConfigInfo& palette = *StageLoader::Palette();
  struct Case {
    const char* cell;
    int overIndex;
    const char* problem;  // "": a sound level
  } const cases[] = {
      {"@28", -1, "cell (1, 1): kind COOKIES1 (SlotIndex 28) has no template Prefabs/Items/Test/NotRegistered"},
      {"@32", -1, "cell (1, 1): kind ITEM_COLUMN (SlotIndex 32) has no template"},
      {"B", 1, "cell (1, 1): over-layer Waffle (Over1Index 1) has no template Prefabs/AboveItem/Test/NotRegistered"},
      {"?", -1, ""},   // a random box
      {".", -1, ""},   // SlotIndex 0: empty whatever its row holds
      {"#", 0, ""},    // a hole
      {"@33", 0, ""},  // a bomb; Over1Index 0 is no over-layer
  };
  // The edited cell is the last of a 2 x 2 board, hence (1, 1) in each message. The sound cases
  // share the same damaged palette, which shows that a missing template matters only when a cell
  // uses it.
  for (const Case& c : cases) {
    LevelInfo level = Level({"B G", std::string("Y ") + c.cell});
    level.RowItems[1].Cells[1].Over1Index = c.overIndex;
    EXPECT_EQ(level.Validate(palette), c.problem) << c.cell;
  }
}

// A big item covers its own cell and those to the right, below and diagonally below. The third
// case lacks the diagonal filler, the fourth has no column to its right, and in the last one the
// filler in column 2 lies beyond the item covering columns 0 and 1.
TEST_F(LevelLoading, ABigItemNeedsItsThreeFillersAndAFillerItsBigItem) {
  const BlockConfigInfo& palette = *StageLoader::Palette();
  struct Case {
    std::vector<std::string> rows;
    const char* problem;  // "": a sound level
  } const cases[] = {
      {{"@CANDY @BLANK G", "@BLANK @BLANK Y"}, ""},
      {{"@MILK @BLANK @Bookshelf @BLANK", "@BLANK @BLANK @BLANK @BLANK"}, ""},
      {{"@CANDY @BLANK G", "@BLANK Y R"}, "cell (0, 0): big item CANDY needs BLANK fillers"},
      {{"G R @ITEM_BIGTENNIS", "Y B @BLANK"}, "cell (0, 2): big item ITEM_BIGTENNIS needs BLANK fillers"},
      {{"G @BLANK", "Y R"}, "cell (0, 1): filler BLANK has no big item above or left of it"},
      {{"@MILK @BLANK @BLANK", "@BLANK @BLANK @BLANK"}, "cell (0, 2): filler BLANK has no big item"},
  };
  for (const Case& c : cases) {
    const LevelInfo level = Level(c.rows);
    const std::string problem = level.Validate(palette);
    // Sound levels need their own comparison: searching for an empty text succeeds at position 0
    // of any answer, so the prefix check below would pass whatever was reported.
    if (*c.problem == '\0')
      EXPECT_EQ(problem, "") << c.rows[0];
    else
      EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << c.rows[0] << ": " << problem;
  }
}

TEST_F(LevelLoading, EveryShippedLevelPassesTheChecks) {
  const BlockConfigInfo& palette = *StageLoader::Palette();
  int levels = 0;
  // Counts up from 1 and stops at the first number without a resource, so levels after a gap in
  // the numbering would not be reached.
  for (int n = 1; engine::Resources::Exists(LevelInfo::ResourcePath(n)); ++n, ++levels) {
    const LevelInfo* level = engine::Resources::Load<LevelInfo>(LevelInfo::ResourcePath(n));
    ASSERT_NE(level, nullptr) << "level " << n;
    EXPECT_EQ(level->Validate(palette), "") << "level " << n;
  }
  // Without this the test would pass when no level was found at all.
  EXPECT_GT(levels, 0);
}

}  // namespace
