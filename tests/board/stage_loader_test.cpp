#include <gtest/gtest.h>

#include <map>

#include "board/board_fixture.h"
#include "board/tile.h"
#include "engine/game_object.h"
#include "items/cage.h"

namespace {

using LevelLoading = BoardFixture;

TEST_F(LevelLoading, GoalsArePaddedToFourAndStarsAreCumulative) {
  LevelInfo level = Level({"B G"});
  level.Stars = {100, 200, 300};
  level.Targets = {{5, 0, TARGET_TYPE::ITEM}, {3, 1, TARGET_TYPE::ITEM}, {2, 0, TARGET_TYPE::WAFFLE}};
  Start(level);
  const StageLoader& loader = *StageLoader::instance();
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

  ASSERT_NE(Cell(0, 2)->cage, nullptr);
  EXPECT_EQ(Cell(0, 2)->cage->type, LOCK_TYPE::LOCK_1);
  EXPECT_EQ(Cell(0, 2)->cage->gameObject().name(), "Lock");
  EXPECT_NEAR(Cell(0, 2)->cage->transform().localPosition.y, -0.105f, 1e-6f);
  EXPECT_FALSE(Cell(0, 2)->item->Moveable()) << "a caged item cannot fall";
  EXPECT_TRUE(loader.haveLock);
  EXPECT_EQ(Cell(1, 0)->cage, nullptr);
  EXPECT_EQ(loader.breakableLayerData[3], WAFFLE_TYPE::NONE);
  EXPECT_EQ(Cell(0, 0)->gameObject().GetChild(0), &Cell(0, 0)->tile->gameObject()) << "tile drawn behind";
}

TEST_F(LevelLoading, OverLayerNumbersMapToTheirTypes) {
  LevelInfo level = Level({"B B B B B"});
  const int over1[] = {-1, 0, 1, 2, 3};
  for (int k = 0; k < 5; ++k) level.RowItems[0].Cells[static_cast<std::size_t>(k)].Over1Index = over1[k];
  Start(level);
  EXPECT_EQ(StageLoader::instance()->breakableLayerData,
            (std::vector<WAFFLE_TYPE>{WAFFLE_TYPE::NONE, WAFFLE_TYPE::NONE, WAFFLE_TYPE::WAFFLE_1, WAFFLE_TYPE::Spider,
                                      WAFFLE_TYPE::SpiderWeb}));
}

TEST_F(LevelLoading, WeightsOfZeroKeepColoursOff) {
  LevelInfo level = Level({"B"});
  level.ItemsWeight = {0, 10, 10, 0, 0};
  Start(level);
  std::map<ITEM_TYPE, int> drawn;
  for (int k = 0; k < 4000; ++k) ++drawn[StageLoader::instance()->RandomItems()];
  EXPECT_EQ(drawn.size(), 2u);
  EXPECT_NEAR(drawn[GREENBOX] / 4000.0, 0.5, 0.03);
  EXPECT_NEAR(drawn[YELLOWBOX] / 4000.0, 0.5, 0.03);
}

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

TEST_F(LevelLoading, BrokenLevelsAreNamedNotLoaded) {
  const BlockConfigInfo& palette = *StageLoader::Palette();
  struct Case {
    const char* name;
    void (*edit)(LevelInfo&);
    const char* problem;
  };
  const Case cases[] = {
      {"rows", [](LevelInfo& l) { l.NumRow = 3; }, "RowItems has 2 rows"},
      {"cells", [](LevelInfo& l) { l.RowItems[1].Cells.pop_back(); }, "row 1 has 1 cells"},
      {"weights", [](LevelInfo& l) { l.ItemsWeight = {1, 2, 3}; }, "ItemsWeight needs 5"},
      {"zero weights", [](LevelInfo& l) { l.ItemsWeight = {0, 0, 0, 0, 0}; }, "sums to zero"},
      {"stars", [](LevelInfo& l) { l.Stars = {1, 2}; }, "Stars needs at least 3"},
      {"goals", [](LevelInfo& l) { l.Targets.resize(5); }, "at most 4 Targets"},
      {"slot", [](LevelInfo& l) { l.RowItems[0].Cells[1].SlotIndex = 999; }, "SlotIndex 999"},
      {"over-layer", [](LevelInfo& l) { l.RowItems[1].Cells[0].Over1Index = 7; }, "Over1Index 7"},
  };
  for (const Case& c : cases) {
    LevelInfo level = Level({"B G", "Y R"});
    EXPECT_EQ(level.Validate(palette), "") << "the fixture itself is sound";
    c.edit(level);
    EXPECT_NE(level.Validate(palette).find(c.problem), std::string::npos) << c.name << ": " << level.Validate(palette);
  }
}

}  // namespace
