// One segment of the prize wheel: its weight, what it grants and its icon.
// Booster: RewardValue units of BoosterType; Coin: RewardValue coins;
// UnlimitLive: RewardValue minutes of unlimited lives; Live: the losing
// segment (no prize); Gem: shown like a prize, grants nothing (the game has
// no gems, so the shipped wheel has none).
#pragma once

#include <string>

#include "board/board_enums.h"
#include "engine/json_record.h"
#include "rewards/spin_item_type.h"

struct SpinItemInfo {
  int RandomValue = 0;  // weight
  int RewardValue = 0;
  SpinItemType Type = SpinItemType::Coin;
  BOOSTER_TYPE BoosterType = BOOSTER_TYPE::NONE;
  std::string Icon;  // sprite name
};
MEADOW_JSON_RECORD(SpinItemInfo, RandomValue, RewardValue, Type, BoosterType, Icon)
