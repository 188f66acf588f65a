/*
 * Loads the shipped item table the way the game does and checks what other code relies on: ids,
 * behaviour flags and templates that can be built. Rows are looked up by number or by type, so a
 * change to the enum, the table or the template registry can break these tests. The last test
 * compares the item and border assets with the output of their builders.
 */
#include <gtest/gtest.h>

#include "config_tables/default_tables.h"
#include "engine/json_record.h"
#include "engine/resources.h"
#include "engine/template_registry.h"

namespace {

// The row count equals the number of types and each number from 0 up is found, so the ids have no
// gaps and no duplicates. A new type needs its own row with the matching Id.
TEST(ShippedTables, ItemTableHasARowPerTypeKeyedByItsNumber) {
  const auto* table = engine::Resources::Load<BlockConfigInfo>(BlockConfigInfo::kResourcePath);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->Items.size(), static_cast<std::size_t>(kItemTypeCount));
  for (int k = 0; k < kItemTypeCount; ++k) {
    const BlockConfigInfoItem* row = table->FindItemById(k);
    ASSERT_NE(row, nullptr) << k;
    EXPECT_EQ(row->ItemType, static_cast<ITEM_TYPE>(k)) << "levels name rows by Id: Ids never move";
  }
  for (int w = 0; w <= 3; ++w) EXPECT_NE(table->FindOverById(w), nullptr) << "over-layer " << w;
  EXPECT_TRUE(table->FindItemById(0)->PrefabName.empty()) << "an empty cell creates nothing";
  EXPECT_EQ(table->FindItemByType(REDBOX)->TargetColor, 4);
}

// Obstacles that take hits in their cell take them from neighbouring boxes
// too; what must reach the bottom marks its column; big items are big; every
// kind placed here has a template to build it.
TEST(ShippedTables, ObstacleRowsCarryTheirFlags) {
  const auto* table = engine::Resources::Load<BlockConfigInfo>(BlockConfigInfo::kResourcePath);
  ASSERT_NE(table, nullptr);
  struct Row {
    ITEM_TYPE type;
    TARGET_TYPE target;
    bool movable, aroundCanBreak, big;
  };
  // The columns are target, movable, aroundCanBreak and big. The flags are independent of each
  // other: ITEM_BIGTENNIS moves and is big but takes no hits from neighbours, while BLANK has no
  // goal and still breaks from around.
  const Row rows[] = {
      {BREAKABLE, TARGET_TYPE::BREAKABLE, false, true, false},
      {BREAKABLE_LAYER3, TARGET_TYPE::BREAKABLE, false, true, false},
      {IceCube, TARGET_TYPE::COLLECTIBLE, true, true, false},
      {ICEPINK, TARGET_TYPE::ICECOLOR, false, true, false},
      {COOKIES2, TARGET_TYPE::COOKIES, false, true, false},
      {BambooHorizontal, TARGET_TYPE::Bamboo, false, true, false},
      {GLOBAL_LIGHT, TARGET_TYPE::GLOBAL_LIGHT, false, true, false},
      {ITEM_COCONUT, TARGET_TYPE::COCONUT, true, true, false},
      {Item_Candle, TARGET_TYPE::Item_Candle, false, true, false},
      {Item_Ghost, TARGET_TYPE::NONE, true, false, false},
      {CANDY3, TARGET_TYPE::CANDY, false, true, true},
      {MILK, TARGET_TYPE::MILK, false, true, true},
      {Bookshelf, TARGET_TYPE::Bookshelf, false, true, true},
      {ITEM_BIGTENNIS, TARGET_TYPE::COLLECTIBLE, true, false, true},
      {BUTTER_FLY, TARGET_TYPE::BUTTER_FLY, true, true, false},
      {PANDA_CAKE, TARGET_TYPE::COLLECTIBLE, true, false, false},
      {BLANK, TARGET_TYPE::NONE, false, true, false},
  };
  for (const Row& r : rows) {
    const BlockConfigInfoItem* row = table->FindItemByType(r.type);
    ASSERT_NE(row, nullptr) << r.type;
    EXPECT_EQ(row->TargetType, r.target) << row->Name;
    EXPECT_EQ(row->isMovable, r.movable) << row->Name;
    EXPECT_EQ(row->AroundCanBreak, r.aroundCanBreak) << row->Name;
    EXPECT_EQ(row->isBig, r.big) << row->Name;
    EXPECT_TRUE(engine::TemplateRegistry::Has(BlockConfigInfo::ItemTemplatePath(*row))) << row->Name;
  }
  EXPECT_EQ(table->FindItemByType(ICEPINK)->TargetColor, 3);
  // The rice cake is a collectible of its own key, so its goal shows the cake.
  EXPECT_EQ(table->FindItemByType(PANDA_CAKE)->TargetColor, 1);
  // Starts at 1, unlike the lookup from 0 in the first test: over-layer 0 has a row but is not
  // asked for a template.
  for (int w = 1; w <= 3; ++w)
    EXPECT_TRUE(engine::TemplateRegistry::Has(BlockConfigInfo::OverTemplatePath(*table->FindOverById(w)))) << w;
}

TEST(ShippedTables, AssetsAreWhatTheTableToolWrites) {
  // Edit the builders and rewrite with `meadow-sim tables --out assets/Data`.
  const auto* items = engine::Resources::LoadJson(BlockConfigInfo::kResourcePath);
  const auto* borders = engine::Resources::LoadJson(BgConfigInfor::kResourcePath);
  ASSERT_NE(items, nullptr);
  ASSERT_NE(borders, nullptr);
  // The builder's text is parsed and dumped again, so spacing and indentation do not count, only
  // the content. This is looser than comparing the files byte for byte.
  EXPECT_EQ(items->dump(), nlohmann::ordered_json::parse(engine::JsonRecord::ToJson(BuildDefaultBlockConfigInfo())).dump());
  EXPECT_EQ(borders->dump(), nlohmann::ordered_json::parse(engine::JsonRecord::ToJson(BuildDefaultBgConfigInfor())).dump());
}

}  // namespace
