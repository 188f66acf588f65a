// Names of the board enumerations, as the runner and logs print them.
#pragma once

#include "board/board_enums.h"

const char* ItemTypeName(ITEM_TYPE type);
const char* TargetTypeName(TARGET_TYPE type);
const char* GameStateName(GAME_STATE state);
const char* BoosterTypeName(BOOSTER_TYPE type);
