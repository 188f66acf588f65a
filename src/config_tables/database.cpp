/*
 * Builds the map from table type to position in DataSources, and the game's registry of seven
 * tables. The registry holds load functions, so no table is read until GetData asks for it.
 */
#include "config_tables/database.h"

#include "config_tables/bg_config_infor.h"
#include "config_tables/block_config_info.h"
#include "config_tables/level_ref.h"
#include "config_tables/popup_content.h"
#include "config_tables/start_booster_info.h"
#include "config_tables/target_data.h"
#include "config_tables/tutorial_info.h"

void Database::Init() const {
  byType_.clear();
  for (std::size_t k = 0; k < DataSources.size(); ++k) {
    [[maybe_unused]] const bool added = byType_.emplace(DataSources[k].type, k).second;
    // With asserts off, emplace keeps the first entry of a repeated type.
    assert(added && "Database: a table type is listed twice");
  }
  built_ = true;
}

const Database& Database::Default() {
  static const Database database({Table<StartBoosterInfo>(), Table<TutorialInfo>(), Table<PopupContent>(),
                                  Table<LevelRef>(), Table<BlockConfigInfo>(), Table<TargetData>(),
                                  Table<BgConfigInfor>()});
  return database;
}
