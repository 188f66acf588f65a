// The stock of a booster by its type: the seven saved counters of GameData
// behind one switch, for the screens that show or sell any booster.
// BEGIN_FIVE_MOVES and NONE have no stock: 0, and adding does nothing.
#pragma once

#include "board/board_enums.h"

class GameData;

int BoosterStock(const GameData& data, BOOSTER_TYPE type);
void AddBoosterStock(GameData& data, BOOSTER_TYPE type, int amount);
