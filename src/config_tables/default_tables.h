// The tables the game ships, as the table tool writes them into assets/Data.
// The JSON assets are what the game reads; these builders make them anew.
#pragma once

#include "config_tables/bg_config_infor.h"
#include "config_tables/block_config_info.h"
#include "config_tables/start_booster_info.h"
#include "rewards/spin_config.h"

// One Items row per item type, with Id = the type's number (levels name rows
// by Id, so Ids never change), and one ItemsOvers row per over-layer type.
BlockConfigInfo BuildDefaultBlockConfigInfo();
// One placement row per border piece name the outline rules can produce.
BgConfigInfor BuildDefaultBgConfigInfor();
// The eight boosters in type order, with their texts and pack prices.
StartBoosterInfo BuildDefaultStartBoosterInfo();
// The prize wheel's eight segments in wheel order: coins, boosters, an hour
// of unlimited lives and one losing segment.
SpinConfig BuildDefaultSpinConfig();
