/*
 * Ties a BOOSTER_TYPE to one of GameData's counters, in one switch for reading and one for
 * writing. AddBoosterStock starts from what BoosterStock returns, so a type needs its matching
 * getter and setter in both: one missing from the first switch would read as 0, and adding would
 * replace its stock by the amount.
 */
#include "progress/booster_stock.h"

#include "progress/game_data.h"

int BoosterStock(const GameData& data, BOOSTER_TYPE type) {
  switch (type) {
    case BOOSTER_TYPE::BEGIN_ROCKET: return data.NumberOfBeginRocket();
    case BOOSTER_TYPE::BEGIN_BOMB_BREAKER: return data.NumberOfBombBreaker();
    case BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER: return data.NumberOfRainBowBreaker();
    case BOOSTER_TYPE::SINGLE_BREAKER: return data.NumberOfSingleBreaker();
    case BOOSTER_TYPE::COLUMN_BREAKER: return data.NumOfColumnBreaker();
    case BOOSTER_TYPE::ROW_BREAKER: return data.NumOfRowBreaker();
    case BOOSTER_TYPE::RESET_BREAKER: return data.NumberOfResetBreaker();
    default: return 0;
  }
}

void AddBoosterStock(GameData& data, BOOSTER_TYPE type, int amount) {
  // The setters take a total, so the present stock is read first: with 3 in stock, an amount of 2
  // sets 5 and -1 sets 2.
  const int now = BoosterStock(data, type);
  switch (type) {
    case BOOSTER_TYPE::BEGIN_ROCKET: data.SetNumberOfBeginRocket(now + amount); break;
    case BOOSTER_TYPE::BEGIN_BOMB_BREAKER: data.SetNumberOfBombBreaker(now + amount); break;
    case BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER: data.SetNumberOfRainBowBreaker(now + amount); break;
    case BOOSTER_TYPE::SINGLE_BREAKER: data.SetNumberOfSingleBreaker(now + amount); break;
    case BOOSTER_TYPE::COLUMN_BREAKER: data.SetNumOfColumnBreaker(now + amount); break;
    case BOOSTER_TYPE::ROW_BREAKER: data.SetNumOfRowBreaker(now + amount); break;
    case BOOSTER_TYPE::RESET_BREAKER: data.SetNumberOfResetBreaker(now + amount); break;
    default: break;
  }
}
