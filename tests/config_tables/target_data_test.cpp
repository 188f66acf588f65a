// The goal table as shipped: a row per goal type, icons that are the pieces'
// own sprites, the asset the table tool writes, reached through GameData.
#include "config_tables/target_data.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/game_object.h"
#include "engine/json_record.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "game_scene/game_scene.h"
#include "progress/game_data.h"

namespace {

// The loop ends at Item_Candle, so a goal type numbered after it is not covered until the bound is
// moved.
TEST(TargetDataTable, HasARowPerGoalTypeAndColourEntriesForTheBoxes) {
  const TargetData table = BuildDefaultTargetData();
  for (int k = 1; k <= static_cast<int>(TARGET_TYPE::Item_Candle); ++k) {
    const TargetDataItem* row = table.Find(static_cast<TARGET_TYPE>(k));
    ASSERT_NE(row, nullptr) << k;
    EXPECT_EQ(row->Id, k);
    EXPECT_FALSE(row->Colors.empty()) << row->Name;
    EXPECT_FALSE(row->IconName.empty()) << row->Name;
  }
  EXPECT_EQ(table.Find(TARGET_TYPE::NONE), nullptr) << "no goal, no row";
  const TargetDataItem& boxes = *table.Find(TARGET_TYPE::ITEM);
  // The position in this list is the colour key, from 0 for blue to 4 for red. Key 5 is the first
  // one past the end and must give null, not some fallback entry.
  const char* const sprites[] = {"box_blue", "box_green", "box_yellow", "box_pink", "box_red"};
  for (int colour = 0; colour < 5; ++colour) {
    const TargetColorData* entry = TargetData::FindColor(boxes, colour);
    ASSERT_NE(entry, nullptr) << colour;
    EXPECT_EQ(entry->Sprite, sprites[colour]);
  }
  EXPECT_EQ(TargetData::FindColor(boxes, 5), nullptr);
  EXPECT_EQ(boxes.collectType, CollectType::Fly);
  EXPECT_EQ(table.Find(TARGET_TYPE::WAFFLE)->collectType, CollectType::Break);
}

// Whatever piece a goal counts, its icon is the sprite that piece is drawn with.
TEST(TargetDataTable, IconsAreThePiecesOwnSprites) {
  engine::Scene scene;
  // Counts the pairs really compared. Without the minimum checked at the end, the test would pass
  // if each entry were skipped.
  int compared = 0;
  for (const TargetDataItem& row : BuildDefaultTargetData().Items) {
    for (const TargetColorData& entry : row.Colors) {
      // Some entries name no prefab, or one without a registered template; there is no piece to
      // compare them with.
      if (entry.Prefab.empty() || !engine::TemplateRegistry::Has(entry.Prefab)) continue;
      engine::GameObject* piece = engine::TemplateRegistry::Instantiate(scene, entry.Prefab);
      ASSERT_NE(piece, nullptr) << entry.Prefab;
      const auto* sprite = piece->GetComponent<engine::SpriteRenderer>();
      ASSERT_NE(sprite, nullptr) << entry.Prefab;
      EXPECT_EQ(entry.Sprite, sprite->sprite) << row.Name << " key " << entry.Key;
      ++compared;
    }
  }
  EXPECT_GE(compared, 8) << "boxes, rockets, the bomb and the cage have templates";
}

TEST(TargetDataTable, TheAssetIsWhatTheTableToolWritesAndGameDataHoldsIt) {
  // Edit the builder and rewrite with `meadow-sim tables --out assets/Data`.
  const auto* json = engine::Resources::LoadJson(TargetData::kResourcePath);
  ASSERT_NE(json, nullptr);
  EXPECT_EQ(json->dump(), nlohmann::ordered_json::parse(engine::JsonRecord::ToJson(BuildDefaultTargetData())).dump());

  // Saved preferences outlive a scene, so they are cleared before the game scene is built and
  // again afterwards, to keep this test independent of the others.
  engine::PlayerPrefs::Reset();
  auto scene = std::make_unique<engine::Scene>();
  BuildGameScene(*scene);
  const TargetData* loaded = GameData::Instance()->TargetData;
  ASSERT_NE(loaded, nullptr);
  // Compares pointers, not contents: GameData must hold the very object the resource loader hands
  // out, not a copy of it.
  EXPECT_EQ(loaded, engine::Resources::Load<TargetData>(TargetData::kResourcePath)) << "the cached asset";
  // The scene goes first, so that the last reset also clears anything stored while it was being
  // destroyed.
  scene.reset();
  engine::PlayerPrefs::Reset();
}

}  // namespace
