// The text tables the game ships, as the table tool writes them into
// assets/Data (beside default_tables.h, which builds the item, border and
// booster tables). Designers may take them over in a sheet: export-sheet
// writes each as CSV, import-sheet reads it back.
#pragma once

#include "config_tables/level_ref.h"
#include "config_tables/popup_content.h"
#include "config_tables/tutorial_info.h"

// A row per tutorial step (the reserved number and None have none); the menu
// steps chain Welcome, PrizeWheel, Leaderboard, Pom, Live, Coins, then None.
TutorialInfo BuildDefaultTutorialInfo();
// Fifteen characters, one per 20 levels of 300; row n is character n.
PopupContent BuildDefaultPopupContent();
// The levels that exist, with what each is for.
LevelRef BuildDefaultLevelRef();
