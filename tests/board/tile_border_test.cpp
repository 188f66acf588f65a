/*
 * Checks which border pieces a tile picks from the playable cells and holes around it, and that
 * each piece can be drawn. The board tests draw small layouts and compare the piece names of
 * single tiles. The table test then takes every name the rules can give and looks for its table
 * row and its registered template.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/board_fixture.h"
#include "board/tile.h"
#include "config_tables/bg_config_infor.h"
#include "engine/game_object.h"
#include "engine/resources.h"
#include "engine/template_registry.h"

namespace {

using Borders = BoardFixture;

// Sorting both sides makes the comparison independent of the order in which a tile adds its
// pieces.
std::vector<std::string> Sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

TEST_F(Borders, ALoneCellGetsACornerPieceOnEachSide) {
  Start({"B"});
  const Tile& tile = *Cell(0, 0)->tile;
  EXPECT_EQ(Sorted(tile.borderNames()),
            Sorted({"bottom_left_corner_right_corner_1", "top_left_corner_right_corner_1",
                    "left_top_corner_bottom_corner_1", "right_top_corner_bottom_corner_1"}));
  // The pieces hang under the tile, named after the piece, drawn from the
  // template without the placement suffixes.
  EXPECT_NE(tile.gameObject().Find("top_left_corner_right_corner_1"), nullptr);
  // Everything after the piece's own name goes, here both _1 marks and the _G3, so differently
  // placed pieces share one template.
  EXPECT_EQ(Tile::TemplatePath(Tile::kRightFolder, "right_top_corner_bottom_corner_1_1_G3"),
            "Prefabs/Play/TileLayer/RightBorder/right_top_corner_bottom_corner");
}

TEST_F(Borders, AStripOneCellHighMarksItsMiddleTopPieces) {
  Start({"B G Y"});
  const Tile& middle = *Cell(0, 1)->tile;
  // The middle cell has playable neighbours left and right, so it gets only a top and a bottom
  // piece. The end cell below also closes its left side.
  EXPECT_EQ(Sorted(middle.borderNames()), Sorted({"bottom_bottom_bottom", "top_top_top_1"}));
  EXPECT_TRUE(middle.isBottom);
  EXPECT_EQ(Sorted(Cell(0, 0)->tile->borderNames()),
            Sorted({"bottom_left_corner_bottom", "top_left_corner_top", "left_top_corner_bottom_corner_1"}));
}

TEST_F(Borders, HolesAndDiagonalsShapeThePieces) {
  Start({"B B",
         "# B"});
  // The bottom-left cell is a hole: the top-left cell's bottom edge ends in a
  // bevel towards the playable diagonal.
  EXPECT_EQ(Sorted(Cell(0, 0)->tile->borderNames()),
            Sorted({"bottom_left_corner_right_bevel", "top_left_corner_top", "left_top_corner_bottom_corner_1"}));
  // The cell above is playable, so there is no top piece. The hole on the left leaves an open left
  // edge, whose upper end is a bevel because the diagonal cell (0, 0) is playable.
  EXPECT_EQ(Sorted(Cell(1, 1)->tile->borderNames()),
            Sorted({"bottom_left_corner_right_corner_1", "left_top_bevel_bottom_corner",
                    "right_right_bottom_corner_1"}))
      << "the right corner takes another _1 after the left piece's bevel-and-corner";
  EXPECT_TRUE(Cell(1, 1)->tile->isTwo);
}

TEST(BorderTable, EveryPieceTheRulesCanProduceHasARowAndATemplate) {
  const auto* table = engine::Resources::Load<BgConfigInfor>(BgConfigInfor::kResourcePath);
  ASSERT_NE(table, nullptr);
  const std::pair<const char*, const char*> folders[] = {{"bottom_", Tile::kBottomFolder},
                                                         {"top_", Tile::kTopFolder},
                                                         {"left_", Tile::kLeftFolder},
                                                         {"right_", Tile::kRightFolder}};
  for (const std::string& name : Tile::AllBorderNames()) {
    EXPECT_NE(table->Find(name), nullptr) << name;
    // Searching backwards from position 0 can only match at the very start, so this finds the
    // folder whose prefix begins the name.
    const auto* folder = std::find_if(std::begin(folders), std::end(folders),
                                      [&](const auto& f) { return name.rfind(f.first, 0) == 0; });
    // Has to stop the test here, because the next line reads through the iterator.
    ASSERT_NE(folder, std::end(folders)) << name;
    EXPECT_TRUE(engine::TemplateRegistry::Has(Tile::TemplatePath(folder->second, name))) << name;
  }
}

}  // namespace
