#include <gtest/gtest.h>

#include "config_tables/default_tables.h"
#include "engine/json_record.h"
#include "engine/resources.h"

namespace {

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

TEST(ShippedTables, AssetsAreWhatTheTableToolWrites) {
  // Edit the builders and rewrite with `meadow-sim tables --out assets/Data`.
  const auto* items = engine::Resources::LoadJson(BlockConfigInfo::kResourcePath);
  const auto* borders = engine::Resources::LoadJson(BgConfigInfor::kResourcePath);
  ASSERT_NE(items, nullptr);
  ASSERT_NE(borders, nullptr);
  EXPECT_EQ(items->dump(), nlohmann::ordered_json::parse(engine::JsonRecord::ToJson(BuildDefaultBlockConfigInfo())).dump());
  EXPECT_EQ(borders->dump(), nlohmann::ordered_json::parse(engine::JsonRecord::ToJson(BuildDefaultBgConfigInfor())).dump());
}

}  // namespace
